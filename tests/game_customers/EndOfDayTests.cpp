/*
 * Runs the end of a store day from closing to the next opening. StoreManagerDayAccess starts the
 * store's EndDay routine and puts customers in its list; Closing adds the clock, summary and skip
 * dialog to a CustomerStore and sets the time to 22:00. Each test then checks when the summary
 * appears, which depends on the customers still in that list, or what HandleSummaryContinue
 * resets. The order matters: customers have to be seated before EndDay starts, because the routine
 * decides at its start who walks out and who is still served.
 */
#include "tests/game_core/StoreFixture.h"
#include "tests/game_customers/CustomersFixture.h"

#include "engine/input/Cursor.h"
#include "engine/ui/Image.h"
#include "game/frontend/SettingsWindow.h"
#include "game/store/SkipDialog.h"
#include "game/store/SummaryScreen.h"
#include "game/store/TimeManager.h"

#include <gtest/gtest.h>

namespace Quillmarsh::Aislewise {

// Tests reach the store's end-of-day routine and its customer list through this struct, so they
// can close the day without running the clock up to it.
struct StoreManagerDayAccess {
    // EndDay only yields a routine, and StartRoutine is what runs it. The part before its first
    // wait has run when this returns, so tests may check results without stepping a frame.
    static void EndDay(StoreManager& store) { store.StartRoutine(store.EndDay()); }
    // CustomerStore::Spawn just instantiates a customer, so one that the closing should wait for
    // is added to the list here.
    static void Seat(StoreManager& store, Customer& customer) { store.customers.emplace_back(&customer); }
};

} // namespace Quillmarsh::Aislewise

namespace customers_tests {
namespace {

/// The store at closing time, with the clock, the summary and the skip dialog on the display.
struct Closing {
    // The CustomerStore is already built and stepped once by now, so the extra panels go in
    // through a second build. The HUD gets its references before EndBuild, and the clock is set
    // after it.
    explicit Closing(ControlMode mode = ControlMode::PC) : scene(mode) {
        engine::World::Current().BeginBuild();
        clock = engine::GameObject::Create("TimeManager")->AddComponent<TimeManager>();
        engine::Transform& panels = HudBuilder::Panels(scene.hud().GetGameObject());
        summary = engine::GameObject::Create("SummaryScreen", &panels)->AddComponent<SummaryScreen>();
        dialog = engine::GameObject::Create("SkipDialog", &panels)->AddComponent<SkipDialog>();
        scene.hud().summaryScreen = summary;
        scene.hud().skipDialog = dialog;
        engine::World::Current().EndBuild();
        clock->SetTime(22, 0);
        scene.Step();
    }

    // Asks for activity in the hierarchy, so a panel under an inactive parent counts as hidden
    // too.
    bool IsSummaryShown() const { return summary->GetGameObject().IsActiveInHierarchy(); }
    bool IsCrosshairShown() { return scene.hud().crosshair->GetGameObject().IsActiveInHierarchy(); }

    // Declared first because the three pointers below refer to objects in this store's world,
    // which own themselves there; it is built before them and destroyed last.
    CustomerStore scene;
    TimeManager* clock = nullptr;
    SummaryScreen* summary = nullptr;
    SkipDialog* dialog = nullptr;
};

TEST(EndOfDay, WithNobodyInTheStoreTheSummaryComesAtOnce) {
    Closing day;
    StoreManagerDayAccess::EndDay(day.scene.store());
    EXPECT_TRUE(day.scene.store().IsTodayEnded());
    EXPECT_FALSE(day.clock->AllowTimeUpdate());
    EXPECT_TRUE(day.IsSummaryShown());
    EXPECT_TRUE(day.scene.store().IsUIBlockingActions());
    EXPECT_FALSE(day.scene.store().IsSpawning());
}

TEST(EndOfDay, TheSummaryWaitsUntilTheLastCustomerHasStartedLeaving) {
    Closing day;
    StoreManager& store = day.scene.store();
    const auto product = day.scene.ShelfProduct();
    Customer& browsing = day.scene.Spawn({-3, 0, 0}, {0.9f});
    Customer& paying = day.scene.Spawn({-3, 0, 2}, {0.9f});
    paying.Inventory().push_back(product);
    StoreManagerDayAccess::Seat(store, browsing);
    StoreManagerDayAccess::Seat(store, paying);
    // A cashier is on duty from the start, so the test can see it kept while a customer remains
    // and dismissed when the day closes.
    day.scene.counter->SetHasCashier(true);
    day.scene.Step();

    StoreManagerDayAccess::EndDay(store);
    // Two were seated and one is left, with no frame stepped in between: the empty basket is
    // sorted out inside EndDay itself.
    EXPECT_EQ(store.Customers().size(), 1u) << "the empty-handed customer walks out at once";
    day.scene.RunFor(1.0f);
    EXPECT_FALSE(day.IsSummaryShown()) << "the one with products is still to be served";
    EXPECT_TRUE(day.scene.counter->HasCashier()) << "the cashier works while customers remain";

    // Served, the last customer starts walking out: the day closes on the next frame, not when it is gone.
    paying.Inventory().clear();
    // Stands in for a finished checkout: the basket is emptied first, then the store's leaving
    // routine runs on the customer itself.
    paying.StartRoutine(store.CustomerLeave(engine::Ref<Customer>(&paying)));
    day.scene.Step();
    EXPECT_TRUE(day.IsSummaryShown());
    EXPECT_FALSE(day.scene.counter->HasCashier());
    EXPECT_FALSE(day.scene.counter->cashier->GetGameObject().IsActiveSelf());
}

TEST(EndOfDay, ACustomerWithNothingTheCounterCanLayStillLetsTheDayEnd) {
    Closing day;
    StoreManager& store = day.scene.store();
    // Arrive is static, so it can use this store instead of building a Checkout with another one.
    // The product is made from just an id and a name, not taken from the store's shelf products.
    Customer& stuck =
        Checkout::Arrive(day.scene, {store_fixture::ReadProduct({{"productId", 990002}, {"name", "Ghost"}})});
    StoreManagerDayAccess::Seat(store, stuck);
    StoreManagerDayAccess::EndDay(store);
    EXPECT_FALSE(day.IsSummaryShown()) << "it holds a product, so it queues";
    EXPECT_TRUE(day.scene.RunUntil([&] { return day.IsSummaryShown(); }, 30.0f))
        << "with no cashier, the counter sends it away empty-handed";
}

TEST(EndOfDay, SkippingFromTheSummaryOpensTheNextDay) {
    // Both passes must end on day 4. Skipped at once, the count goes from 3 to 4; if it already
    // moved to 4 after EndDay, continuing must not make it 5.
    for (const bool midnightCounted : {false, true}) {
        SCOPED_TRACE(midnightCounted ? "midnight already counted a day" : "skipped at once");
        Closing day;
        GameData& data = day.scene.data().Data();
        data.TotalDays = 3;
        StoreManagerDayAccess::EndDay(day.scene.store());
        if (midnightCounted)
            data.TotalDays = 4;
        // Set after EndDay and before continuing, so the 1234 found in PreviousBalance shows that
        // the new day's summary takes the balance at the moment of continuing.
        day.scene.data().SetPlayerMoney(engine::Decimal(1234));

        day.scene.store().HandleSummaryContinue(true);
        EXPECT_EQ(data.TotalDays, 4);
        const TimeRange& open = day.scene.store().OpenTime();
        // The clock counts minutes from midnight: an opening at 8:30, for example, would be 8 * 60
        // + 30 = 510.
        EXPECT_EQ(day.clock->TotalMinutes(), open.StartHour * 60 + open.StartMinute);
        EXPECT_TRUE(day.clock->AllowTimeUpdate());
        EXPECT_FALSE(day.scene.store().IsTodayEnded());
        EXPECT_FALSE(day.scene.store().IsUIBlockingActions());
        EXPECT_EQ(data.CurrentSummary.PreviousBalance, engine::Decimal(1234));
        EXPECT_EQ(data.CurrentSummary.TotalCustomers, 0);
        EXPECT_EQ(data.CurrentSummary.TotalRevenues, engine::Decimal(0));
    }
}

TEST(EndOfDay, TheSettingsWindowClosedOverTheSummaryLeavesItBlockingWithThePointerFree) {
    for (const ControlMode mode : {ControlMode::PC, ControlMode::Mobile}) {
        SCOPED_TRACE(mode == ControlMode::PC ? "mouse and keyboard" : "mobile");
        Closing day(mode);
        StoreManagerDayAccess::EndDay(day.scene.store());
        SettingsWindow& settings = *day.scene.hud().pauseMenu;
        settings.Open();
        // A frame passes with the window open and another after it closes, so per-frame updates
        // get a chance to disturb the summary's state.
        day.scene.Step();
        settings.Close();
        day.scene.Step();
        EXPECT_TRUE(day.scene.store().IsUIBlockingActions());
        EXPECT_FALSE(day.IsCrosshairShown());
        // Pointer state is checked for mouse and keyboard only; the blocking and the crosshair are
        // checked in both modes.
        if (mode == ControlMode::PC) {
            EXPECT_TRUE(engine::Cursor::visible);
            EXPECT_EQ(engine::Cursor::lockState, engine::CursorLockMode::None);
        }

        // Continue unblocks, and the crosshair may come back.
        day.scene.store().HandleSummaryContinue(true);
        EXPECT_FALSE(day.scene.store().IsUIBlockingActions());
        day.scene.hud().ToggleCrosshair(true);
        EXPECT_TRUE(day.IsCrosshairShown());
    }
}

} // namespace
} // namespace customers_tests
