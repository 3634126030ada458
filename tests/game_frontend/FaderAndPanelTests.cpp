// The screen fader over a button it must shield, and a sliding panel with its tab.
#include "tests/game_frontend/FrontendFixture.h"

#include "content/frontend/AudioManagerTemplate.h"
#include "content/frontend/GameSounds.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/frontend/PanelToggle.h"
#include "game/frontend/ScreenFader.h"

#include <gtest/gtest.h>

using namespace Quillmarsh::Aislewise;
using engine::ui::Image;
using engine::ui::RectTransform;

namespace {

// Anchors the widget at the middle of its parent, so a position of (0, 0) centres it and other
// positions are offsets from there.
RectTransform& Widget(const std::string& name, engine::Transform& parent, engine::Vector2 position,
                      engine::Vector2 size) {
    auto* rect = engine::GameObject::Create(name, &parent)->AddComponent<RectTransform>();
    rect->Place({0.5f, 0.5f}, position, size);
    return *rect;
}

/// A screen canvas holding a button and, over it, a full-screen fader.
struct FaderScene {
    // The screen size is set before anything is built, because Click aims at (640, 360), the
    // middle of 1280 x 720, where the button sits. The fader is created after the button under the
    // same canvas and stretched over all of it, so it can take the click first.
    FaderScene() {
        engine::Screen::width = 1280;
        engine::Screen::height = 720;
        tw.World().BeginBuild();
        auto* root = engine::GameObject::Create("Canvas");
        root->AddComponent<RectTransform>();
        root->AddComponent<engine::ui::Canvas>();
        RectTransform& buttonRect = Widget("Button", root->GetTransform(), {0, 0}, {300, 100});
        buttonRect.GetGameObject().AddComponent<Image>();
        // The listener captures this, so a scene must stay where it was constructed and not be
        // copied or moved.
        buttonRect.GetGameObject().AddComponent<engine::ui::Button>()->onClick.AddListener([this] { ++clicks; });
        auto* faderObject = engine::GameObject::Create("Fader", &root->GetTransform());
        faderObject->AddComponent<RectTransform>()->StretchToParent();
        image = faderObject->AddComponent<Image>();
        fader = faderObject->AddComponent<ScreenFader>();
        tw.World().EndBuild();
    }
    // Takes four frames, during which a running fade moves on; the timings in the tests have to
    // allow for that.
    void Click() { frontend_fixture::ClickAt(tw, {640, 360}); }

    testing_support::TestWorld tw;
    Image* image = nullptr;
    ScreenFader* fader = nullptr;
    int clicks = 0;
};

TEST(ScreenFader, StartsBlackAndIsClearAndClickableOneSecondAfterTheFirstFrame) {
    FaderScene scene;
    EXPECT_EQ(scene.image->color, engine::Color(0, 0, 0, 1));
    scene.tw.Step();
    EXPECT_FLOAT_EQ(scene.image->color.a, 1.0f) << "black at the first frame";
    scene.Click();
    EXPECT_EQ(scene.clicks, 0) << "the dark screen takes the click";
    // The first step and the click have already used some of the fade, so one more second surely
    // reaches its end.
    scene.tw.RunFor(1.0f);
    EXPECT_FLOAT_EQ(scene.image->color.a, 0.0f);
    scene.Click();
    EXPECT_EQ(scene.clicks, 1);
}

TEST(ScreenFader, FadeInBlocksFromItsFirstFrameAndRunsItsActionOnceWhenBlack) {
    FaderScene scene;
    // Lets the one-second opening fade finish, so that the fade to black starts from a clear
    // screen.
    scene.tw.RunFor(1.2f);
    int done = 0;
    scene.fader->FadeIn(0.5f, [&] { ++done; });
    // No frame has run since FadeIn, so the image is still clear; the click that follows must be
    // blocked all the same.
    EXPECT_LT(scene.image->color.a, 0.01f) << "not dark yet";
    scene.Click();
    EXPECT_EQ(scene.clicks, 0);
    EXPECT_EQ(done, 0);
    scene.tw.RunFor(0.5f);
    EXPECT_FLOAT_EQ(scene.image->color.a, 1.0f);
    EXPECT_EQ(done, 1);
    // Runs well past the end to show that the action is not repeated and that the screen does not
    // clear by itself.
    scene.tw.RunFor(1.0f);
    scene.Click();
    EXPECT_EQ(scene.clicks, 0) << "black and blocking until a fade out";
    EXPECT_EQ(done, 1);

    int shown = 0;
    scene.fader->FadeOut(0.25f, [&] { ++shown; });
    scene.tw.RunFor(0.3f);
    EXPECT_EQ(shown, 1);
    scene.Click();
    EXPECT_EQ(scene.clicks, 1);
}

// The second fade replaces the first one partway. The opening fade would have finished about 0.7 s
// into the loop, and if its ending still ran, it would let clicks through there; checking
// raycastTarget in each frame catches even a short gap.
TEST(ScreenFader, AFadeToBlackDuringTheOpeningFadeStaysBlockingToTheEnd) {
    FaderScene scene;
    scene.tw.RunFor(0.3f);
    bool black = false;
    scene.fader->FadeIn(1.0f, [&] { black = true; });
    for (int frame = 0; frame < 65; ++frame) {
        scene.tw.Step();
        ASSERT_TRUE(scene.image->raycastTarget) << "frame " << frame;
    }
    EXPECT_TRUE(black);
    EXPECT_FLOAT_EQ(scene.image->color.a, 1.0f);
    scene.Click();
    EXPECT_EQ(scene.clicks, 0);
}

/// A panel authored at (100, 50) with its tab, and the game's audio manager to count the clicks.
struct PanelScene {
    // The world is a member and exists before this body runs. Sounds and template are registered
    // before the template is instantiated by its key, and the toggle gets its fields before the
    // build ends and the first step runs, so that its starting place and icon follow from them.
    explicit PanelScene(bool startVisible) {
        RegisterGameSounds();
        RegisterAudioManagerTemplate();
        engine::Instantiate(kAudioManagerTemplate);
        tw.World().BeginBuild();
        auto* root = engine::GameObject::Create("Canvas");
        root->AddComponent<RectTransform>();
        root->AddComponent<engine::ui::Canvas>();
        panel = &Widget("Panel", root->GetTransform(), {100, 50}, {400, 300});
        RectTransform& tab = Widget("Tab", root->GetTransform(), {0, 0}, {60, 60});
        icon = tab.GetGameObject().AddComponent<Image>();
        toggle = tab.GetGameObject().AddComponent<PanelToggle>();
        toggle->panel = panel;
        // The hidden place is the authored one minus this offset: (100, 50) - (0, 200) = (100,
        // -150).
        toggle->slideOffset = {0, 200};
        toggle->startVisible = startVisible;
        toggle->toggleImage = icon;
        toggle->visibleIcon = "Shown";
        toggle->hiddenIcon = "Hidden";
        tw.World().EndBuild();
        tw.Step();
    }
    // Calls the handler directly, so no frame passes and the tests can look at the state right at
    // the click.
    void ClickTab() {
        engine::ui::PointerEventData data;
        toggle->OnPointerClick(data);
    }
    // Counts over the whole recording, so the value after a second click is 2, not 1.
    size_t Clicks() {
        return tw.World()
            .System<engine::AudioSystem>()
            .Recording()
            ->EventsOf(engine::RecordingAudioBackend::EventKind::OneShot, "Click")
            .size();
    }

    testing_support::TestWorld tw;
    RectTransform* panel = nullptr;
    Image* icon = nullptr;
    PanelToggle* toggle = nullptr;
};

TEST(PanelToggle, HiddenAtStartSlidesToItsAuthoredPlaceOnTheFirstClick) {
    PanelScene scene(false);
    EXPECT_EQ(scene.panel->anchoredPosition, engine::Vector2(100, -150));
    EXPECT_EQ(scene.icon->sprite, "Hidden");
    EXPECT_FALSE(scene.toggle->IsPanelVisible());

    scene.ClickTab();
    EXPECT_EQ(scene.icon->sprite, "Shown") << "the icon swaps at the click";
    EXPECT_TRUE(scene.toggle->IsPanelVisible());
    EXPECT_TRUE(scene.toggle->IsAnimating());
    EXPECT_EQ(scene.Clicks(), 1u);
    // A little longer than the slide, which must have ended by then.
    scene.tw.RunFor(0.55f);
    EXPECT_FALSE(scene.toggle->IsAnimating());
    EXPECT_NEAR(scene.panel->anchoredPosition.y, 50.0f, 1e-3f);
}

// A slide is relative to where the panel stands when it begins. Cut at y = -50, for example, the
// panel goes back up by 200 and ends at 150, not at the authored 50.
TEST(PanelToggle, ASecondClickMidSlideTurnsBackFromWhereItIsByTheFullOffset) {
    PanelScene scene(true);
    EXPECT_EQ(scene.panel->anchoredPosition, engine::Vector2(100, 50));
    scene.ClickTab(); // hide: towards -150
    scene.tw.RunFor(0.25f);
    const float midway = scene.panel->anchoredPosition.y;
    // Both checks make sure that the cut falls inside the slide; at either end the test would
    // prove nothing about turning back.
    ASSERT_LT(midway, 50.0f);
    ASSERT_GT(midway, -150.0f);

    scene.ClickTab(); // show again, from where it was cut
    EXPECT_EQ(scene.icon->sprite, "Shown");
    EXPECT_EQ(scene.Clicks(), 2u);
    scene.tw.RunFor(0.6f);
    EXPECT_NEAR(scene.panel->anchoredPosition.y, midway + 200.0f, 1e-3f);
    EXPECT_FALSE(scene.toggle->IsAnimating());
}

} // namespace
