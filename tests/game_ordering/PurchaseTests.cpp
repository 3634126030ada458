/*
 * Checks what buying licences, expansions and staff charges, refuses, announces and plays. A test
 * sets the money first, then buys straight through the store or by pressing an expansion row's
 * button, and reads back the money, the last message, the count of sounds and the affected
 * objects. Amounts are often the exact price or one short of it, which pins down the boundary.
 * Level-ups are made by adding experience, and the expansion rows are expected to follow both the
 * level and the purchase before them.
 */
#include "tests/game_ordering/OrderingFixture.h"

#include "game/ordering/ExpansionListing.h"
#include "game/stock/Box.h"

#include <gtest/gtest.h>

using namespace ordering_tests;

namespace {

// The numbers are price, required level and added capacity. Together the wings cost 9500, and the
// last adds no capacity.
OrderingStore::Options ThreeWings() {
    OrderingStore::Options options;
    options.expansions = {{"West Wing", 1500, 1, 2}, {"East Wing", 3000, 3, 3}, {"Far Hall", 5000, 5, 0}};
    return options;
}

TEST(Purchases, LicenceChargesItsPriceOnlyWhenTheMoneySuffices) {
    struct Case {
        const char* name;
        int margin;
        bool isBought;
    };
    // A new store for each case starts the money and the count of sounds afresh.
    for (const Case& c : {Case{"one short", -1, false}, Case{"exactly enough", 0, true}}) {
        SCOPED_TRACE(c.name);
        OrderingStore store;
        const auto dairy = store.LicenseNamed("Dairy");
        // A margin of -1 leaves the player one short of the price; 0 lets the purchase use up all
        // the money.
        store.SetMoney(Decimal(dairy->Price() + c.margin));
        int raised = 0;
        store.store->OnLicensePurchased.Subscribe([&](const std::shared_ptr<const License>& bought) {
            // Compares pointers: the event must hand over the very licence that was bought.
            EXPECT_EQ(bought, dairy);
            ++raised;
        });
        EXPECT_EQ(store.store->PurchaseLicense(dairy), c.isBought);
        EXPECT_EQ(dairy->IsPurchased(), c.isBought);
        EXPECT_EQ(raised, c.isBought ? 1 : 0);
        // A refusal leaves the money untouched, which is the price less one in the one refused
        // case.
        EXPECT_EQ(store.Money(), c.isBought ? Decimal(0) : Decimal(dairy->Price() - 1));
        EXPECT_EQ(store.Played("Kaching"), c.isBought ? 1u : 0u);
        if (!c.isBought) {
            EXPECT_EQ(store.LastMessage(), "You don't have enough money!");
        }
    }
    // A licence whose products are all licensed already still charges and announces.
    OrderingStore store;
    const auto pantry = store.LicenseNamed("Pantry Basics");
    const auto dairy = store.LicenseNamed("Dairy");
    // Enough for two purchases, so ending at 0 proves that the second one charged again.
    // PurchaseLicense does not refuse a licence that is already owned.
    store.SetMoney(Decimal(2 * dairy->Price()));
    ASSERT_TRUE(store.store->PurchaseLicense(dairy));
    EXPECT_TRUE(store.store->PurchaseLicense(dairy));
    EXPECT_EQ(store.Money(), Decimal(0));
    EXPECT_TRUE(pantry->IsPurchased());
}

TEST(Purchases, ExpansionRowsFollowTheBuyingOrderAndTheLevel) {
    OrderingStore store(ThreeWings());
    store.SetMoney(Decimal(10000));
    store.ShowScreen(3);
    // These pointers are used until the end of the test, so purchases and level-ups have to update
    // the rows in place.
    const auto rows = store.Rows<ExpansionListing>(store.monitor->expansionListingParent);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0]->nameText->text, "West Wing");
    EXPECT_EQ(rows[0]->priceText->text, "$ 1,500.00");
    EXPECT_EQ(rows[0]->descriptionText->text, "• Add more room");
    EXPECT_EQ(rows[0]->capacityText->text, "• Capacity +2");
    EXPECT_TRUE(rows[0]->capacityIcon->IsActiveSelf());
    // Far Hall adds no capacity, so its text is empty and its icon hidden.
    EXPECT_EQ(rows[2]->capacityText->text, "");
    EXPECT_FALSE(rows[2]->capacityIcon->IsActiveSelf());

    struct Expected {
        const char* requirement;
        bool clickable;
    };
    // Compares as many leading rows as are expected; a shorter list leaves the later rows
    // unchecked.
    auto check = [&rows](const std::vector<Expected>& expected) {
        for (size_t i = 0; i < expected.size(); ++i) {
            EXPECT_EQ(rows[i]->requirementText->text, expected[i].requirement) << i;
            EXPECT_EQ(rows[i]->purchaseButton->IsInteractable(), expected[i].clickable) << i;
        }
    };
    // The two conditions are coloured separately, #007C77 when met and #A3333E when not. A row can
    // be clicked only when both are met.
    check({{"<color=#007C77>Requires Level 1\n<color=#007C77>Previous expansion purchased", true},
           {"<color=#A3333E>Requires Level 3\n<color=#A3333E>Purchase previous expansion", false},
           {"<color=#A3333E>Requires Level 5\n<color=#A3333E>Purchase previous expansion", false}});

    Expansion& west = *rows[0]->GetExpansion();
    ASSERT_TRUE(rows[0]->purchaseButton->Press());
    EXPECT_EQ(rows[0]->requirementText->text, "You already own this expansion.");
    EXPECT_FALSE(rows[0]->purchaseButton->GetGameObject().IsActiveSelf());
    EXPECT_EQ(store.scene.data->Data().ExpansionLevel, 1);
    EXPECT_EQ(store.Money(), Decimal(8500));
    EXPECT_TRUE(store.store->IsExpansionPurchased(west));
    // The current expansion is the next one to buy, not the one just bought.
    EXPECT_TRUE(store.store->IsCurrentExpansion(*rows[1]->GetExpansion()));
    // The room's layout flips: the wall goes, the floor comes.
    EXPECT_FALSE(west.GetTransform().Find("Wall")->GetGameObject().IsActiveSelf());
    EXPECT_TRUE(west.GetTransform().Find("Floor")->GetGameObject().IsActiveSelf());
    EXPECT_EQ(store.Played("Kaching"), 1u);
    EXPECT_EQ(store.Played("Construction"), 1u);
    // East Wing now has its predecessor but not its level, so one condition alone must not enable
    // the button.
    check({{"You already own this expansion.", false},
           {"<color=#A3333E>Requires Level 3\n<color=#007C77>Previous expansion purchased", false},
           {"<color=#A3333E>Requires Level 5\n<color=#A3333E>Purchase previous expansion", false}});

    // The experience needed is asked for again on each pass, for the level reached so far.
    while (store.scene.data->Data().CurrentLevel < 3)
        store.scene.data->AddExperience(store.scene.data->CalculateExperienceForNextLevel());
    check({{"You already own this expansion.", false},
           {"<color=#007C77>Requires Level 3\n<color=#007C77>Previous expansion purchased", true}});
    // A row stops waiting once its own level is reached; Far Hall still needs level 5.
    EXPECT_FALSE(rows[1]->IsWaiting());
    EXPECT_TRUE(rows[2]->IsWaiting());
}

TEST(Purchases, ExpansionIsRefusedWithoutMoneyAndPastTheLast) {
    OrderingStore store(ThreeWings());
    // One short of West Wing's price.
    store.SetMoney(Decimal(1499));
    EXPECT_FALSE(store.store->PurchaseExpansion());
    EXPECT_EQ(store.LastMessage(), "You don't have enough money!");
    EXPECT_EQ(store.scene.data->Data().ExpansionLevel, 0);

    // Bought row after row, as the program offers them.
    while (store.scene.data->Data().CurrentLevel < 5)
        store.scene.data->AddExperience(store.scene.data->CalculateExperienceForNextLevel());
    // Exactly 1500 + 3000 + 5000, so the three purchases end at 0.
    store.SetMoney(Decimal(9500));
    store.ShowScreen(3);
    // The order matters: a row becomes clickable only after the one before it is bought.
    for (ExpansionListing* row : store.Rows<ExpansionListing>(store.monitor->expansionListingParent))
        ASSERT_TRUE(row->purchaseButton->Press()) << row->nameText->text;
    EXPECT_EQ(store.Money(), Decimal(0));
    for (ExpansionListing* row : store.Rows<ExpansionListing>(store.monitor->expansionListingParent))
        EXPECT_EQ(row->requirementText->text, "You already own this expansion.");

    // With plenty of money, the refusal below can only come from having no expansion left.
    store.SetMoney(Decimal(100000));
    int raised = 0;
    // Subscribed after the three purchases, so the count covers the refused call alone.
    store.store->OnExpansionPurchased.Subscribe([&raised](int32_t) { ++raised; });
    EXPECT_FALSE(store.store->PurchaseExpansion());
    EXPECT_EQ(store.scene.data->Data().ExpansionLevel, 3);
    EXPECT_EQ(store.Money(), Decimal(100000));
    EXPECT_EQ(raised, 0);
}

TEST(Purchases, CashierIsHiredOnceAndOnlyWithTheMoney) {
    OrderingStore::Options options;
    options.hasCounter = true;
    OrderingStore store(options);
    // One short of the hiring price of 1000.
    store.SetMoney(Decimal(999));
    store.store->HireCashier();
    EXPECT_EQ(store.LastMessage(), "You don't have enough money!");
    EXPECT_FALSE(store.counter->HasCashier());

    store.SetMoney(Decimal(1500));
    store.store->HireCashier();
    EXPECT_EQ(store.LastMessage(), "Cashier hired successfully!");
    EXPECT_EQ(store.scene.hud->Message()->Type(), Message::LogType::Success);
    EXPECT_TRUE(store.counter->HasCashier());
    // The remaining 500 would not pay for a cashier either, yet the message is about the one
    // already hired: that check comes before the money check.
    store.store->HireCashier();
    EXPECT_EQ(store.LastMessage(), "A cashier is already hired.");
    EXPECT_EQ(store.Money(), Decimal(500));
    EXPECT_EQ(store.Played("Kaching"), 1u);
}

TEST(Purchases, CleanerRemovesOnlyLooseEmptyBoxes) {
    OrderingStore store;
    // Nothing to clean: no charge, even without money.
    store.SetMoney(Decimal(0));
    // The search for boxes comes before the money check, and finding none is reported as a
    // success.
    store.store->HireCleaner();
    EXPECT_EQ(store.LastMessage(), "Your store is already clean.");
    EXPECT_EQ(store.scene.hud->Message()->Type(), Message::LogType::Success);

    auto box = [](engine::Vector3 at) {
        return engine::Instantiate("Box_Small", at, engine::QuaternionIdentity)->GetComponent<::Box>();
    };
    ::Box* loose = box({1, 0.2f, 5});
    ::Box* full = box({2, 0.2f, 5});
    full->RestoreProducts(store.ProductNamed("Spaghetti"), 4);
    ::Box* stored = box({3, 0.2f, 5});
    // Empty like the loose box but marked as stored, so it shows that emptiness alone is not
    // enough to be removed.
    stored->SetIsStored(true);
    store.Step();

    // The money is still 0, but now there is a box to remove, so the money check is reached and
    // nothing is cleaned.
    store.store->HireCleaner();
    EXPECT_EQ(store.LastMessage(), "You don't have enough money!");
    EXPECT_TRUE(loose->GetGameObject().IsAlive());

    // Exactly the cleaner's price, so the money must end at 0.
    store.SetMoney(Decimal(500));
    store.store->HireCleaner();
    EXPECT_EQ(store.LastMessage(), "Cleaner hired successfully!");
    EXPECT_EQ(store.Money(), Decimal(0));
    EXPECT_FALSE(loose->GetGameObject().IsAlive());
    EXPECT_TRUE(full->GetGameObject().IsAlive());
    EXPECT_TRUE(stored->GetGameObject().IsAlive()) << "a rack keeps its boxes";
}

} // namespace
