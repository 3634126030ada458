/*
 * Presses, drags and releases on-screen controls and checks the named axes and buttons that game
 * code reads through Input, then checks how an ad placeholder covers the screen. Two routes are
 * used: samples handed straight to the event system take effect at once, while scripted input
 * advances by one frame for each world step. The order of steps matters, since look input is
 * cleared after a frame and a held button reaches Input one step after the widget is pressed.
 */
#include "tests/support/TestWorld.h"
#include "tests/ui/UiFixture.h"

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/platform/LocalAdService.h"
#include "engine/ui/AdPlaceholder.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/LookArea.h"
#include "engine/ui/OnScreenButton.h"

#include <gtest/gtest.h>

using namespace ui_fixture;

namespace {

// Held is derived as the opposite of up, so a plain move passes false for both flags and still
// counts as a finger on the screen. The id has to stay the same through a gesture, because it ties
// the moves and the release to their press.
EventSystem::PointerSample Finger(int id, Vector2 p, bool down, bool up) {
    return {id, p, down, !up, up, {}};
}

TEST(OnScreenControls, JoystickFeedsMovementAxesAndRecentres) {
    testing_support::TestWorld tw;
    tw.World().System<InputSystem>();
    Canvas* canvas = MakeCanvas();
    Image* area = MakeImage("Stick", canvas->GetTransform(), {100, 100}, {200, 200}); // centre (200, 200)
    auto* stick = area->GetGameObject().AddComponent<Joystick>();
    RectTransform* knob = MakeRect("Knob", area->GetTransform(), {0.5f, 0.5f}, {0, 0}, {60, 60});
    stick->handle = knob;
    auto& events = EventSystem::Current();

    // The expected value is the pointer's offset from the centre divided by 100, half the area's
    // width, and its length is capped at 1. An offset of (300, 400) has length 500, so it becomes
    // (0.6, 0.8) and keeps its direction. An offset of (-50, -50) is shorter than 100 and is not
    // clamped.
    struct Case {
        const char* name;
        Vector2 pointer;
        Vector2 expected;
    } cases[] = {
        {"HalfRight", {250, 200}, {0.5f, 0}},
        {"FullUp", {200, 300}, {0, 1}},
        {"BeyondRangeClampsToUnitCircle", {200 + 300, 200 + 400}, {0.6f, 0.8f}},
        {"DownLeft", {150, 150}, {-0.5f, -0.5f}},
    };
    // One press at the centre serves all the cases. The stick keeps following this finger even
    // when it leaves the area, and each value comes from the current position, not from the sum of
    // moves.
    events.Process({Finger(3, {200, 200}, true, false)});
    for (const Case& c : cases) {
        events.Process({Finger(3, c.pointer, false, false)});
        EXPECT_NEAR(Input::GetAxisRaw("Horizontal"), c.expected.x, 1e-5) << c.name;
        EXPECT_NEAR(Input::GetAxisRaw("Vertical"), c.expected.y, 1e-5) << c.name;
        // The knob travels 100 units at full deflection, so it stops on the same circle as the
        // value.
        EXPECT_NEAR(knob->anchoredPosition.x, c.expected.x * 100, 1e-3) << c.name;
    }
    // The release happens away from the centre, so the zeros below come from letting go and not
    // from where the finger was.
    events.Process({Finger(3, {150, 150}, false, true)});
    EXPECT_EQ(stick->Value(), Vector2(0, 0));
    EXPECT_FLOAT_EQ(Input::GetAxisRaw("Horizontal"), 0);
    EXPECT_EQ(knob->anchoredPosition, Vector2(0, 0));
}

TEST(OnScreenControls, LookAreaFeedsDragDeltaOnlyWhileMoving) {
    testing_support::TestWorld tw;
    tw.World().System<InputSystem>();
    Canvas* canvas = MakeCanvas();
    Image* area = MakeImage("Look", canvas->GetTransform(), {640, 0}, {640, 720});
    // With zero alpha the area draws nothing visible, yet it must still catch the pointer.
    area->color.a = 0;
    auto* look = area->GetGameObject().AddComponent<LookArea>();
    look->sensitivity = 0.5f;
    auto& events = EventSystem::Current();
    // Taps on the look area still reach the world; a button on top of it does not.
    MakeButton("Jump", canvas->GetTransform(), {1180, 620}, {80, 80});
    events.Process({Finger(7, {800, 300}, true, false)});
    // The area counts as a widget under the point but not as an interactive one, which is how a
    // tap on it can still be treated as a tap on the world.
    EXPECT_TRUE(events.IsScreenPointOverWidget({800, 300}));
    EXPECT_FALSE(events.IsPointerOverInteractiveWidget());
    // The finger went down on the look area and is now over the button. The query goes by what
    // lies under the pointer now, not by where the press began.
    events.Process({Finger(7, {1220, 660}, false, false)});
    EXPECT_TRUE(events.IsPointerOverInteractiveWidget());
    events.Process({Finger(7, {1220, 660}, false, true)});
    // The first gesture also dragged across the look area. Stepping here clears what it fed in, so
    // the mouse drag below is measured alone.
    tw.Step();
    // The mouse works as well as a finger.
    events.Process({Press({800, 300})});
    events.Process({Hold({820, 290})});
    // The drag is (20, -10) pixels, and a sensitivity of 0.5 turns it into (10, -5).
    EXPECT_FLOAT_EQ(Input::GetAxisRaw("Look X"), 10);
    EXPECT_FLOAT_EQ(Input::GetAxisRaw("Look Y"), -5);
    tw.Step(); // after the frame's updates the look comes to rest
    EXPECT_FLOAT_EQ(Input::GetAxisRaw("Look X"), 0);
}

TEST(OnScreenControls, ButtonHoldsItsNamedInputWhilePressed) {
    testing_support::TestWorld tw;
    // Both events fall in frame 1 and there is no mouseUp, so the mouse stays down for the whole
    // test. The point lies inside the button, which covers x 1100 to 1220 and y 100 to 220.
    auto script = ScriptedInputSource::Parse(R"([
        {"frame": 1, "type": "mouseMove", "x": 1150, "y": 150},
        {"frame": 1, "type": "mouseDown"}
    ])");
    ASSERT_TRUE(script) << script.Error();
    // The parsed source is moved out of the result, so the check for errors has to come first.
    tw.World().System<InputSystem>().SetSource(std::move(script).Value());
    Canvas* canvas = MakeCanvas();
    Image* image = MakeImage("InteractButton", canvas->GetTransform(), {1100, 100}, {120, 120});
    auto* button = image->GetGameObject().AddComponent<OnScreenButton>();
    tw.Step(); // the press reaches the widget, which presses the named button for the next sample
    EXPECT_TRUE(button->IsHeld());
    tw.Step();
    // The down edge shows in the second step. One step later the button merely reads as held.
    EXPECT_TRUE(Input::GetButtonDown("Interact"));
    tw.Step();
    EXPECT_TRUE(Input::GetButton("Interact"));
    // Hidden while held: the input is released rather than stuck.
    image->GetGameObject().SetActive(false);
    // The widget lets go as soon as it is deactivated, but Input reports the release with the next
    // step.
    EXPECT_FALSE(button->IsHeld());
    tw.Step();
    EXPECT_TRUE(Input::GetButtonUp("Interact"));
}

TEST(AdPlaceholder, CoversTheScreenWhileAnAdShowsAndClosesOnClick) {
    testing_support::TestWorld tw;
    Canvas* canvas = MakeCanvas();
    // Fills the whole 1280 x 720 screen, so a click that gets past the placeholder is bound to be
    // counted.
    Button* underneath = MakeButton("Menu", canvas->GetTransform(), {0, 0}, {1280, 720});
    int menuClicks = 0;
    underneath->onClick.AddListener([&] { ++menuClicks; });
    GameObject* ads = GameObject::Create("Ads");
    auto* service = ads->AddComponent<LocalAdService>();
    service->loadDelaySeconds = 0.1f;
    service->showSeconds = 3.0f;
    auto* placeholder = ads->AddComponent<AdPlaceholder>();
    int closed = 0;
    service->OnClosed.Subscribe([&] { ++closed; });

    service->Load();
    // Runs past the load delay of 0.1 seconds, so the ad is ready to show.
    tw.RunFor(0.2f);
    ASSERT_TRUE(service->IsLoaded());
    ASSERT_TRUE(service->Show());
    tw.Step();
    EXPECT_TRUE(placeholder->IsShowing());
    Click({640, 360});
    EXPECT_EQ(menuClicks, 0); // the placeholder takes the click
    // The closed event fires during the click itself. The placeholder's own state is checked after
    // one more step.
    EXPECT_EQ(closed, 1);
    tw.Step();
    EXPECT_FALSE(placeholder->IsShowing());
    Click({640, 360});
    EXPECT_EQ(menuClicks, 1);

    // Left alone, it goes away by itself after the show time.
    service->Load();
    tw.RunFor(0.2f);
    service->Show();
    tw.RunFor(1.0f);
    EXPECT_TRUE(placeholder->IsShowing());
    // By now 3.5 seconds have passed since Show, beyond the 3 second limit; the check before it
    // came after 1 second. The closed count of 2 is one click and one timeout.
    tw.RunFor(2.5f);
    EXPECT_FALSE(placeholder->IsShowing());
    EXPECT_EQ(closed, 2);
}

} // namespace
