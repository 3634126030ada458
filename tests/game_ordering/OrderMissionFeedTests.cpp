// What the order computer reports to the mission chain, through the program's own buttons: a restock mission counts
// each ordered box of its product and a furnish mission each ordered piece of its furniture, once, at the checkout
// and not again at the delivery; other items, a refused checkout and an empty cart count nothing.
#include "tests/game_missions/MissionFixture.h"
#include "tests/game_ordering/OrderingFixture.h"

#include "game/ordering/FurnitureListing.h"
#include "game/ordering/ProductListing.h"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <vector>

using namespace ordering_tests;
using mission_tests::MissionAsset;

namespace {

constexpr int kRiceId = 103;
constexpr int kStorageRackId = 5;
constexpr const char* kRice = "Long Grain Rice";
constexpr const char* kSpaghetti = "Spaghetti";
constexpr const char* kStorageRack = "Storage Rack";
constexpr const char* kSmallShelf = "Small Shelf";

/// One catalogue row as the player works it: the amount selector set to `amount`, then the add button pressed
/// `presses` times.
struct Pick {
    const char* name;
    bool isFurniture = false;
    int amount = 1;
    int presses = 1;
};

/// The order computer with the program open and a mission chain: the shipped one, or the test's own missions.
struct FedOrders {
    explicit FedOrders(const nlohmann::json& missions = nullptr)
        : assets(missions.is_null() ? nullptr : std::make_unique<mission_tests::MissionAssets>(missions)),
          store(Options()) {
        engine::GameObject::Create("MissionManager")->AddComponent<MissionManager>();
        store.Step();
        store.computer->Interact(*store.scene.player);
        EXPECT_TRUE(store.scene.world.RunUntil([this] { return store.monitor->IsShown(); }, 5.0f, store.dt));
    }

    static OrderingStore::Options Options() {
        OrderingStore::Options options;
        options.dt = 0.1f; // deliveries take tens of seconds
        return options;
    }

    const MissionData& Current() const { return *store.scene.data->Data().CurrentMission; }

    void Choose(const Pick& pick) {
        ASSERT_TRUE(store.monitor->tabs[pick.isFurniture ? 1 : 0]->Press() || IsOnTab(pick.isFurniture ? 1 : 0));
        CatalogueListing* row = pick.isFurniture ? static_cast<CatalogueListing*>(FurnitureRow(pick.name))
                                                 : static_cast<CatalogueListing*>(ProductRow(pick.name));
        ASSERT_NE(row, nullptr) << pick.name;
        // The selector keeps its amount from the last add, so it may have to come down.
        while (row->Amount() < pick.amount)
            ASSERT_TRUE(row->increaseButton->Press());
        while (row->Amount() > pick.amount)
            ASSERT_TRUE(row->decreaseButton->Press());
        for (int i = 0; i < pick.presses; ++i)
            ASSERT_TRUE(row->addToCartButton->Press()) << pick.name;
    }

    /// The cart's price: what the checkout will ask.
    Decimal CartTotal() const {
        Decimal total(0);
        for (const OrderCart::Entry& entry : store.computer->Cart().Entries())
            total += PC::UnitPrice(*entry.Item) * Decimal(entry.Count);
        return total;
    }

    void PressCheckout() { ASSERT_TRUE(store.monitor->checkoutButton->Press()); }

    static size_t Delivered() {
        return engine::FindObjectsOfType<::Box>().size() + engine::FindObjectsOfType<Furniture>().size();
    }

    std::unique_ptr<mission_tests::MissionAssets> assets;
    OrderingStore store;

private:
    bool IsOnTab(int index) const { return store.monitor->screens[index]->GetGameObject().IsActiveSelf(); }

    ProductListing* ProductRow(const std::string& name) const {
        for (ProductListing* row : store.Rows<ProductListing>(store.monitor->productListingParent))
            if (row->nameText->text == name)
                return row;
        return nullptr;
    }
    FurnitureListing* FurnitureRow(const std::string& name) const {
        for (FurnitureListing* row : store.Rows<FurnitureListing>(store.monitor->furnitureListingParent))
            if (row->nameText->text == name)
                return row;
        return nullptr;
    }
};

struct FeedCase {
    const char* name;
    nlohmann::json mission;
    /// One cart per checkout, each bought right after the one before it (deliveries still counting down).
    std::vector<std::vector<Pick>> checkouts;
    int progress;
    bool isComplete = false;
    /// The money falls a cent short of the cart.
    bool isShort = false;
    /// The cart's clear button is pressed before the checkout.
    bool isCleared = false;
};

void PrintTo(const FeedCase& c, std::ostream* os) {
    *os << c.name;
}

class OrderMissionFeed : public ::testing::TestWithParam<FeedCase> {};

TEST_P(OrderMissionFeed, CountsOrderedUnitsOfTheTargetAtCheckout) {
    const FeedCase& c = GetParam();
    FedOrders orders(nlohmann::json::array({c.mission}));
    ASSERT_FALSE(::testing::Test::HasFailure());
    int units = 0;
    for (const std::vector<Pick>& cart : c.checkouts) {
        for (const Pick& pick : cart) {
            orders.Choose(pick);
            units += pick.amount * pick.presses;
        }
        if (c.isCleared) {
            ASSERT_TRUE(orders.store.monitor->clearCartButton->Press());
            units = 0;
        }
        orders.store.SetMoney(c.isShort ? orders.CartTotal() - Decimal(1) / Decimal(100) : Decimal(100000));
        orders.PressCheckout();
        orders.store.Step();
    }
    if (c.isShort)
        units = 0;
    EXPECT_EQ(orders.Current().Progress, c.progress);
    EXPECT_EQ(orders.Current().IsComplete, c.isComplete);

    // Every unit arrives, and the arrivals report nothing more.
    ASSERT_TRUE(orders.store.scene.world.RunUntil(
        [&] { return FedOrders::Delivered() == static_cast<size_t>(units) && !orders.store.computer->IsProcessing(); },
        120.0f, orders.store.dt));
    EXPECT_EQ(orders.Current().Progress, c.progress);
}

const Pick kOneRice{kRice};

INSTANTIATE_TEST_SUITE_P(
    OrderMissionFeed, OrderMissionFeed,
    ::testing::Values(
        FeedCase{"OneBoxCountsOne", MissionAsset(1, "Restock", kRiceId, 10, 50), {{kOneRice}}, 1},
        FeedCase{"BoxesCountNotTheirItems", MissionAsset(1, "Restock", kRiceId, 10, 50), {{{kRice, false, 3}}}, 3},
        FeedCase{"PressesAddUp", MissionAsset(1, "Restock", kRiceId, 10, 50), {{{kRice, false, 2, 3}}}, 6},
        FeedCase{"SecondCheckoutDuringDeliveryAddsOn",
                 MissionAsset(1, "Restock", kRiceId, 10, 50),
                 {{{kRice, false, 2}}, {kOneRice}},
                 3},
        FeedCase{
            "MoreThanTheGoalStopsAtIt", MissionAsset(1, "Restock", kRiceId, 3, 50), {{{kRice, false, 5}}}, 3, true},
        FeedCase{"OnlyTheTargetCountsInAMixedCart",
                 MissionAsset(1, "Restock", kRiceId, 10, 50),
                 {{{kSpaghetti, false, 3}, {kRice, false, 2}, {kStorageRack, true}}},
                 2},
        FeedCase{
            "AnotherProductCountsNothing", MissionAsset(1, "Restock", kRiceId, 10, 50), {{{kSpaghetti, false, 4}}}, 0},
        FeedCase{"FurnitureCountsNothingForRestock",
                 MissionAsset(1, "Restock", kStorageRackId, 10, 50),
                 {{{kStorageRack, true}}},
                 0},
        FeedCase{"RefusedCheckoutCountsNothing",
                 MissionAsset(1, "Restock", kRiceId, 10, 50),
                 {{{kRice, false, 2}}},
                 0,
                 false,
                 true},
        FeedCase{"EmptyCartCountsNothing", MissionAsset(1, "Restock", kRiceId, 10, 50), {{}}, 0},
        FeedCase{"ClearedCartCountsNothing",
                 MissionAsset(1, "Restock", kRiceId, 10, 50),
                 {{{kRice, false, 2}}},
                 0,
                 false,
                 false,
                 true},
        FeedCase{"OnePieceCountsOne", MissionAsset(1, "Furnish", kStorageRackId, 3, 50), {{{kStorageRack, true}}}, 1},
        FeedCase{"PiecesAddUp", MissionAsset(1, "Furnish", kStorageRackId, 3, 50), {{{kStorageRack, true, 2}}}, 2},
        FeedCase{"EnoughPiecesComplete",
                 MissionAsset(1, "Furnish", kStorageRackId, 3, 50),
                 {{{kSmallShelf, true}, {kStorageRack, true, 3}}},
                 3,
                 true},
        FeedCase{"AnotherPieceCountsNothing",
                 MissionAsset(1, "Furnish", kStorageRackId, 3, 50),
                 {{{kSmallShelf, true, 2}}},
                 0},
        FeedCase{"BoxesCountNothingForFurnish", MissionAsset(1, "Furnish", kRiceId, 3, 50), {{{kRice, false, 2}}}, 0},
        FeedCase{"RefusedFurnitureCountsNothing",
                 MissionAsset(1, "Furnish", kStorageRackId, 3, 50),
                 {{{kStorageRack, true, 2}}},
                 0,
                 false,
                 true}),
    [](const ::testing::TestParamInfo<FeedCase>& info) { return std::string(info.param.name); });

// Every restock and furnish mission of the shipped chain is met by ordering its goal in units of its target through
// the program: one unit short of the goal leaves it open, the last unit completes it.
TEST(OrderMissionFeed, ShippedRestockAndFurnishMissionsCompleteOnTheirGoalInUnits) {
    FedOrders orders;
    ASSERT_FALSE(::testing::Test::HasFailure());
    const DataManager& manager = *orders.store.scene.data;
    EXPECT_EQ(orders.Current().MissionID, 1) << "a new game starts the chain at its first mission";
    int checked = 0;
    for (const auto& mission : engine::Resources::LoadAll<Mission>("Missions")) {
        const bool isRestock = mission->goalType == Mission::Goal::Restock;
        if (!isRestock && mission->goalType != Mission::Goal::Furnish)
            continue;
        SCOPED_TRACE("mission " + std::to_string(mission->missionId));
        std::string target;
        if (isRestock) {
            const auto product = manager.GetProductById(mission->targetId);
            ASSERT_NE(product, nullptr);
            target = product->Name();
        } else {
            const Furniture* piece = manager.GetFurnitureById(mission->targetId);
            ASSERT_NE(piece, nullptr);
            target = piece->Name();
        }
        orders.store.scene.data->Data().CurrentMission = MissionData(mission->missionId);
        orders.store.SetMoney(Decimal(100000));

        if (mission->goalAmount > 1) {
            orders.Choose({target.c_str(), !isRestock, mission->goalAmount - 1});
            orders.PressCheckout();
        }
        EXPECT_EQ(orders.Current().Progress, mission->goalAmount - 1);
        EXPECT_FALSE(orders.Current().IsComplete);
        orders.Choose({target.c_str(), !isRestock, 1});
        orders.PressCheckout();
        EXPECT_EQ(orders.Current().Progress, mission->goalAmount);
        EXPECT_TRUE(orders.Current().IsComplete);
        ++checked;
    }
    EXPECT_GE(checked, 2);
}

} // namespace
