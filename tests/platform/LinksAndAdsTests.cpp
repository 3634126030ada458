/*
 * Checks three platform services by their visible effects: which links are accepted and recorded,
 * that quitting just sets a flag, and how a local ad moves from loading to loaded, showing and
 * closed. Links and the quit request live in static state, so those tests reset it first. The ad
 * test drives time by hand in steps of 0.1 seconds.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/platform/AppLifecycle.h"
#include "engine/platform/LinkOpener.h"
#include "engine/platform/LocalAdService.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

TEST(LinkOpener, OnlyHttpAndHttpsLinksAreAccepted) {
    struct Case {
        const char* url;
        bool accepted;
    };
    const Case cases[] = {
        {"https://example.org/privacy", true},
        {"HTTP://example.org", true},
        {"http://", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"--help", false},
        {"https://example.org/a b", false},
        {"https://example.org/\n--new-window", false},
        {"ftp://example.org", false},
        {"", false},
    };
    // An assertion rather than an expectation, so the test stops here before any link is opened.
    ASSERT_FALSE(LinkOpener::IsLaunchEnabled()) << "tests must never start a browser";
    LinkOpener::ClearOpened();
    LogCapture log;
    std::vector<std::string> expected;
    for (const Case& c : cases) {
        EXPECT_EQ(LinkOpener::OpenURL(c.url), c.accepted) << c.url;
        if (c.accepted)
            expected.push_back(c.url);
    }
    EXPECT_EQ(LinkOpener::Opened(), expected);
    // One warning for each refused link: ten cases less two accepted ones gives eight.
    EXPECT_EQ(log.Count(LogLevel::Warning), std::size(cases) - expected.size());
}

TEST(AppLifecycle, QuitIsARequestTheLoopReads) {
    AppLifecycle::ResetQuitRequest();
    EXPECT_FALSE(AppLifecycle::IsQuitRequested());
    AppLifecycle::Quit();
    EXPECT_TRUE(AppLifecycle::IsQuitRequested());
    // Leaves the shared flag clear for whatever runs next in the process.
    AppLifecycle::ResetQuitRequest();
}

TEST(LocalAdService, LoadsAfterTheDelayShowsOnceAndClosesByClickOrTimeout) {
    testing_support::TestWorld w;
    auto* ads = GameObject::Create("Ads")->AddComponent<LocalAdService>();
    ads->loadDelaySeconds = 0.5f;
    ads->showSeconds = 2.0f;
    int loaded = 0, closed = 0;
    ads->OnLoaded.Subscribe([&] { ++loaded; });
    ads->OnClosed.Subscribe([&] { ++closed; });

    EXPECT_FALSE(ads->Show()) << "nothing loaded yet";
    ads->Load();
    ads->Load(); // a second request while loading does not start another
    // Counts calls to Load, including the one that started nothing.
    EXPECT_EQ(ads->LoadRequestCount(), 2);
    Time::timeScale = 0.0f; // a paused game still gets its ad: the delay runs on unscaled time
    // 0.4 seconds is short of the 0.5 second delay; the next 0.2 bring it to 0.6.
    w.RunFor(0.4f, 0.1f);
    EXPECT_FALSE(ads->IsLoaded());
    w.RunFor(0.2f, 0.1f);
    EXPECT_TRUE(ads->IsLoaded());
    EXPECT_EQ(loaded, 1);

    EXPECT_TRUE(ads->Show());
    EXPECT_TRUE(ads->IsShowing());
    EXPECT_FALSE(ads->IsLoaded()) << "showing uses the ad up";
    ads->Close();
    // Closing an ad that is already closed raises no second event.
    ads->Close();
    EXPECT_EQ(closed, 1);

    ads->Load();
    w.RunFor(0.6f, 0.1f);
    ASSERT_TRUE(ads->Show());
    // Stops at 1.9 of the 2.0 seconds; the 0.2 that follow pass the limit and close the ad without
    // a click.
    w.RunFor(1.9f, 0.1f);
    EXPECT_TRUE(ads->IsShowing());
    w.RunFor(0.2f, 0.1f);
    EXPECT_FALSE(ads->IsShowing());
    EXPECT_EQ(closed, 2);
}

} // namespace
