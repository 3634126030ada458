/*
 * Checks the game clock: setting and formatting the time, the change of day at midnight, stopping,
 * and the switch between day and night with its fog, glow and sun. A scene holding the clock
 * without the store is built at a chosen minute, and the world is stepped so that frame time
 * becomes game time. At scale 1 a second is a game minute. Listeners count the events, and since
 * the first frame already reports day or night, it matters whether a test subscribes before or
 * after that step.
 */
#include "StoreWorld.h"

#include "engine/math/Rotation.h"
#include "engine/render/Light.h"
#include "game/store/LightEmitter.h"

namespace {

using namespace store_tests;

// The start is given in minutes since midnight, so 8 * 60 is 08:00. The store is left out because
// it can stop the clock by itself. The optional callback adds objects to the scene.
StoreWorld ClockOnly(int32_t minutes, std::function<void()> scene = {}) {
    StoreOptions options;
    options.minutes = minutes;
    options.withStore = false;
    options.scene = std::move(scene);
    return StoreWorld(options);
}

TEST(ClockTest, SetTimeClampsIntoTheDay) {
    // Hour and minute are limited separately and nothing is carried over: 0:60 becomes 0:59 and
    // not 1:00, and 25:70 becomes 23:59.
    struct Case {
        int32_t hour, minute, expected;
    } cases[] = {{25, 70, 23 * 60 + 59}, {-1, -1, 0}, {13, 5, 13 * 60 + 5}, {0, 60, 59}};
    StoreWorld store = ClockOnly(8 * 60);
    store.world.Step();
    for (const Case& c : cases) {
        store.clock->SetTime(c.hour, c.minute);
        EXPECT_EQ(store.clock->TotalMinutes(), c.expected) << c.hour << ":" << c.minute;
    }
}

TEST(ClockTest, FormattedTimeUsesTheTwelveHourClock) {
    // Hours 0 and 12 both read as 12, and only the suffix tells them apart.
    struct Case {
        int32_t hour, minute;
        const char* text;
    } cases[] = {{0, 0, "12:00 AM"},  {0, 30, "12:30 AM"}, {9, 7, "09:07 AM"},
                 {12, 0, "12:00 PM"}, {13, 5, "01:05 PM"}, {23, 59, "11:59 PM"}};
    StoreWorld store = ClockOnly(8 * 60);
    store.world.Step();
    for (const Case& c : cases) {
        store.clock->SetTime(c.hour, c.minute);
        EXPECT_EQ(store.clock->GetFormattedTime(), c.text);
    }
}

TEST(ClockTest, MidnightDropsTheOvershootAndCountsADay) {
    StoreWorld store = ClockOnly(1439);
    // From 23:59 five minutes would lead to 00:04. The clock stops at exactly 0 instead, and the
    // four minutes beyond midnight are lost.
    store.clock->SetTimeScale(5.0f);
    const int32_t days = store.data->Data().TotalDays;
    store.world.Step(1.0f); // five game minutes in one frame
    EXPECT_EQ(store.clock->totalMinutes, 0.0f);
    EXPECT_EQ(store.data->Data().TotalDays, days + 1);
    // The next frame counts its full five minutes from 0 and must not add a second day.
    store.world.Step(1.0f);
    EXPECT_EQ(store.clock->TotalMinutes(), 5);
    EXPECT_EQ(store.data->Data().TotalDays, days + 1);
}

TEST(ClockTest, StoppedOrNegativelyScaledClockStandsStill) {
    // One minute before midnight, even a small advance would change the day and be noticed.
    StoreWorld store = ClockOnly(1439);
    // Stepped before subscribing, so the report of the first frame is not counted below.
    store.world.Step();
    int nights = 0, minutes = 0;
    store.clock->OnNightTimeChanged.Subscribe([&](bool) { ++nights; });
    store.clock->OnMinutePassed.Subscribe([&] { ++minutes; });
    const int32_t days = store.data->Data().TotalDays;

    store.clock->SetAllowTimeUpdate(false);
    // At this scale two seconds would be 1200 game minutes if the stop were ignored.
    store.clock->SetTimeScale(600.0f);
    store.world.RunFor(2.0f);
    EXPECT_EQ(store.clock->TotalMinutes(), 1439);

    store.clock->SetAllowTimeUpdate(true);
    store.clock->SetTimeScale(-2.0f);
    EXPECT_EQ(store.clock->timeScale, 0.0f) << "never backwards";
    store.world.RunFor(2.0f);
    EXPECT_EQ(store.clock->TotalMinutes(), 1439);
    EXPECT_EQ(nights, 0);
    EXPECT_EQ(minutes, 0);
    EXPECT_EQ(store.data->Data().TotalDays, days);
}

TEST(ClockTest, NightBordersRaiseOnceAndSwitchGlowAndFog) {
    StoreWorld store = ClockOnly(19 * 60 + 58);
    std::vector<bool> nights;
    int minutes = 0;
    store.clock->OnNightTimeChanged.Subscribe([&](bool isNight) { nights.push_back(isNight); });
    store.world.Step();
    // The first frame shows the time it is: day.
    EXPECT_EQ(nights, std::vector<bool>{false});
    EXPECT_FALSE(store.nightMaterial->IsEmissive());
    EXPECT_EQ(engine::RenderSettings::fogColor, store.clock->dayFogColor);
    // Subscribed after the first frame, so the count covers just the six minutes that follow. Each
    // frame below is half a game minute, so frames and events do not coincide.
    store.clock->OnMinutePassed.Subscribe([&] { ++minutes; });

    store.world.RunFor(6.0f, 0.5f); // a game minute a second: to 20:04
    EXPECT_EQ(nights, (std::vector<bool>{false, true}));
    EXPECT_EQ(minutes, 6) << "one event per game minute";
    EXPECT_TRUE(store.nightMaterial->IsEmissive());
    // The fog fades over three seconds, all of which have passed.
    EXPECT_EQ(engine::RenderSettings::fogColor, store.clock->nightFogColor);

    store.clock->SetTimeScale(60.0f);
    // At an hour per second, a frame of 0.25 s moves 15 minutes and cannot jump over the hour from
    // 6:00 to 6:59. The limit on the hour is needed because 20:04 is already past 6 * 60, and the
    // wait would end at once.
    ASSERT_TRUE(store.world.RunUntil([&] { return store.clock->TotalMinutes() >= 6 * 60 && store.clock->Hour() < 7; },
                                     700.0f, 0.25f));
    // The night runs through midnight without another event.
    EXPECT_EQ(nights, (std::vector<bool>{false, true, false}));
    EXPECT_FALSE(store.nightMaterial->IsEmissive());
}

TEST(ClockTest, SunTurnsWithTheTimeAndLightsNothing) {
    StoreWorld store = ClockOnly(12 * 60);
    store.world.Step();
    engine::Light* sun = store.clock->Sun();
    ASSERT_NE(sun, nullptr);
    EXPECT_EQ(engine::RenderSettings::sun.Get(), sun);
    EXPECT_EQ(sun->type, engine::LightType::Directional);
    // An empty mask selects no layer, so the sun gives a direction but no light.
    EXPECT_EQ(sun->cullingMask, 0u);
    EXPECT_NEAR(sun->GetTransform().Forward().y, -1.0f, 1e-4f) << "straight down at noon";
    // A day is a full turn, 15 degrees an hour, so six hours from noon make the 90 degrees between
    // straight down and level. SetTime turns the sun at once, without a frame.
    store.clock->SetTime(0, 0);
    EXPECT_NEAR(sun->GetTransform().Forward().y, 1.0f, 1e-4f) << "straight up from below at midnight";
    store.clock->SetTime(6, 0);
    EXPECT_NEAR(sun->GetTransform().Forward().y, 0.0f, 1e-4f) << "on the horizon at six";
}

// Loaded after closing time, the store stops the clock on its first frame; whichever of the two updates first,
// the night must show from that frame on.
TEST(ClockTest, GameLoadedAtNightShowsTheNightOnItsFirstFrame) {
    for (const bool isStoppedFirst : {false, true}) {
        SCOPED_TRACE(isStoppedFirst ? "clock stopped before its first update" : "clock running");
        engine::GameObject* lamp = nullptr;
        StoreWorld store = ClockOnly(22 * 60 + 30, [&] {
            lamp = engine::GameObject::Create("Lamp Glow");
            // The lamp starts switched off, so finding it on later proves that the night reached
            // it.
            lamp->SetActive(false);
            engine::GameObject::Create("Night Lights")->AddComponent<LightEmitter>()->lightObjects = {lamp};
        });
        // Subscribed before the first frame, whose report is the one under test.
        std::vector<bool> nights;
        store.clock->OnNightTimeChanged.Subscribe([&](bool isNight) { nights.push_back(isNight); });
        if (isStoppedFirst)
            store.clock->SetAllowTimeUpdate(false);
        store.world.Step();
        EXPECT_EQ(nights, std::vector<bool>{true});
        EXPECT_TRUE(store.nightMaterial->IsEmissive());
        EXPECT_EQ(engine::RenderSettings::fogColor, store.clock->nightFogColor) << "no fade from the day's colour";
        EXPECT_TRUE(lamp->IsActiveSelf());
        // Another second must not report the same night again.
        store.world.RunFor(1.0f);
        EXPECT_EQ(nights.size(), 1u);
    }
}

} // namespace
