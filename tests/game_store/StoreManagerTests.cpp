/*
 * Runs the store manager inside whole headless scenes and checks opening hours, timed spawning,
 * the customer cap, expansions, the waiting line, the list of shelving units, saving and the close
 * of the day. A test fills a StoreOptions, StoreWorld builds the scene from it, and the test then
 * advances simulated time and reads the manager's lists and the saved data. OpenStore and
 * ClosingStore wrap that for a store already open and one about to close. Where chance matters,
 * random values are scripted before the frames that draw them. The resource root and the loaded
 * configuration outlive a single world, so the test that changes them puts them back.
 */
#include "StoreWorld.h"

#include "engine/core/Random.h"
#include "engine/nav/NavMesh.h"
#include "engine/serial/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "game/core/Product.h"
#include "game/furniture/ShelvingUnit.h"
#include "game/store/SkipDialog.h"
#include "game/store/SummaryScreen.h"

#include <filesystem>
#include <fstream>

namespace {

using namespace store_tests;
using Draw = engine::RandomDraw::Kind;

// Needs a scene under construction or already running and the templates registered, so the options
// call it from their scene function and not while they are being filled.
void PlaceUnitAt(engine::Vector3 position) {
    engine::Instantiate("ShelvingUnit_Small", position, engine::QuaternionIdentity);
}

// Reduces the draw log to the kinds in order, so a test can compare the sequence of decisions
// apart from the values drawn. The log stays readable after logging is switched off, until it is
// cleared.
std::vector<Draw> DrawKinds() {
    std::vector<Draw> kinds;
    for (const engine::RandomDraw& draw : engine::Random::DrawLog())
        kinds.push_back(draw.kind);
    return kinds;
}

/// Runs one full spawn interval, drawn at its shortest (5 s), and the frame that ends it.
void RunInterval(StoreWorld& store) {
    store.world.RunFor(5.0f, 0.1f);
}

StoreOptions WithUnit() {
    StoreOptions options;
    // Kept as a function because no world is being built yet; StoreWorld calls it between
    // BeginBuild and EndBuild, before it builds the store manager. The position lies within the
    // store's bounds of -5 to 5 on x and z.
    options.scene = [] { PlaceUnitAt({0, 0, 2}); };
    return options;
}

/// Six empty units in two rows: more than the base cap of customers can claim at once, so a free unit never
/// holds spawning back.
StoreOptions WithUnits() {
    StoreOptions options;
    options.scene = [] {
        for (float z : {-2.0f, 2.0f})
            for (float x : {-3.0f, 0.0f, 3.0f})
                PlaceUnitAt({x, 0, z});
    };
    return options;
}

/// A store opened on its first frame, with free units and every spawn interval at its shortest. Every draw is
/// 0, so a customer finding the shelves empty always shops on: nobody leaves unless asked to.
struct OpenStore : StoreWorld {
    explicit OpenStore(StoreOptions options = WithUnits()) : StoreWorld(std::move(options)) {
        // Scripted before the first frame, so that the first spawn interval is taken from these
        // values too.
        world.ScriptRandom(std::vector<float>(100000, 0.0f));
        world.Step();
        store->ToggleOpenState(true);
    }
};

TEST(StoreManagerTest, OpeningHoursStartTheEndOfTheDayOutsideThem) {
    struct Case {
        int32_t minutes;
        bool isEnded;
    } cases[] = {{7 * 60 + 59, true}, {8 * 60, false}, {21 * 60 + 58, false}, {22 * 60, true}};
    // The opening minute counts as open and the closing minute as ended: 8:00 (480) is inside,
    // 22:00 (1320) is not.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.minutes);
        StoreOptions options;
        options.minutes = c.minutes;
        StoreWorld store(options);
        store.world.RunFor(1.0f); // the music fades in after the silence it fades out of
        EXPECT_EQ(store.store->IsTodayEnded(), c.isEnded);
        EXPECT_EQ(store.store->IsSpawning(), !c.isEnded) << "spawning starts only within opening hours";
        // A Play event recorded at any time in that second would show, even if the sound had
        // stopped again by now.
        EXPECT_EQ(store.world.World().System<engine::AudioSystem>().Recording()->EventsOf(Kind::Play).empty(),
                  c.isEnded)
            << "nor does the music";
    }
}

TEST(StoreManagerTest, OpeningHoursMayRunPastMidnight) {
    namespace fs = std::filesystem;
    // The process id keeps test processes running at the same time from sharing, and deleting,
    // each other's folder.
    const fs::path root = fs::temp_directory_path() / ("aislewise-store-night-" + std::to_string(::getpid()));
    fs::create_directories(root);
    std::ofstream(root / "GameConfig.json")
        << R"({"openTime": {"startHour": 22, "startMinute": 0, "endHour": 2, "endMinute": 0}})";
    engine::Resources::SetRoot(root);
    // Drops a configuration loaded by an earlier test; otherwise the hours written above might not
    // be read.
    GameConfig::Unload();
    struct Case {
        int32_t minutes;
        // With the end before the start, the window wraps: 22:00 (1320) and 1:59 (119) are open,
        // while 21:59 (1319) and 2:00 (120) are not. A plain test for start <= now < end would
        // hold for none of them.
        bool isEnded;
    } cases[] = {{21 * 60 + 59, true}, {22 * 60, false}, {60 + 59, false}, {2 * 60, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.minutes);
        StoreOptions options;
        options.minutes = c.minutes;
        StoreWorld store(options);
        store.world.RunFrames(2);
        // An EXPECT, not an ASSERT: a failed case must not return from the test before the root,
        // the configuration and the folder are restored below.
        EXPECT_EQ(store.store->IsTodayEnded(), c.isEnded);
    }
    engine::Resources::SetRoot({});
    // Unloaded a second time so that later tests don't keep the night hours.
    GameConfig::Unload();
    fs::remove_all(root);
}

TEST(StoreManagerTest, SpawningTestsOpenCapAndFreeUnitInThatOrderBeforeDrawing) {
    struct Case {
        const char* name;
        bool isOpen;
        bool hasUnit;
        bool spawns;
    } cases[] = {
        {"closed", false, true, false},
        {"no free unit", true, false, false},
        {"open with a free unit", true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StoreWorld store(c.hasUnit ? WithUnit() : StoreOptions{});
        // Compared as a difference, so the test doesn't depend on what count a new save starts
        // with.
        const int32_t before = store.data->Data().CurrentSummary.TotalCustomers;
        // The shortest first interval, the first template, the second spawn point, the longest next interval.
        store.world.ScriptRandom({0.0f, 0.0f, 0.99f, 1.0f});
        engine::Random::ClearDrawLog();
        // Switched on before the first frame so that the draw of the first interval is logged as
        // well.
        engine::Random::EnableDrawLog(true);
        store.world.Step();
        store.store->ToggleOpenState(c.isOpen);
        // Stops on the spawning frame: from its first frame on, a customer draws for its own shopping.
        store.world.RunUntil([&] { return !store.store->Customers().empty(); }, 6.0f, 0.1f);
        engine::Random::EnableDrawLog(false);
        if (c.spawns) {
            ASSERT_EQ(store.store->Customers().size(), 1u);
            EXPECT_EQ(DrawKinds(),
                      (std::vector<Draw>{Draw::FloatRange, Draw::IntRange, Draw::IntRange, Draw::FloatRange}));
            EXPECT_EQ(store.data->Data().CurrentSummary.TotalCustomers, before + 1);
            // The second draw chose the second spawn point.
            EXPECT_NEAR(store.store->Customers()[0]->GetTransform().Position().x, 8.0f, 1e-4f);
        } else {
            EXPECT_TRUE(store.store->Customers().empty());
            EXPECT_EQ(DrawKinds(), (std::vector<Draw>{Draw::FloatRange, Draw::FloatRange}))
                << "only the intervals are drawn";
            EXPECT_EQ(store.data->Data().CurrentSummary.TotalCustomers, before);
        }
    }
}

TEST(StoreManagerTest, CapStopsSpawningUntilACustomerStartsLeaving) {
    OpenStore store;
    // Five intervals of 5 s bring five customers, one for each.
    store.world.RunFor(5.0f * 5, 0.1f);
    ASSERT_EQ(store.store->Customers().size(), 5u);
    RunInterval(store);
    EXPECT_EQ(store.store->Customers().size(), 5u) << "the base cap of five";

    // Leaving counts from its first step, while the customer still walks out.
    engine::Ref<Customer> leaving = store.store->Customers()[0];
    leaving->AskToLeave();
    EXPECT_EQ(store.store->Customers().size(), 4u);
    RunInterval(store);
    EXPECT_EQ(store.store->Customers().size(), 5u);
    EXPECT_TRUE(leaving) << "still walking out";
    EXPECT_TRUE(store.world.RunUntil([&] { return !leaving; }, 20.0f, 0.1f)) << "gone once it reached its spawn point";
    // The customer was already taken off the count when it began to leave, so its destruction must
    // not lower the count again.
    EXPECT_EQ(store.store->Customers().size(), 5u);
}

TEST(StoreManagerTest, BoughtExpansionsRaiseTheCapAtOnce) {
    StoreOptions options;
    options.expansionCustomers = {2, 3, 4};
    StoreWorld store(options);
    store.world.Step();
    struct Case {
        int32_t level;
        // The base of 5 grows by the entries up to the level: 5 + 2 = 7, 7 + 3 = 10, 10 + 4 = 14.
        // Level 7 is beyond the three expansions in the scene and adds nothing more.
        int32_t cap;
    } cases[] = {{0, 5}, {1, 7}, {2, 10}, {3, 14}, {7, 14}};
    // The cap is read from the saved level each time, so a purchase counts without a reload.
    for (const Case& c : cases) {
        store.data->Data().ExpansionLevel = c.level;
        EXPECT_EQ(store.store->MaxCustomers(), c.cap) << "level " << c.level;
    }
}

TEST(StoreManagerTest, StartUpFlipsBoughtExpansionsThenBuildsTheSurface) {
    StoreOptions options;
    options.expansionCustomers = {2, 3};
    options.expansionLevel = 1;
    StoreWorld store(options);
    // Gives the active flags of an expansion's first child, the wall, and its second child, the
    // floor. With level 1, index 0 is bought and index 1 is not.
    auto children = [&](size_t i) {
        engine::Transform& t = store.store->Expansions()[i]->GetTransform();
        return std::pair{t.GetChild(0)->GetGameObject().IsActiveSelf(), t.GetChild(1)->GetGameObject().IsActiveSelf()};
    };
    EXPECT_FALSE(engine::NavMesh::IsBuilt());
    store.world.Step();
    EXPECT_EQ(children(0), std::pair(false, true)) << "the bought one: wall gone, floor there";
    EXPECT_EQ(children(1), std::pair(true, false)) << "as authored";
    EXPECT_TRUE(engine::NavMesh::IsBuilt()) << "rebuilt at the end of the first frame";
}

TEST(StoreManagerTest, QueueNumbersStayAndMoveUpWhenTheHeadLeaves) {
    OpenStore store;
    store.world.RunFor(10.0f, 0.1f);
    ASSERT_EQ(store.store->Customers().size(), 2u);
    // References to the customers themselves, not to list entries: the list shrinks when the first
    // one leaves, and that customer still exists while it walks out.
    Customer& first = *store.store->Customers()[0];
    Customer& second = *store.store->Customers()[1];
    // Asking is what puts a customer in line, so the order of these two calls decides who gets 0
    // and who gets 1.
    EXPECT_EQ(store.store->GetQueueNumber(first).QueueNumber, 0);
    EXPECT_EQ(store.store->GetQueueNumber(second).QueueNumber, 1);
    EXPECT_EQ(store.store->GetQueueNumber(first).QueueNumber, 0) << "asking again keeps the place";
    EXPECT_EQ(store.store->LiningCustomers().size(), 2u);

    // Leaving takes the customer out of the line in the same call, with no frame in between, and
    // the second moves from 1 to 0.
    first.AskToLeave();
    EXPECT_EQ(store.store->LiningCustomers().size(), 1u);
    EXPECT_EQ(store.store->GetQueueNumber(second).QueueNumber, 0);
}

TEST(StoreManagerTest, SceneWithoutSpawnPointsOrTemplatesSpawnsNobody) {
    struct Case {
        const char* name;
        int spawnPoints;
        bool withTemplate;
    } cases[] = {{"no spawn point", 0, true}, {"no customer template", 2, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StoreOptions options;
        options.spawnPoints = c.spawnPoints;
        options.withTemplate = c.withTemplate;
        // Supplies a free unit, so that the missing spawn point or template is the only thing left
        // to keep customers away.
        options.scene = WithUnit().scene;
        StoreWorld store(options);
        store.world.Step();
        store.store->ToggleOpenState(true);
        // Long enough for several spawn attempts at the shorter intervals, so an error repeated on
        // each attempt would push the count below past 1.
        store.world.RunFor(40.0f, 0.1f);
        EXPECT_TRUE(store.store->Customers().empty());
        size_t errors = 0;
        for (const engine::LogLine& line : store.world.Log().Lines())
            errors += line.level == engine::LogLevel::Error && line.text.find("nobody will come") != std::string::npos;
        EXPECT_EQ(errors, 1u) << "reported once, at start";
    }
}

TEST(StoreManagerTest, OnlyUnitsInsideTheStoreAreOffered) {
    StoreOptions options;
    options.scene = [] {
        PlaceUnitAt({0, 0, 2});
        PlaceUnitAt({0, 0, 9}); // beyond the store's bounds
    };
    StoreWorld store(options);
    store.world.Step();
    const auto units = engine::FindObjectsOfType<ShelvingUnit>();
    ASSERT_EQ(units.size(), 2u);
    ASSERT_EQ(store.store->ShelvingUnits().size(), 1u);
    EXPECT_EQ(store.store->ShelvingUnits()[0].Get(), units[0]);
    // Were both units listed, a draw of 0.99 would pick index 1, the one outside; getting the
    // first unit at both ends of the range shows that it is the only choice.
    for (float u : {0.0f, 0.99f}) {
        store.world.ScriptRandom({u});
        EXPECT_EQ(store.store->GetShelvingUnit(), units[0]);
    }
    store.store->RegisterShelvingUnit(*units[0]);
    EXPECT_EQ(store.store->ShelvingUnits().size(), 1u) << "never twice";
    // Validating a unit that stands outside must not add it; validating one that has moved
    // outside, as below, takes it off the list.
    store.store->ValidateShelvingUnit(*units[1]);
    EXPECT_EQ(store.store->ShelvingUnits().size(), 1u);
    units[0]->GetTransform().SetPosition({20, 0, 0});
    store.store->ValidateShelvingUnit(*units[0]);
    EXPECT_TRUE(store.store->ShelvingUnits().empty());
    EXPECT_EQ(store.store->GetShelvingUnit(), nullptr);
}

TEST(StoreManagerTest, SaveWritesTheValueOfGoodsInBaskets) {
    OpenStore store;
    store.world.RunFor(10.0f, 0.1f);
    ASSERT_EQ(store.store->Customers().size(), 2u);
    const auto& products = store.data->ProductDB();
    // Custom prices are in hundredths: two pieces at 350 make 7.00. The other product has no
    // custom price and counts at its own.
    store.data->AddCustomProductPrice({products[0]->ProductID(), 350});
    store.store->Customers()[0]->Inventory() = {products[0], products[0]};
    store.store->Customers()[1]->Inventory() = {products[1]};
    // No frame runs between filling the baskets and saving, so the customers can't change what
    // they hold.
    store.data->SaveGameClick();
    EXPECT_EQ(store.data->Data().UnpaidProductsValue, engine::Decimal(7) + products[1]->Price());
}

TEST(StoreManagerTest, ClosingSendsTheEmptyHandedOutAtOnceAndLetsThoseWithProductsPay) {
    StoreOptions options = WithUnits();
    options.withCounter = true;
    OpenStore store(options);
    ASSERT_TRUE(store.world.RunUntil([&] { return store.store->Customers().size() == 4; }, 30.0f, 0.1f));
    // A copy, because closing shortens the manager's list while the test still has to follow all
    // four customers.
    const std::vector<engine::Ref<Customer>> present = store.store->Customers();
    const auto& product = store.data->ProductDB()[0];
    store.data->AddCustomProductPrice({product->ProductID(), 250});
    // The second in the list holds a product: a pass over the list itself, which shrinks under it, would skip
    // the last of the three that leave.
    present[1]->Inventory().push_back(product);
    store.counter->SetHasCashier(true);
    const engine::Decimal before = store.data->PlayerMoney();

    // A pass by index over the shrinking list 0, 1, 2, 3 would remove 0, then find 2 at index 1
    // and remove it, and end with 1 and 3 left. The size of 1 checked next rules that out.
    store.store->ToggleOpenState(false);
    ASSERT_EQ(store.store->Customers().size(), 1u);
    EXPECT_EQ(store.store->Customers()[0], present[1]);
    for (size_t i : {0u, 2u, 3u})
        EXPECT_TRUE(present[i]) << "customer " << i << " walks out, it does not vanish";
    EXPECT_TRUE(store.world.RunUntil([&] { return !present[0] && !present[2] && !present[3]; }, 30.0f, 0.1f));
    EXPECT_EQ(store.store->Customers().size(), 1u) << "nobody comes to a closed store";
    // The customer with the product is still shopping, since draws of 0 never end its round, so no
    // payment has been made yet.
    EXPECT_EQ(store.data->PlayerMoney(), before);

    // Draws of 0.9 end its shopping: it queues, the cashier serves it, and it leaves.
    store.world.ScriptRandom(std::vector<float>(1000, 0.9f));
    // Leaving Standby shows that the customer reached the counter; checking only that it is gone
    // later wouldn't tell a served customer from one that walked out.
    EXPECT_TRUE(store.world.RunUntil([&] { return store.counter->CurrentState() != CheckoutCounter::State::Standby; },
                                     30.0f, 0.1f));
    EXPECT_TRUE(store.world.RunUntil([&] { return !present[1]; }, 60.0f, 0.1f));
    // The price of 250 hundredths is paid as 2.50.
    EXPECT_EQ(store.data->PlayerMoney(), before + engine::Decimal(250) / engine::Decimal(100));
    EXPECT_TRUE(store.store->Customers().empty());
}

/// A store on its last open minute, with the display's summary and skip dialog.
struct ClosingStore : StoreWorld {
    ClosingStore()
        : StoreWorld([] {
              // The options are filled in a function called on the spot, because the base class
              // needs them before this constructor's body runs.
              StoreOptions options;
              options.withHud = true;
              options.minutes = 21 * 60 + 59;
              return options;
          }()) {
        world.Step();
        world.RunFor(1.0f); // the music fades in
    }
    bool IsMusicPlaying() const { return AudioManager::Instance()->BGMPlayer->IsPlaying(); }
    // This and the dialog below go through the display, which StoreWorld sets only when the
    // options ask for the HUD, as this store's do.
    SummaryScreen& Summary() { return *display->SummaryScreen(); }
    SkipDialog& Dialog() { return *display->SkipDialog(); }
};

TEST(StoreManagerTest, TheNightEndsWithASkipOrAtOpeningTimeAndTheMusicComesBackWithTheDay) {
    enum class Way { SkipToggle, DialogSkip, WaitForOpening };
    struct Case {
        const char* name;
        Way way;
    } cases[] = {{"skip toggle on the summary", Way::SkipToggle},
                 {"skip in the dialog before midnight", Way::DialogSkip},
                 {"the dialog left up until opening time", Way::WaitForOpening}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ClosingStore store;
        ASSERT_TRUE(store.IsMusicPlaying());
        // Read before the day closes, so the comparison at the end covers the whole night, whether
        // midnight is passed by the clock or jumped over.
        const int32_t days = store.data->Data().TotalDays;
        // One minute a frame, by the same measure as the seven minutes a frame further down, so
        // closing time comes within a few frames.
        store.clock->SetTimeScale(60.0f);
        ASSERT_TRUE(store.world.RunUntil([&] { return store.Summary().IsShown(); }, 3.0f));
        store.world.RunFor(1.0f);
        EXPECT_FALSE(store.IsMusicPlaying()) << "the music stops with the day";
        // The clock is held while the summary is up and runs again once the dialog has taken its
        // place.
        EXPECT_FALSE(store.clock->AllowTimeUpdate());

        // Set in every case, on or off, so that the outcome doesn't hang on the toggle's initial
        // state.
        store.Summary().skipToggle->SetIsOn(c.way == Way::SkipToggle);
        ASSERT_TRUE(store.Summary().continueButton->Press());
        if (c.way != Way::SkipToggle) {
            EXPECT_TRUE(store.Dialog().IsShown());
            store.world.RunFor(0.5f);
            EXPECT_TRUE(store.store->IsTodayEnded()) << "the dialog waits";
            EXPECT_TRUE(store.clock->AllowTimeUpdate()) << "while the night goes by";
            EXPECT_GT(store.clock->TotalMinutes(), 22 * 60);
            EXPECT_FALSE(store.IsMusicPlaying());
        }
        if (c.way == Way::DialogSkip) {
            // Slowed before the key is pressed: at a minute a frame, a frame after the jump to
            // 8:00 could move the clock on and break the exact check below.
            store.clock->SetTimeScale(1.0f);
            store.ScriptInput(
                R"({"frame": 1, "type": "keyDown", "key": "Z"}, {"frame": 2, "type": "keyUp", "key": "Z"})");
            store.world.RunFrames(2);
        }
        if (c.way == Way::WaitForOpening) {
            // Seven minutes a frame: the night ends on a minute the opening's start can never be.
            store.clock->SetTimeScale(7.0f * 60.0f);
            ASSERT_TRUE(store.world.RunUntil([&] { return !store.store->IsTodayEnded(); }, 5.0f));
            // An opening that set the clock would leave exactly 480, as both skips do. Reaching it
            // in steps of seven gives a value from 481 to 486.
            EXPECT_GT(store.clock->TotalMinutes(), 8 * 60) << "opening time came by itself: the clock is left alone";
            EXPECT_LT(store.clock->TotalMinutes(), 8 * 60 + 7);
        } else {
            // With the skip toggle no frame has run since the button press, so the clock still
            // shows the exact opening minute despite its fast scale.
            EXPECT_EQ(store.clock->TotalMinutes(), 8 * 60);
        }
        EXPECT_FALSE(store.Dialog().IsShown());
        EXPECT_FALSE(store.store->IsTodayEnded());
        EXPECT_TRUE(store.store->IsSpawning());
        EXPECT_EQ(store.data->Data().TotalDays, days + 1) << "one day more, whichever way";
        store.clock->SetTimeScale(1.0f);
        store.world.RunFor(1.0f);
        EXPECT_TRUE(store.IsMusicPlaying()) << "the next day starts its music";
    }
}

} // namespace
