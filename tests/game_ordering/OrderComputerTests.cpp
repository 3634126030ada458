/*
 * Runs the order computer inside a headless store, from filling the cart to the goods lying at the
 * delivery point. A successful checkout takes the money, empties the cart and queues single units,
 * and stepping the store then counts each unit down and spawns its box or furniture piece. Later
 * tests cover a save made while units are still queued, and the monitor's loading screen in both
 * control modes. Timing checks depend on the frame length chosen in the options, so changing it
 * moves their expected values.
 */
#include "tests/game_ordering/OrderingFixture.h"

#include "content/ordering/OrderProgramPanel.h"
#include "engine/base/NumberFormat.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/VirtualCamera.h"
#include "engine/ui/WorldText.h"
#include "game/stock/Box.h"

#include <gtest/gtest.h>

#include <optional>

using namespace ordering_tests;

namespace {

// A product is ordered by the full box, so one unit in the cart costs the item price times the box
// quantity.
Decimal BoxPrice(const Product& product) {
    return product.Price() * Decimal(product.GetBoxQuantity());
}

// Visibility is read from the label's parent, because the label's own text can be set while the
// timer is hidden.
bool IsTimerShown(const OrderingStore& store) {
    const engine::ui::Text* timer = store.scene.hud->deliveryTimerText.Get();
    return timer && timer->GetTransform().Parent()->GetGameObject().IsActiveSelf();
}

// Needs 0 <= filled <= total: a negative difference cast to size_t would ask for an enormous
// string.
std::string Bar(int filled, int total) {
    return std::string(static_cast<size_t>(filled), '|') + std::string(static_cast<size_t>(total - filled), '.');
}

TEST(OrderComputer, CheckoutIsRefusedBelowTheTotalAndEqualMoneyIsEnough) {
    struct Case {
        const char* name;
        bool fillCart;
        /// Added to the cart's total to give the money.
        Decimal margin;
        const char* message;
        bool isBought;
    };
    const Case cases[] = {
        {"empty cart", false, Decimal(1000), "Cart is empty. Add products or furnitures first.", false},
        {"a cent short", true, Decimal(-1) / Decimal(100), "You don't have enough money!", false},
        {"exactly enough", true, Decimal(0), "Checkout successful!", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OrderingStore store;
        const auto spaghetti = store.ProductNamed("Spaghetti");
        const Furniture& shelf = store.FurnitureNamed("Small Shelf");
        const Decimal total = BoxPrice(*spaghetti) * Decimal(2) + shelf.Price();
        if (c.fillCart) {
            store.computer->AddToCart(PC::Of(spaghetti), 2);
            store.computer->AddToCart(PC::Of(shelf), 1);
        }
        store.SetMoney(total + c.margin);
        // Taken right before the checkout, so that sounds played earlier cannot affect the
        // comparison.
        const size_t kachings = store.Played("Kaching");

        store.computer->Checkout();

        EXPECT_EQ(store.LastMessage(), c.message);
        if (c.isBought) {
            EXPECT_EQ(store.Money(), Decimal(0));
            EXPECT_TRUE(store.computer->Cart().IsEmpty());
            // The queue holds one element per unit, not per cart entry: spaghetti with count 2
            // appears twice, ahead of the shelf that was added after it.
            const std::vector<Purchasable> expected{PC::Of(spaghetti), PC::Of(spaghetti), PC::Of(shelf)};
            EXPECT_EQ(store.computer->PurchaseOrders(), expected);
            EXPECT_EQ(store.Played("Kaching"), kachings + 1);
            EXPECT_TRUE(store.computer->IsProcessing());
        } else {
            EXPECT_EQ(store.Money(), total + c.margin);
            // Size counts entries, so two boxes and one shelf make 2, not 3.
            EXPECT_EQ(store.computer->Cart().Size(), c.fillCart ? 2u : 0u);
            EXPECT_TRUE(store.computer->PurchaseOrders().empty());
            EXPECT_EQ(store.Played("Kaching"), kachings);
        }
    }
}

TEST(OrderComputer, UnitsArriveOneAfterAnotherEachAfterItsOwnOrderTime) {
    OrderingStore::Options options;
    options.dt = 0.125f; // whole seconds fall on frame boundaries
    OrderingStore store(options);
    const auto spaghetti = store.ProductNamed("Spaghetti");
    const Furniture& shelf = store.FurnitureNamed("Low Shelf");
    const auto cereal = store.ProductNamed("Crunchy Oat Cereal");
    store.computer->AddToCart(PC::Of(spaghetti), 2);
    store.computer->AddToCart(PC::Of(shelf), 1);
    store.computer->Checkout();
    // The countdown starts at once, one second below the first unit's order time.
    EXPECT_TRUE(IsTimerShown(store));
    EXPECT_EQ(OrderingStore::TextOf(store.scene.hud->deliveryTimerText),
              UIManager::FormatDeliveryTime(spaghetti->OrderTime() - 1));

    const float a = static_cast<float>(spaghetti->OrderTime());
    const float f = static_cast<float>(shelf.OrderTime());
    const float c = static_cast<float>(cereal->OrderTime());
    // A unit starts counting only once the one before it has arrived, so the order times add up:
    // times of 4, 4 and 6 seconds would give arrivals at 4, 8 and 14.
    const std::vector<float> expected{a, 2 * a, 2 * a + f, 2 * a + f + c};
    std::vector<float> arrivals;
    // Stays empty if the sampling frame is never reached, and an empty optional does not equal
    // false, so the check below cannot pass by accident.
    std::optional<bool> timerLateInFirstUnit;
    float elapsed = 0.0f;
    size_t delivered = 0;
    // Runs two seconds past the last expected arrival so that a surplus delivery would be recorded
    // too.
    while (elapsed < expected.back() + 2.0f) {
        store.Step();
        elapsed += options.dt;
        // Exact float comparison works because 0.125 is a power of two and sums without rounding;
        // 2.0 is reached after exactly 16 steps. A frame length such as 0.1 could miss it.
        if (elapsed == 2.0f) {
            // A second checkout while the first unit counts down queues behind everything earlier.
            store.computer->AddToCart(PC::Of(cereal), 1);
            store.computer->Checkout();
        }
        if (elapsed == a - 0.5f)
            timerLateInFirstUnit = IsTimerShown(store);
        const size_t now = engine::FindObjectsOfType<::Box>().size() + engine::FindObjectsOfType<Furniture>().size();
        // Adds one entry per new object, so two units landing in the same frame would show up as a
        // repeated time.
        for (; delivered < now; ++delivered)
            arrivals.push_back(elapsed);
    }
    EXPECT_EQ(arrivals, expected);
    EXPECT_EQ(timerLateInFirstUnit, false) << "the timer is hidden in the last second of a countdown";
    EXPECT_FALSE(store.computer->IsProcessing());
    EXPECT_TRUE(store.computer->PurchaseOrders().empty());

    // Full boxes named after their template, and a piece that falls, all at the delivery point.
    const auto boxes = engine::FindObjectsOfType<::Box>();
    // Two spaghetti boxes and one of cereal. The indexes below expect them in order of arrival.
    ASSERT_EQ(boxes.size(), 3u);
    EXPECT_EQ(boxes[0]->GetGameObject().Name(), spaghetti->Box());
    EXPECT_EQ(boxes[0]->Product(), spaghetti);
    EXPECT_EQ(boxes[0]->Quantity(), spaghetti->GetBoxQuantity());
    EXPECT_EQ(boxes[2]->Product(), cereal);
    Furniture* piece = engine::FindObjectOfType<Furniture>();
    ASSERT_NE(piece, nullptr);
    EXPECT_EQ(piece->FurnitureID(), shelf.FurnitureID());
    const engine::Rigidbody* body = piece->GetComponent<engine::Rigidbody>();
    ASSERT_NE(body, nullptr);
    EXPECT_FALSE(body->IsKinematic());
    EXPECT_NEAR(piece->GetTransform().Position().x, OrderingStore::Delivery.x, 0.5f);
    EXPECT_NEAR(piece->GetTransform().Position().z, OrderingStore::Delivery.z, 0.5f);
}

TEST(OrderComputer, ASaveDuringDeliveryStoresTheUndeliveredValueAndLoadingRefundsIt) {
    // Declared before both stores so that it outlives them; the second store has to find what the
    // first one saved.
    testing_support::ScratchFolder folder;
    OrderingStore::Options options;
    options.hasOwnSaveFolder = false;
    Decimal before, pending;
    {
        OrderingStore store(options);
        const auto rice = store.ProductNamed("Long Grain Rice");
        before = store.Money();
        store.computer->AddToCart(PC::Of(rice), 3);
        store.computer->Checkout();
        ASSERT_EQ(store.Money(), before - BoxPrice(*rice) * Decimal(3));
        // The first box is still counting down: it counts as undelivered too.
        store.RunFor(1.0f);
        ASSERT_EQ(store.computer->PurchaseOrders().size(), 3u);
        store.scene.data->SaveGameClick();
        pending = store.scene.data->Data().PendingOrdersValue;
        EXPECT_EQ(pending, BoxPrice(*rice) * Decimal(3));
    }
    OrderingStore reloaded(options);
    EXPECT_EQ(reloaded.Money(), before);
    // The value is cleared once refunded, otherwise it would still count as owed beside the
    // returned money.
    EXPECT_EQ(reloaded.scene.data->Data().PendingOrdersValue, Decimal(0));
    // Refunded, not delivered.
    reloaded.RunFor(8.0f);
    EXPECT_TRUE(engine::FindObjectsOfType<::Box>().empty());
}

// Carries only the parameter; the store is built in the test body because the mode has to be in
// its options first.
class ProgramInBothModes : public ::testing::TestWithParam<ControlMode> {};

TEST_P(ProgramInBothModes, TurningOnLoadsTheBarThenTheProgramAndReturnLeavesIt) {
    OrderingStore::Options options;
    options.dt = 0.25f;
    options.mode = GetParam();
    OrderingStore store(options);
    PlayerController& player = *store.scene.player;
    const engine::ui::WorldText& screen = *store.computer->monitorText;
    EXPECT_EQ(screen.text, PC::StandbyText);
    EXPECT_FALSE(store.monitor->IsShown());

    store.computer->Interact(player);
    EXPECT_EQ(player.StateManager().CurrentState(), PlayerState::Busy);
    EXPECT_TRUE(store.computer->monitorCamera->GetGameObject().IsActiveSelf());
    EXPECT_FALSE(store.scene.hud->crosshair->GetGameObject().IsActiveSelf());
    // Loading the 2 seconds in quarter seconds: the bar and the percentage round halves to even.
    struct Frame {
        int filled;
        int percent;
    };
    // Each frame adds an eighth. The first is 6.25 bars and 12.5 percent, shown as 6 and 12; the
    // third is 18.75 and 37.5, shown as 19 and 38. The first row is already on screen before any
    // step.
    const Frame frames[] = {{6, 12}, {12, 25}, {19, 38}, {25, 50}, {31, 62}, {38, 75}, {44, 88}, {50, 100}};
    for (const Frame& frame : frames) {
        EXPECT_EQ(screen.text, "Loading Order Program\nPlease wait...\n<mspace=0.1>[" + Bar(frame.filled, 50) +
                                   "]</mspace>\n" + std::to_string(frame.percent) + "%");
        // Turning it on again meanwhile changes nothing.
        store.computer->Interact(player);
        store.Step();
    }
    // The repeated Interact calls in the loop have not stacked a second state.
    EXPECT_EQ(player.StateManager().StateStack().size(), 1u);
    // The loop's last step used up the full bar's own quarter second, so this step and the next
    // make the half second of waiting.
    store.Step();
    EXPECT_FALSE(store.monitor->IsShown()) << "the program opens half a second after the bar is full";
    store.Step();
    ASSERT_TRUE(store.monitor->IsShown());
    EXPECT_FALSE(store.scene.IsShown(ActionType::Return)) << "the Return control stays hidden";

    // The program's own Return button reaches the Return control, which carries the close action.
    engine::GameObject* back = engine::World::Current().Find(OrderProgramPanel::ReturnButtonName);
    ASSERT_NE(back, nullptr);
    EXPECT_TRUE(back->GetComponent<engine::ui::Button>()->Press());
    EXPECT_FALSE(store.monitor->IsShown());
    EXPECT_EQ(player.StateManager().CurrentState(), PlayerState::Free);
    EXPECT_FALSE(store.computer->monitorCamera->GetGameObject().IsActiveSelf());
    EXPECT_TRUE(store.scene.hud->crosshair->GetGameObject().IsActiveSelf());
    EXPECT_EQ(screen.text, PC::StandbyText);
    EXPECT_EQ(store.computer->CurrentPlayer(), nullptr);
    // Unbound again: a stray click does nothing.
    store.scene.Click(ActionType::Return);
    EXPECT_EQ(player.StateManager().CurrentState(), PlayerState::Free);

    // And it can be turned on again.
    store.computer->Interact(player);
    EXPECT_EQ(player.StateManager().CurrentState(), PlayerState::Busy);
}

// The lambda supplies the suffix of each test name. Suffixes must be unique, so a third mode would
// need its own name instead of falling into "Mobile".
INSTANTIATE_TEST_SUITE_P(OrderComputer, ProgramInBothModes, ::testing::Values(ControlMode::PC, ControlMode::Mobile),
                         [](const auto& info) { return info.param == ControlMode::PC ? "PC" : "Mobile"; });

} // namespace
