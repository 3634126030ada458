/*
 * Drives the in-game display through its public calls and through scripted input, and checks which
 * widgets show, where the cursor ends up and what gets logged. Nearly every test builds a new
 * fixture with a control mode, a screen and then the display, because the mode decides between key
 * prompts and touch buttons and whether the crosshair governs the cursor. Cursor state is static
 * and shared with the engine, so tests that depend on it set it or assert it first. Scripted
 * events take effect only as frames are stepped, so each script is followed by enough frames to
 * play it.
 */
#include "tests/game_player/HudFixture.h"

#include "content/frontend/SettingsPanel.h"
#include "content/player/HudBuilder.h"
#include "game/frontend/SettingsWindow.h"

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/OnScreenButton.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/player/ActionButton.h"
#include "game/player/ActionPrompt.h"
#include "game/player/IActionUI.h"
#include "game/player/InteractMessage.h"
#include "game/player/PlayerController.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <iterator>
#include <string>

using namespace Quillmarsh::Aislewise;
using hud_fixture::FindAny;

namespace {

// False for null as well as for an object that is inactive or has an inactive ancestor. Where only
// the object's own switch matters, the tests ask IsActiveSelf instead.
bool IsShown(const engine::Component* c) {
    return c && c->GetGameObject().IsActiveInHierarchy();
}

// The two modes are mirror images: promptsShown also gives, negated, the expected state of the
// touch buttons, the mobile flag and the interact button.
TEST(UIManager, ModeSelectionAtStart) {
    struct Case {
        const char* name;
        ControlMode mode;
        bool promptsShown;
        bool cursorLocked;
    } cases[] = {
        {"MouseAndKeyboard", ControlMode::PC, true, true},
        {"Mobile", ControlMode::Mobile, false, false},
    };
    for (const Case& c : cases) {
        testing_support::GameFixture game;
        UIManager& hud = *game.WithControlMode(c.mode).WithScreen().WithHud().hud;
        // A new display is built for each row, so this also shows that Instance follows the
        // current one and doesn't keep the display of the previous row.
        ASSERT_EQ(UIManager::Instance(), &hud) << c.name;
        EXPECT_EQ(hud.IsMobileControl(), !c.promptsShown) << c.name;
        EXPECT_EQ(hud.actionPromptsParent->GetGameObject().IsActiveSelf(), c.promptsShown) << c.name;
        EXPECT_EQ(hud.actionButtonsParent->GetGameObject().IsActiveSelf(), !c.promptsShown) << c.name;
        if (c.promptsShown) {
            EXPECT_FLOAT_EQ(hud.actionPromptsParent->anchoredPosition.x, 0.0f) << c.name;
        }

        // One control per action type, of the mode's kind, every one hidden.
        ASSERT_EQ(hud.ActionUIs().size(), static_cast<size_t>(ActionTypeCount)) << c.name;
        // The list holds controls through their interface. The cast to ActionPrompt gives a live
        // handle only for a key prompt, which tells the two kinds apart.
        for (const auto& control : hud.ActionUIs()) {
            const bool isPrompt = control.As<ActionPrompt>().IsAlive();
            EXPECT_EQ(isPrompt, c.promptsShown) << c.name;
            EXPECT_FALSE(control.As<engine::Component>()->GetGameObject().IsActiveSelf()) << c.name;
        }

        // Asserted because the next line dereferences it.
        ASSERT_TRUE(hud.InteractMessage()) << c.name;
        EXPECT_EQ(hud.InteractMessage()->ControlMode(), c.mode) << c.name;
        EXPECT_TRUE(IsShown(hud.crosshair.Get())) << c.name;
        EXPECT_FALSE(hud.crosshair->raycastTarget) << c.name; // a click at the centre reaches the world
        EXPECT_FALSE(IsShown(hud.interactButton.Get())) << c.name;
        EXPECT_FALSE(IsShown(hud.holdProgressImage.Get())) << c.name;
        EXPECT_FALSE(FindAny("DeliveryTimer")->IsActiveSelf()) << c.name;
        EXPECT_FALSE(FindAny("BoxInfo")->IsActiveSelf()) << c.name;
        EXPECT_EQ(engine::Cursor::lockState == engine::CursorLockMode::Locked, c.cursorLocked) << c.name;
        EXPECT_EQ(engine::Cursor::visible, !c.cursorLocked) << c.name;

        // Showing the interact button works only where there is a thumb to press it.
        hud.ToggleInteractButton(true);
        EXPECT_EQ(IsShown(hud.interactButton.Get()), !c.promptsShown) << c.name;
        hud.ToggleInteractButton(false);
        EXPECT_FALSE(IsShown(hud.interactButton.Get())) << c.name;
    }
}

TEST(UIManager, CrosshairRulesTheCursorOnlyWithMouseAndKeyboard) {
    for (ControlMode m : {ControlMode::PC, ControlMode::Mobile}) {
        testing_support::GameFixture game;
        UIManager& hud = *game.WithControlMode(m).WithScreen().WithHud().hud;
        // Starts from a free, visible cursor in both modes. With mouse and keyboard, showing the
        // crosshair has to change both values; on mobile they must come through untouched, which
        // only a known start can show.
        engine::Cursor::visible = true;
        engine::Cursor::lockState = engine::CursorLockMode::None;
        hud.ToggleCrosshair(false);
        EXPECT_FALSE(IsShown(hud.crosshair.Get()));
        // The joystick follows the crosshair in both modes, even though only one of them ties the
        // cursor to it.
        EXPECT_FALSE(hud.joystick->GetGameObject().IsActiveSelf());
        EXPECT_TRUE(engine::Cursor::visible);
        EXPECT_EQ(engine::Cursor::lockState, engine::CursorLockMode::None);
        hud.ToggleCrosshair(true);
        EXPECT_TRUE(IsShown(hud.crosshair.Get()));
        EXPECT_TRUE(hud.joystick->GetGameObject().IsActiveSelf());
        const bool pc = m == ControlMode::PC;
        EXPECT_EQ(engine::Cursor::visible, !pc);
        EXPECT_EQ(engine::Cursor::lockState, pc ? engine::CursorLockMode::Locked : engine::CursorLockMode::None);
    }
}

// The limit is exclusive: 0.2 stays hidden while 0.21 shows with a fill of 0.21. Above 1 the fill
// is capped, so 1.4 shows as 1.0.
TEST(UIManager, HoldProgressShowsAboveOneFifth) {
    struct Case {
        const char* name;
        float progress;
        bool shown;
        float fill;
    } cases[] = {
        {"Zero", 0.0f, false, 0.0f}, {"AtThreshold", 0.2f, false, 0.0f},     {"JustAbove", 0.21f, true, 0.21f},
        {"Half", 0.5f, true, 0.5f},  {"BeyondFullIsFull", 1.4f, true, 1.0f}, {"BackToZeroHides", 0.0f, false, 0.0f},
    };
    // All rows run in order on one display. The last row follows a full ring, so it checks that
    // dropping to zero hides something that was visible.
    testing_support::GameFixture game;
    UIManager& hud = *game.WithScreen().WithHud().hud;
    for (const Case& c : cases) {
        hud.UpdateHoldProgress(c.progress);
        EXPECT_EQ(IsShown(hud.holdProgressImage.Get()), c.shown) << c.name;
        // The fill is compared only while the image shows; the fill in the hidden rows is a
        // placeholder.
        if (c.shown) {
            EXPECT_FLOAT_EQ(hud.holdProgressImage->fillAmount, c.fill) << c.name;
        }
    }
}

// Text is minutes and seconds, two digits each, with whole hours removed: 3661 s is 61 min 1 s, 61
// modulo 60 is 1, so it reads 01:01. In the same way 75 s is 1 min 15 s.
TEST(UIManager, DeliveryTimerTexts) {
    struct Case {
        const char* name;
        int seconds;
        const char* text;
        bool shown;
    } cases[] = {
        {"UnderAMinute", 59, "00:59", true},       {"TenMinutes", 600, "10:00", true},
        {"MinutesAndSeconds", 75, "01:15", true},  {"HoursAreDropped", 3661, "01:01", true},
        {"DoneShowsThenHides", 0, "00:00", false},
    };
    testing_support::GameFixture game;
    UIManager& hud = *game.WithScreen().WithHud().hud;
    // Looked up once, since the panel object stays the same while it is switched on and off.
    engine::GameObject* panel = FindAny("DeliveryTimer");
    for (const Case& c : cases) {
        hud.UpdateDeliveryTimer(c.seconds);
        EXPECT_EQ(hud.deliveryTimerText->text, c.text) << c.name;
        // At zero the text is still written as 00:00 but the panel goes inactive. That row stays
        // last so that it starts from a visible panel.
        EXPECT_EQ(panel->IsActiveSelf(), c.shown) << c.name;
    }
    hud.ToggleDeliveryTimer(true);
    EXPECT_TRUE(panel->IsActiveSelf());
    hud.ToggleDeliveryTimer(false);
    EXPECT_FALSE(panel->IsActiveSelf());
    // The sign is dropped before formatting, so -75 reads like 75.
    EXPECT_EQ(UIManager::FormatDeliveryTime(-75), "01:15");
}

TEST(UIManager, ToggleActionUIKeepsOnlyTheLatestHandler) {
    for (ControlMode m : {ControlMode::PC, ControlMode::Mobile}) {
        testing_support::GameFixture game;
        UIManager& hud = *game.WithControlMode(m).WithScreen().WithHud().hud;
        int first = 0, second = 0;
        // Both calls name the same action without hiding it in between, as happens when the
        // player's target changes while the prompt is up. The second handler must replace the
        // first, or one press would run both.
        hud.ToggleActionUI(ActionType::Place, true, [&] { ++first; });
        hud.ToggleActionUI(ActionType::Place, true, [&] { ++second; });
        IActionUI* place = nullptr;
        for (const auto& c : hud.ActionUIs())
            if (c->ActionType() == ActionType::Place)
                place = c.Get();
        ASSERT_TRUE(place);
        // The action interface isn't a component itself, so a dynamic_cast crosses over to the
        // component side of the same object. A failed cast gives null, which IsShown reports as
        // hidden.
        EXPECT_TRUE(IsShown(dynamic_cast<engine::Component*>(place)));
        place->OnClick().Invoke();
        EXPECT_EQ(first, 0);
        EXPECT_EQ(second, 1);
        // Hiding without an action also drops the handler.
        hud.ToggleActionUI(ActionType::Place, false, nullptr);
        EXPECT_FALSE(IsShown(dynamic_cast<engine::Component*>(place)));
        // Counting listeners is stricter than checking visibility: a hidden control with a handler
        // left on it would still run it when invoked.
        EXPECT_EQ(place->OnClick().ListenerCount(), 0u);
    }
}

TEST(UIManager, PromptReachesItsHandlerThroughTheDisplay) {
    testing_support::GameFixture game;
    testing_support::TestWorld& tw = game.world;
    UIManager& hud = *game.WithControlMode(ControlMode::PC).WithScreen().WithHud().hud;
    int thrown = 0;
    hud.ToggleActionUI(ActionType::Throw, true, [&] { ++thrown; });
    // Goes through the keyboard and not through OnClick, so the key's route to the Throw prompt is
    // tested as well as the handler.
    hud_fixture::ScriptInput(tw, R"({"frame": 1, "type": "keyDown", "key": "Q"},
                                    {"frame": 2, "type": "keyUp", "key": "Q"})");
    // The third frame comes after the release. Together with the exact count of one it shows that
    // neither releasing the key nor the idle frame fires the action again.
    tw.RunFrames(3);
    EXPECT_EQ(thrown, 1);
}

TEST(UIManager, MissingReferencesAreReportedOnceAndIgnored) {
    testing_support::TestWorld tw;
    tw.Log().Clear();
    engine::GameObject* go = engine::GameObject::Create("Bare HUD");
    // Added by hand to an empty object, so none of the widget references are set.
    auto* hud = go->AddComponent<UIManager>();
    // Three rounds call each entry point repeatedly with nothing behind it. None may crash, and a
    // chat bubble that can't be made comes back as null.
    for (int i = 0; i < 3; ++i) {
        hud->ToggleActionUI(ActionType::Price, true, [] {});
        hud->UpdateHoldProgress(0.5f);
        hud->UpdateDeliveryTimer(30);
        hud->ToggleCrosshair(true);
        hud->HideBoxInfo();
        hud->RestoreCrosshair();
        EXPECT_EQ(hud->ShowChatBubble("Too expensive!", go->GetTransform()), nullptr);
    }
    EXPECT_TRUE(tw.Log().Contains(engine::LogLevel::Error, "action control"));
    EXPECT_TRUE(tw.Log().Contains(engine::LogLevel::Error, "hold progress"));
    // By now the missing references have been met and reported. More calls that run into the same
    // ones must leave this total unchanged, or a display updated every frame would flood the log.
    const size_t errors = tw.Log().Count(engine::LogLevel::Error);
    hud->UpdateHoldProgress(0.7f);
    hud->ToggleActionUI(ActionType::Price, false, nullptr);
    EXPECT_EQ(tw.Log().Count(engine::LogLevel::Error), errors);
}

TEST(UIManager, PauseKeyWithoutASettingsWindowIsReportedAndChangesNothing) {
    testing_support::GameFixture game;
    testing_support::TestWorld& tw = game.world;
    UIManager& hud = *game.WithControlMode(ControlMode::PC).WithScreen().WithHud().hud;
    // Drops only the reference to the window; the rest of the display stays as the fixture built
    // it.
    hud.pauseMenu.Reset();
    // Two separate presses with a release between them. Only one error is expected over both, so
    // the second press must stay quiet.
    hud_fixture::ScriptInput(tw, R"({"frame": 1, "type": "keyDown", "key": "Escape"},
                                    {"frame": 2, "type": "keyUp", "key": "Escape"},
                                    {"frame": 3, "type": "keyDown", "key": "Escape"})");
    // Cleared after the set-up so that the exact count below covers the key presses alone.
    tw.Log().Clear();
    tw.RunFrames(4);
    EXPECT_EQ(tw.Log().Count(engine::LogLevel::Error), 1u);
    EXPECT_TRUE(tw.Log().Contains("settings window"));
    // With no window to show, the key must not hide the crosshair or free the cursor, since
    // nothing could be closed to bring them back.
    EXPECT_TRUE(IsShown(hud.crosshair.Get()));
    EXPECT_EQ(engine::Cursor::lockState, engine::CursorLockMode::Locked);
}

TEST(UIManager, SaveButtonsWithoutADataManagerSaveNothingAndSaySo) {
    // The display's own button only where the pointer can reach it; the settings window's in both modes.
    struct Case {
        ControlMode mode;
        const char* button;
        bool shown;
    } cases[] = {
        {ControlMode::Mobile, HudBuilder::SaveButtonName, true},
        {ControlMode::PC, HudBuilder::SaveButtonName, false},
        {ControlMode::PC, SettingsPanel::SaveButtonName, true},
        {ControlMode::Mobile, SettingsPanel::SaveButtonName, true},
    };
    for (const Case& c : cases) {
        testing_support::GameFixture game;
        testing_support::TestWorld& tw = game.world;
        UIManager& hud = *game.WithControlMode(c.mode).WithScreen().WithHud().hud;
        tw.Step();
        // The window has to be open for its own save button to be clickable. It opens in every
        // row, so the rows differ only in mode and button.
        hud.pauseMenu->Open();
        tw.Log().Clear();
        const bool clicked = engine::ui::EventSystem::Current().ClickByName(c.button);
        // ClickByName returns false for a button that can't be clicked, so the row for the
        // display's own button with mouse and keyboard expects no click and, below, no message
        // either.
        EXPECT_EQ(clicked, c.shown) << c.button;
        EXPECT_EQ(tw.Log().Contains(engine::LogLevel::Error, "nothing was saved"), c.shown) << c.button;
    }
}

TEST(UIManager, WidgetsCatchThePointerOnlyWhereThePlayerOperatesThem) {
    testing_support::GameFixture game;
    testing_support::TestWorld& tw = game.world;
    UIManager& hud = *game.WithControlMode(ControlMode::Mobile).WithScreen().WithHud().hud;
    // Action controls start hidden. Without this call the OpenButton row would find nothing under
    // the pointer.
    hud.ToggleActionUI(ActionType::Open, true, [] {});
    auto& events = engine::ui::EventSystem::Current();
    struct Case {
        const char* name;
        engine::Vector2 screenPoint;
        bool isOverWidget;
    } cases[] = {
        {"Crosshair", {640, 360}, false},  {"LookArea", {900, 400}, false},
        {"SaveButton", {1200, 680}, true}, {"InteractButtonHiddenLetsThrough", {1160, 100}, false},
        {"OpenButton", {1160, 260}, true},
    };
    std::string script;
    // Writes one mouseMove per row: the first row gets frame 1, the second frame 2, with a comma
    // before each event but the first. A new row in the table needs no other change.
    for (size_t i = 0; i < std::size(cases); ++i)
        script += fmt::format(R"({}{{"frame": {}, "type": "mouseMove", "x": {}, "y": {}}})", i ? "," : "", i + 1,
                              cases[i].screenPoint.x, cases[i].screenPoint.y);
    hud_fixture::ScriptInput(tw, script);
    for (const Case& c : cases) {
        // One step per row keeps the loop level with the script: the n-th step plays the move of
        // the n-th row. An extra step here would pair each check with the wrong point.
        tw.Step();
        EXPECT_EQ(events.IsPointerOverInteractiveWidget(), c.isOverWidget) << c.name;
    }
}

} // namespace

namespace {

// RestoreCrosshair takes no argument and works from the player's current state. Free, Holding and
// Moving get the crosshair and a locked cursor back, while Working and Busy keep the pointer free.
TEST(UIManager, ClosingAnOverlayRestoresThePointerFromThePlayersState) {
    struct Case {
        const char* name;
        PlayerState state;
        bool crosshair;
    } cases[] = {
        {"Free", PlayerState::Free, true},
        {"Holding", PlayerState::Holding, true},
        {"Moving", PlayerState::Moving, true},
        // At the checkout the pointer scans items: it must stay free after a window over it closes.
        {"Working", PlayerState::Working, false},
        {"Busy", PlayerState::Busy, false},
    };
    for (const Case& c : cases) {
        testing_support::GameFixture game;
        UIManager& hud = *game.WithControlMode(ControlMode::PC).WithScreen().WithHud().hud;
        auto* player = engine::GameObject::Create("Player")->AddComponent<PlayerController>();
        // Pushed before the crosshair is hidden, so whatever the state change does to the cursor
        // is overridden and the result comes from RestoreCrosshair alone.
        player->StateManager().PushState(c.state);
        // An overlay was open: crosshair hidden, pointer free.
        hud.ToggleCrosshair(false);
        hud.RestoreCrosshair();
        EXPECT_EQ(IsShown(hud.crosshair.Get()), c.crosshair) << c.name;
        EXPECT_EQ(engine::Cursor::lockState == engine::CursorLockMode::Locked, c.crosshair) << c.name;
        EXPECT_EQ(engine::Cursor::visible, !c.crosshair) << c.name;
    }
}

} // namespace

namespace {

TEST(UIManager, LockedPointerAimsThroughTheDisplayAtTheWorld) {
    testing_support::GameFixture game;
    testing_support::TestWorld& tw = game.world;
    UIManager& hud = *game.WithControlMode(ControlMode::PC).WithScreen().WithHud().hud;
    // Everything that can show around the crosshair while the player aims.
    for (ActionType t : {ActionType::Throw, ActionType::Open, ActionType::Place, ActionType::Take})
        hud.ToggleActionUI(t, true, [] {});
    hud.UpdateHoldProgress(0.8f);
    hud.InteractMessage()->Display("Hold to move this furniture around the store");
    // The mouse was last seen in the top corner before the cursor was locked.
    hud_fixture::ScriptInput(tw, R"({"frame": 1, "type": "mouseMove", "x": 1200, "y": 680})");
    tw.Step();
    // Asserted first because the next check is about a locked pointer; with a free one it would
    // test something else.
    ASSERT_EQ(engine::Cursor::lockState, engine::CursorLockMode::Locked);
    EXPECT_FALSE(engine::ui::EventSystem::Current().IsPointerOverInteractiveWidget());
    // The pause menu frees the pointer, and its backdrop catches it.
    hud.pauseMenu->Open();
    // Checked without another frame, so opening the window has to take effect on the pointer at
    // once.
    EXPECT_TRUE(engine::ui::EventSystem::Current().IsPointerOverInteractiveWidget());
}

} // namespace
