/*
 * Checks the progress the data manager keeps for one store: the starting values of a new game, the
 * sorted catalogues, money, experience, custom prices and the debug keys. Each test gets a newly
 * built store from the fixture and drives the manager directly, except the debug key test, which
 * goes through virtual buttons and world steps. Results are read back from the manager's data,
 * from its events, and from the log and the message display. Several expectations, such as 2000 in
 * starting money, are tied to the loaded configuration and must change with it.
 */
#include "StoreFixture.h"

#include "engine/input/Input.h"
#include "game/furniture/Furniture.h"

using namespace store_fixture;
using engine::Decimal;

namespace {

// Members are built top to bottom, so the manager reference must stay below the store it is taken
// from. The folder exists before the store loads and outlives it.
class ProgressTest : public ::testing::Test {
protected:
    ScratchFolder folder;
    Store store;
    DataManager& manager = *store.data;
};

TEST_F(ProgressTest, NewGameStartsFromTheConfiguration) {
    ASSERT_TRUE(manager.IsLoaded());
    const GameData& data = manager.Data();
    EXPECT_EQ(data.StoreName, "AWESOME MART");
    EXPECT_EQ(data.PlayerMoney, Decimal(2000));
    EXPECT_EQ(data.CurrentSummary.PreviousBalance, Decimal(2000));
    EXPECT_EQ(data.CurrentLevel, 1);
    EXPECT_EQ(data.CurrentExperience, 0);
    EXPECT_EQ(data.TotalDays, 1);
    EXPECT_EQ(data.TotalMinutes, 8 * 60);
    ASSERT_TRUE(data.CurrentMission.has_value());
    EXPECT_EQ(data.CurrentMission->MissionID, 1);
    EXPECT_EQ(data.CurrentMission->Progress, 0);
    EXPECT_TRUE(data.SavedFurnitures.empty() && data.SavedBoxes.empty() && data.CustomPrices.empty());

    // The expected set is rebuilt from the licences owned by default, so the test follows
    // catalogue edits without a fixed list of ids.
    std::set<int32_t> owned;
    for (const auto& licence : manager.LicenseDB())
        if (licence->IsOwnedByDefault())
            for (const auto& product : licence->Products())
                owned.insert(product->ProductID());
    // With no default licences the comparisons below would pass on empty sets and prove nothing.
    ASSERT_FALSE(owned.empty());
    EXPECT_EQ(data.LicensedProducts, owned);
    for (const auto& licence : manager.LicenseDB())
        EXPECT_EQ(licence->IsPurchased(), licence->IsOwnedByDefault()) << licence->Name();
    for (const auto& product : manager.ProductDB())
        EXPECT_EQ(product->HasLicense(), owned.contains(product->ProductID())) << product->Name();
    // Licensing one more product of an unowned licence is not enough to own it.
    const auto& unowned = *std::find_if(manager.LicenseDB().begin(), manager.LicenseDB().end(),
                                        [](const auto& licence) { return !licence->IsOwnedByDefault(); });
    manager.Data().LicensedProducts.insert(unowned->Products().front()->ProductID());
    // Ownership is derived from the licensed product ids, so a licence with a single product is
    // already complete after the one insert above; a larger one needs the loop below.
    EXPECT_EQ(unowned->IsPurchased(), unowned->Products().size() == 1);
    for (const auto& product : unowned->Products())
        manager.Data().LicensedProducts.insert(product->ProductID());
    EXPECT_TRUE(unowned->IsPurchased());
    EXPECT_FALSE(folder.Files().size()) << "a new game writes nothing";
}

TEST_F(ProgressTest, CataloguesAreSortedAndLookedUpById) {
    const auto& products = manager.ProductDB();
    // Also guards the fixed index 3 used below.
    ASSERT_GE(products.size(), 30u);
    for (size_t i = 1; i < products.size(); ++i)
        EXPECT_LE(products[i - 1]->ProductID(), products[i]->ProductID());
    EXPECT_EQ(manager.GetProductById(products[3]->ProductID()), products[3]);
    EXPECT_EQ(manager.GetProductById(424242), nullptr);
    const auto& furniture = manager.FurnitureDB();
    ASSERT_EQ(furniture.size(), 8u);
    // Furniture ids must rise strictly, which rules out duplicates; the product check above
    // accepts equal neighbours.
    for (size_t i = 1; i < furniture.size(); ++i)
        EXPECT_LT(furniture[i - 1]->FurnitureID(), furniture[i]->FurnitureID());
    EXPECT_EQ(manager.GetFurnitureById(3)->Name(), "Fridge");
    EXPECT_EQ(manager.GetFurnitureById(0), nullptr);
}

TEST_F(ProgressTest, MoneyChangesAreAnnouncedAndBooked) {
    // One change of balance and what it should book: a rise counts as revenue, a fall as spending,
    // and never both. Going from 10 to -5 books 15 as spending, so the balance may drop below
    // zero.
    struct Case {
        int from, to;
        int revenue, spending;
    } cases[] = {{100, 60, 0, 40}, {60, 100, 40, 0}, {75, 75, 0, 0}, {10, -5, 0, 15}};
    for (const Case& c : cases) {
        manager.SetPlayerMoney(Decimal(c.from));
        SummaryData& summary = manager.Data().CurrentSummary;
        // Setting the starting amount above is itself a booked change, so the totals are cleared
        // before the change under test. Subscribing only afterwards keeps that first change out of
        // the announcements too.
        summary.TotalRevenues = Decimal(0);
        summary.TotalSpending = Decimal(0);
        std::vector<Decimal> announced;
        auto token = manager.OnMoneyChanged.Subscribe([&](Decimal amount) { announced.push_back(amount); });
        manager.SetPlayerMoney(Decimal(c.to));
        // The handler writes to a vector that lives for one pass of the loop, so it must be
        // removed before the next pass sets money again.
        manager.OnMoneyChanged.Unsubscribe(token);
        // Exactly one announcement is expected even for 75 to 75, where nothing is booked.
        EXPECT_EQ(announced, std::vector<Decimal>{Decimal(c.to)}) << c.from << " -> " << c.to;
        EXPECT_EQ(manager.PlayerMoney(), Decimal(c.to));
        EXPECT_EQ(summary.TotalRevenues, Decimal(c.revenue)) << c.from << " -> " << c.to;
        EXPECT_EQ(summary.TotalSpending, Decimal(c.spending)) << c.from << " -> " << c.to;
    }
}

TEST_F(ProgressTest, RequirementCurveInSinglePrecision) {
    // Pairs of level and the experience needed to leave it. Levels 3 and 4 both need 7, so the
    // rounded curve is not strictly rising, and a change in rounding or precision can shift single
    // entries.
    const std::pair<int, int> cases[] = {{1, 5}, {2, 6}, {3, 7}, {4, 7}, {5, 8}, {6, 9}, {10, 12}, {20, 31}};
    for (auto [level, needed] : cases) {
        manager.Data().CurrentLevel = level;
        EXPECT_EQ(manager.CalculateExperienceForNextLevel(), needed) << "level " << level;
    }
}

TEST_F(ProgressTest, OneAdditionCanRaiseSeveralLevels) {
    // Starting at level 1 with 4 points, adding 10 gives 14. Level 1 takes 5 and leaves 9, level 2
    // takes 6 and leaves 3, and level 3 needs 7, so the climb stops there.
    manager.Data().CurrentExperience = 4;
    std::vector<int> levels;
    std::vector<float> fractions;
    manager.OnLevelUp.Subscribe([&](int level) { levels.push_back(level); });
    manager.OnExperienceGain.Subscribe([&](float fraction) { fractions.push_back(fraction); });
    // Cleared so that the count below covers only the lines written by this addition.
    store.world.Log().Clear();
    manager.AddExperience(10);
    EXPECT_EQ(manager.Data().CurrentLevel, 3);
    EXPECT_EQ(manager.Data().CurrentExperience, 3);
    EXPECT_EQ(levels, (std::vector<int>{2, 3}));
    // Level-ups are announced one by one, but the gain is announced once, with the fraction of the
    // final level: 3 of 7.
    ASSERT_EQ(fractions.size(), 1u);
    EXPECT_FLOAT_EQ(fractions[0], 3.0f / 7.0f);
    int lines = 0;
    for (const auto& line : store.world.Log().Lines())
        lines += line.text.find("Level Up!") != std::string::npos ? 1 : 0;
    EXPECT_EQ(lines, 2);
    EXPECT_EQ(store.message->Text(), "Level Up!");
    EXPECT_EQ(store.message->Type(), Message::LogType::Success);

    // Exactly the requirement: the next level with nothing left over.
    manager.AddExperience(4);
    // The 3 points left over plus 4 make 7, just what level 3 needs, so reaching the requirement
    // is enough and the bar restarts at zero.
    EXPECT_EQ(manager.Data().CurrentLevel, 4);
    EXPECT_EQ(manager.Data().CurrentExperience, 0);
    EXPECT_FLOAT_EQ(fractions.back(), 0.0f);
}

TEST_F(ProgressTest, CustomPricesReplaceTheCataloguePrice) {
    const auto product = manager.ProductDB().front();
    EXPECT_EQ(manager.GetCustomProductPrice(*product), product->Price());
    std::vector<int> changed;
    manager.OnPriceChanged.Subscribe([&](int id) { changed.push_back(id); });
    CustomPrice price;
    price.ProductId = product->ProductID();
    price.PriceInCents = 250;
    manager.AddCustomProductPrice(price);
    // 250 cents is 2.5, built here from whole numbers so that no binary fraction enters the
    // comparison.
    EXPECT_EQ(manager.GetCustomProductPrice(*product), Decimal(25) / Decimal(10));
    price.PriceInCents = 300;
    manager.AddCustomProductPrice(price);
    // A second price for the same product overwrites the first entry instead of adding another.
    ASSERT_EQ(manager.Data().CustomPrices.size(), 1u);
    EXPECT_EQ(manager.Data().CustomPrices[0].PriceInCents, 300);
    EXPECT_EQ(manager.GetCustomProductPrice(*product), Decimal(3));
    // Both calls announce the product, the replacement as well as the first entry.
    EXPECT_EQ(changed, (std::vector<int>{product->ProductID(), product->ProductID()}));
    EXPECT_EQ(manager.GetCustomProductPrice(*manager.ProductDB().back()), manager.ProductDB().back()->Price());
}

TEST_F(ProgressTest, DebugKeysInOneFrameAddMoneyAndExperience) {
    engine::Input::SetVirtualButton("Debug Money", true);
    engine::Input::SetVirtualButton("Debug Experience", true);
    store.world.Step();
    // Both buttons are held for a single step. The second step runs with them released, so the
    // exact 1000 below also shows that nothing is added after release.
    engine::Input::SetVirtualButton("Debug Money", false);
    engine::Input::SetVirtualButton("Debug Experience", false);
    store.world.Step();
    EXPECT_EQ(manager.PlayerMoney(), Decimal(3000));
    EXPECT_EQ(manager.Data().CurrentSummary.TotalRevenues, Decimal(1000));
    // Levels 1 to 5 need 5 + 6 + 7 + 7 + 8 = 33 points together, so 100 points lead well past
    // level 5.
    EXPECT_GT(manager.Data().CurrentLevel, 5);
    EXPECT_TRUE(store.world.Log().Contains("Added $1,000 to Player's money. REMOVE ON BUILD!"));
    EXPECT_TRUE(store.world.Log().Contains("Added 100 experience points. REMOVE ON BUILD!"));
}

} // namespace
