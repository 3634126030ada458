// The pause menu as the store scene builds it: preferences and mixer levels, the pause key, what clicks on
// the backdrop and the panel do, the way back to the menu and the privacy link.
#include "tests/game_player/HudFixture.h"

#include "content/frontend/SettingsPanel.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Log.h"
#include "engine/platform/LinkOpener.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "game/core/DataManager.h"
#include "game/frontend/SettingsWindow.h"
#include "game/player/InteractMessage.h"
#include "game/player/PlayerController.h"
#include "tests/game_core/StoreFixture.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <string>

using namespace Quillmarsh::Aislewise;
using hud_fixture::FindAny;

namespace {

/// The display with its pause menu past its first frame, on preferences of the test's own.
struct SettingsScene {
    // Builds the display in the requested mode and, on request, the audio manager that the
    // click-counting tests need. The one step at the end is the first frame, so by the time a test
    // body runs the stored volumes have reached the sliders and mixer.
    explicit SettingsScene(ControlMode m = ControlMode::PC, bool withAudio = false) {
        hud = game.WithControlMode(m).WithScreen().WithHud().hud;
        if (withAudio)
            game.WithAudioManager();
        tw.Step();
        window = hud->pauseMenu.Get();
    }

    float Level(const char* parameter) const {
        // Starts at 1000 dB, far from the -80 to 0 dB the tests expect, so a lookup that writes
        // nothing fails the comparison rather than matching by chance.
        float decibels = 1000.0f;
        engine::AudioMixer::Main().GetFloat(parameter, decibels);
        return decibels;
    }
    // Counts one-shot sounds, not mouse events. The total means little by itself: tests read it
    // before and after an action and compare the difference, in scenes built with withAudio set.
    size_t Clicks() const { return game.OneShots(); }
    /// A press and release of the left button at a screen point, then one more frame.
    void ClickAt(engine::Vector2 point) {
        // One event per frame: the pointer has to be over the target before the button goes down,
        // and down before it comes up. Frame numbers start from 1 in every script, so a test can
        // call this repeatedly. Doubled braces are fmt's escape for literal ones.
        hud_fixture::ScriptInput(tw, fmt::format(R"({{"frame": 1, "type": "mouseMove", "x": {0}, "y": {1}}},
                                                  {{"frame": 2, "type": "mouseDown", "button": 0}},
                                                  {{"frame": 3, "type": "mouseUp", "button": 0}})",
                                                 point.x, point.y));
        tw.RunFrames(4);
    }
    // The name must belong to an object in the current scene that has a RectTransform. Reading the
    // laid-out rectangle keeps clicks on target when the layout changes.
    engine::Vector2 CentreOf(const char* name) const {
        return FindAny(name)->GetComponent<engine::ui::RectTransform>()->ScreenRect().Center();
    }

    // Members are constructed in declaration order and destroyed in reverse, so the redirected
    // preference folder has to stay above the fixture to be in place for its whole life. In the
    // same way tw binds to game.world and must stay below game.
    testing_support::ScratchFolder prefs{"AISLEWISE_CONFIG_DIR"};
    testing_support::GameFixture game;
    testing_support::TestWorld& tw = game.world;
    UIManager* hud = nullptr;
    // Borrowed from the scene, like hud. Neither may be used once another scene has replaced the
    // store.
    SettingsWindow* window = nullptr;
};

// Null counts as hidden, and so does an active object under an inactive parent. An expectation of
// false therefore doesn't prove that the widget exists.
bool IsShown(const engine::Component* c) {
    return c && c->GetGameObject().IsActiveInHierarchy();
}

TEST(SettingsWindow, FreshInstallationStartsHiddenAtEightyPercentWithTheHintOn) {
    SettingsScene scene;
    ASSERT_NE(scene.window, nullptr);
    EXPECT_FALSE(scene.window->GetGameObject().IsActiveSelf());
    EXPECT_FALSE(scene.window->IsOpen());
    EXPECT_FLOAT_EQ(scene.window->bgmSlider->Value(), 0.8f);
    EXPECT_FLOAT_EQ(scene.window->sfxSlider->Value(), 0.8f);
    // 20 * log10(0.8) is about -1.9382 dB, so this shows that the default slider position also
    // reached the mixer.
    EXPECT_NEAR(scene.Level("BGM Volume"), -1.9382f, 1e-3f);
    EXPECT_NEAR(scene.Level("SFX Volume"), -1.9382f, 1e-3f);
    EXPECT_TRUE(scene.window->interactMessageToggle->IsOn());
    const engine::Color backdrop = scene.window->GetComponent<engine::ui::Image>()->color;
    EXPECT_EQ(backdrop, (engine::Color{0, 0, 0, 0.9f}));
    EXPECT_EQ(scene.window->mainPanel->anchoredPosition, (engine::Vector2{0, 0}));
    // The display started as if no window were there: crosshair up, cursor locked.
    EXPECT_TRUE(IsShown(scene.hud->crosshair.Get()));
    EXPECT_EQ(engine::Cursor::lockState, engine::CursorLockMode::Locked);
}

// Positions convert as 20 * log10(position): 1 gives 0 dB, 0.8 gives about -1.9382 and 0.1 gives
// -20. Zero has no finite logarithm, so silence is pinned at -80 dB.
TEST(SettingsWindow, SlidersStoreTheirPositionAndSetTheMixerInDecibels) {
    struct Case {
        float position;
        float decibels;
    } cases[] = {{1.0f, 0.0f}, {0.8f, -1.9382f}, {0.1f, -20.0f}, {0.0f, -80.0f}};
    SettingsScene scene;
    for (const Case& c : cases) {
        scene.window->bgmSlider->SetValue(c.position);
        scene.window->sfxSlider->SetValue(c.position);
        // The same string names both the stored preference and the mixer parameter, which is why
        // one loop variable serves both lookups. Renaming one side alone would break the pair.
        for (const char* parameter : {SettingsWindow::BgmPreference, SettingsWindow::SfxPreference}) {
            EXPECT_NEAR(scene.Level(parameter), c.decibels, 1e-3f) << parameter << " at " << c.position;
            // The fallback of -1 lies outside the slider's range, so a value that was never stored
            // can't pass, not even in the row for position 0.
            EXPECT_FLOAT_EQ(engine::PlayerPrefs::GetFloat(parameter, -1.0f), c.position) << parameter;
        }
    }
    // Input below the range ends at the same floor as zero instead of reaching the logarithm of a
    // negative number.
    EXPECT_FLOAT_EQ(SettingsWindow::VolumeToDecibels(-0.5f), -80.0f);
}

// SettingsScene is no use here because it builds the display at once, while these preferences have
// to be written first. The folder comes before the writes so that they land in it.
TEST(SettingsWindow, StoredVolumesAreAppliedWhenTheNextSceneStarts) {
    testing_support::ScratchFolder prefs{"AISLEWISE_CONFIG_DIR"};
    engine::PlayerPrefs::SetFloat(SettingsWindow::BgmPreference, 0.1f);
    engine::PlayerPrefs::SetFloat(SettingsWindow::SfxPreference, 0.0f);
    testing_support::GameFixture game;
    testing_support::TestWorld& tw = game.world;
    UIManager& hud = *game.WithControlMode(ControlMode::PC).WithScreen().WithHud().hud;
    tw.Step();
    EXPECT_FLOAT_EQ(hud.pauseMenu->bgmSlider->Value(), 0.1f);
    float decibels = 0.0f;
    ASSERT_TRUE(engine::AudioMixer::Main().GetFloat("BGM Volume", decibels));
    EXPECT_NEAR(decibels, -20.0f, 1e-3f);
    ASSERT_TRUE(engine::AudioMixer::Main().GetFloat("SFX Volume", decibels));
    EXPECT_EQ(decibels, -80.0f);
}

TEST(SettingsWindow, HintSwitchStoresItsStateAndClicks) {
    SettingsScene scene(ControlMode::PC, true);
    InteractMessage& hint = *scene.hud->InteractMessage();
    auto& events = engine::ui::EventSystem::Current();
    scene.window->Open();
    // Taken after Open, so a sound made by opening the window would not be counted against the
    // switch.
    size_t clicks = scene.Clicks();
    ASSERT_TRUE(events.ClickByName("HintToggle"));
    // The fallback of -1 tells a stored 0 (off) from a preference that was never written.
    EXPECT_EQ(engine::PlayerPrefs::GetInt(InteractMessage::DisplayPreference, -1), 0);
    EXPECT_EQ(scene.Clicks(), clicks + 1);
    hint.Display("Hold to move this furniture around the store");
    EXPECT_FALSE(hint.IsShown()) << "switched off, the line stays hidden";

    ASSERT_TRUE(events.ClickByName("HintToggle"));
    EXPECT_EQ(engine::PlayerPrefs::GetInt(InteractMessage::DisplayPreference, -1), 1);
    hint.Display("Hold to move this furniture around the store");
    EXPECT_TRUE(hint.IsShown());
}

TEST(SettingsWindow, PauseKeyOpensAndClosesAndLeavesThePointerToThePlayersState) {
    struct Case {
        const char* name;
        PlayerState stateWhileOpen;
        bool lockedAfterClose;
    } cases[] = {
        {"Free", PlayerState::Free, true},
        // Picking a box up behind the window must not lock the pointer away from it.
        {"Holding", PlayerState::Holding, true},
        // The price panel behind it needs the pointer once the window is gone.
        {"Busy", PlayerState::Busy, false},
    };
    for (const Case& c : cases) {
        SettingsScene scene;
        auto* player = engine::GameObject::Create("Player")->AddComponent<PlayerController>();
        // The key is released in the second frame so that the later keyDown is a fresh press and
        // not a key still held.
        hud_fixture::ScriptInput(scene.tw, R"({"frame": 1, "type": "keyDown", "key": "Escape"},
                                              {"frame": 2, "type": "keyUp", "key": "Escape"})");
        scene.tw.RunFrames(2);
        ASSERT_TRUE(scene.window->IsOpen()) << c.name;
        EXPECT_FALSE(IsShown(scene.hud->crosshair.Get())) << c.name;
        EXPECT_TRUE(engine::Cursor::visible) << c.name;
        EXPECT_EQ(engine::Cursor::lockState, engine::CursorLockMode::None) << c.name;

        // The state changes while the window is open. Crosshair and cursor must ignore it for now;
        // the new state only takes effect when the window closes.
        player->StateManager().PushState(c.stateWhileOpen);
        EXPECT_FALSE(IsShown(scene.hud->crosshair.Get())) << c.name;
        EXPECT_EQ(engine::Cursor::lockState, engine::CursorLockMode::None) << c.name;

        hud_fixture::ScriptInput(scene.tw, R"({"frame": 1, "type": "keyDown", "key": "Escape"})");
        scene.tw.Step();
        EXPECT_FALSE(scene.window->IsOpen()) << c.name;
        // One flag drives three results: a shown crosshair goes with a locked, invisible cursor,
        // and a hidden one with a free, visible cursor.
        EXPECT_EQ(IsShown(scene.hud->crosshair.Get()), c.lockedAfterClose) << c.name;
        EXPECT_EQ(engine::Cursor::lockState == engine::CursorLockMode::Locked, c.lockedAfterClose) << c.name;
        EXPECT_EQ(engine::Cursor::visible, !c.lockedAfterClose) << c.name;
    }
}

TEST(SettingsWindow, ClicksOnThePanelStayAndAClickOnTheBackdropClosesWithOneSound) {
    SettingsScene scene(ControlMode::PC, true);
    scene.window->Open();
    ASSERT_EQ(engine::Cursor::lockState, engine::CursorLockMode::None);
    // Remembered rather than assumed, so the check below asks only whether the click flipped the
    // switch.
    const bool hintWasOn = scene.window->interactMessageToggle->IsOn();

    scene.ClickAt(scene.CentreOf("MainPanel"));
    EXPECT_TRUE(scene.window->IsOpen()) << "a click on the panel itself";
    scene.ClickAt(scene.CentreOf("HintToggle"));
    EXPECT_TRUE(scene.window->IsOpen()) << "a click on a control";
    EXPECT_NE(scene.window->interactMessageToggle->IsOn(), hintWasOn) << "the control took the click";

    // Read after the switch was clicked, so only the sound of the closing click is left to count.
    const size_t clicks = scene.Clicks();
    // This point lies outside MainPanel, on the backdrop that surrounds it.
    scene.ClickAt({60, 60});
    EXPECT_FALSE(scene.window->IsOpen());
    EXPECT_EQ(scene.Clicks(), clicks + 1);
    EXPECT_TRUE(IsShown(scene.hud->crosshair.Get()));
    EXPECT_EQ(engine::Cursor::lockState, engine::CursorLockMode::Locked);
}

TEST(SettingsWindow, CloseButtonClosesAndThePrivacyButtonOpensThePolicy) {
    SettingsScene scene;
    // The record of opened links is static and outlives a scene, so it is emptied before the exact
    // count below.
    engine::LinkOpener::ClearOpened();
    scene.window->Open();
    auto& events = engine::ui::EventSystem::Current();
    ASSERT_TRUE(events.ClickByName("PrivacyButton"));
    ASSERT_EQ(engine::LinkOpener::Opened().size(), 1u);
    EXPECT_EQ(engine::LinkOpener::Opened()[0], SettingsPanel::PrivacyPolicyUrl);
    EXPECT_TRUE(scene.window->IsOpen());
    ASSERT_TRUE(events.ClickByName("CloseButton"));
    EXPECT_FALSE(scene.window->IsOpen());
}

TEST(SettingsWindow, BackToTheMenuLoadsSceneZeroWithoutSaving) {
    testing_support::ScratchFolder saves;
    // The marker object exists only in this scene, so finding it proves that scene 0 was loaded.
    engine::World::RegisterScene(0, "Menu Stand-in", [](engine::Scene&) { engine::GameObject::Create("MenuMarker"); });
    SettingsScene scene;
    // With a data manager present a save would be possible, which gives the empty folder at the
    // end its meaning.
    engine::GameObject::Create("DataManager")->AddComponent<DataManager>();
    scene.tw.Step();
    scene.window->Open();
    ASSERT_TRUE(engine::ui::EventSystem::Current().ClickByName("MainMenuButton"));
    // Loading may take several frames, so the test waits for the marker with a limit instead of
    // stepping a fixed number of times.
    ASSERT_TRUE(scene.tw.RunUntil([] { return FindAny("MenuMarker") != nullptr; }, 1.0f));
    EXPECT_EQ(FindAny(SettingsPanel::RootName), nullptr) << "the store scene is gone";
    EXPECT_TRUE(saves.Files().empty()) << "nothing was saved";
}

TEST(SettingsWindow, WorksWithoutDisplayAudioOrReferences) {
    testing_support::ScratchFolder prefs{"AISLEWISE_CONFIG_DIR"};
    testing_support::TestWorld tw;
    // A lone component with no panel, sliders, display or audio manager. Opening and closing must
    // still work and log no error.
    auto* window = engine::GameObject::Create("BareWindow")->AddComponent<SettingsWindow>();
    tw.Step();
    EXPECT_FALSE(window->IsOpen());
    window->Open();
    EXPECT_TRUE(window->IsOpen());
    engine::ui::PointerEventData click;
    window->OnPointerClick(click);
    EXPECT_FALSE(window->IsOpen()) << "without a panel every click is outside it";
    EXPECT_EQ(tw.Log().Count(engine::LogLevel::Error), 0u);
}

} // namespace
