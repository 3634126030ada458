/*
 * Sends pointer samples and scripted input through the event system and checks which object hears
 * them: the topmost widget that catches the pointer is found first, then the event goes to the
 * nearest handler at or above it. Most tests start from the same panel, button and label, with
 * listeners that count clicks or a component that logs event names in order. The later tests cover
 * sorting between canvases, hits through a camera and the locked cursor. The event system and the
 * cursor state are reached globally, so a test that changes the lock has to restore it.
 */
#include "tests/support/TestWorld.h"
#include "tests/ui/UiFixture.h"

#include "engine/core/World.h"
#include "engine/input/Cursor.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/render/Camera.h"
#include "engine/ui/CanvasGroup.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace ui_fixture;

namespace {

/// Records every pointer event it receives as "<object>.<event>".
class Recorder : public Component,
                 public IPointerDownHandler,
                 public IPointerUpHandler,
                 public IPointerClickHandler,
                 public IPointerEnterHandler,
                 public IPointerExitHandler {
public:
    // Keeps a pointer to the caller's vector, not a copy, so the vector must still exist whenever
    // an event arrives.
    explicit Recorder(std::vector<std::string>& log) : log(&log) {}
    void OnPointerDown(PointerEventData&) override { Add("Down"); }
    void OnPointerUp(PointerEventData&) override { Add("Up"); }
    void OnPointerClick(PointerEventData&) override { Add("Click"); }
    void OnPointerEnter(PointerEventData&) override { Add("Enter"); }
    void OnPointerExit(PointerEventData&) override { Add("Exit"); }

private:
    // On an object named Target a press is logged as "Target.Down". Comparing the whole vector
    // then checks order and repeats as well as presence.
    void Add(const char* what) { log->push_back(GetGameObject().Name() + "." + what); }
    std::vector<std::string>* log;
};

// The pointers refer to objects in the test's world and are of no use once that world is gone.
struct Scene {
    Canvas* canvas;
    Image* panel;
    Button* button;
    Image* label; // a passive child of the button that catches the pointer
    int clicks = 0;
};

// Needs a live test world. Positions are relative to the parent's lower-left corner, so on screen
// the panel covers (100, 100) to (500, 400), the button (150, 150) to (270, 190) and the label
// (160, 160) to (220, 180). The click points in the tests are chosen from these ranges.
Scene Build() {
    Scene s;
    s.canvas = MakeCanvas();
    s.panel = MakeImage("Panel", s.canvas->GetTransform(), {100, 100}, {400, 300});
    s.button = MakeButton("Button", s.panel->GetTransform(), {50, 50}, {120, 40});
    s.label = MakeImage("Label", s.button->GetTransform(), {10, 10}, {60, 20});
    return s;
}

TEST(PointerEvents, ClickOnPassiveChildBubblesToButton) {
    testing_support::TestWorld tw;
    Scene s = Build();
    int clicks = 0;
    s.button->onClick.AddListener([&] { ++clicks; });
    Click({175, 175}); // on the label, inside the button
    EXPECT_EQ(clicks, 1);
    Click({155, 155}); // on the button itself, beside the label
    EXPECT_EQ(clicks, 2);
    Click({300, 300}); // on the panel only
    EXPECT_EQ(clicks, 2);
}

// The cover stops the click only if it catches the pointer itself and its group blocks raycasts as
// well. Switching off either one lets the click through to the button.
TEST(PointerEvents, BlockingImageAboveStopsTheClick) {
    struct Case {
        const char* name;
        bool raycastTarget;
        bool groupBlocks;
        int expectedClicks;
    } cases[] = {
        {"BlockingImage", true, true, 0},
        {"ImageNotCatchingPointer", false, true, 1},
        {"GroupLettingPointerThrough", true, false, 1},
    };
    for (const Case& c : cases) {
        // A fresh world for each case, so that the cover of the previous case is not still lying
        // over the button.
        testing_support::TestWorld tw;
        Scene s = Build();
        int clicks = 0;
        s.button->onClick.AddListener([&] { ++clicks; });
        // Drawn after the panel's children, so above the button.
        Image* cover = MakeImage("Cover", s.canvas->GetTransform(), {0, 0}, {1280, 720});
        cover->raycastTarget = c.raycastTarget;
        cover->GetGameObject().AddComponent<CanvasGroup>()->blocksRaycasts = c.groupBlocks;
        Click({175, 175});
        EXPECT_EQ(clicks, c.expectedClicks) << c.name;
        // True in every case: when the cover lets the pointer through, the label below is found at
        // the same point.
        EXPECT_EQ(EventSystem::Current().IsScreenPointOverWidget({175, 175}), true) << c.name;
    }
}

TEST(PointerEvents, NonInteractableButtonSwallowsTheClick) {
    testing_support::TestWorld tw;
    Scene s = Build();
    std::vector<std::string> log;
    // The recorder sits on an ancestor of the button, where an event would arrive if it bubbled
    // past the disabled button.
    s.panel->GetGameObject().AddComponent<Recorder>(log);
    int clicks = 0;
    s.button->onClick.AddListener([&] { ++clicks; });
    // The flag is set on the panel's group but also disables the button below it in the tree.
    s.panel->GetGameObject().AddComponent<CanvasGroup>()->interactable = false;
    Click({175, 175});
    EXPECT_EQ(clicks, 0);
    // The button is still the nearest handler, so the panel behind it hears no press or click.
    EXPECT_EQ(std::count(log.begin(), log.end(), "Panel.Click"), 0);
    // Pressing from code is refused as well, and the return value tells the caller so.
    EXPECT_FALSE(s.button->Press());
}

TEST(PointerEvents, DeliversDownUpClickEnterExitInOrder) {
    testing_support::TestWorld tw;
    Scene s = Build();
    std::vector<std::string> log;
    Image* target = MakeImage("Target", s.canvas->GetTransform(), {600, 100}, {100, 100});
    target->GetGameObject().AddComponent<Recorder>(log);
    auto& events = EventSystem::Current();
    // Brings the pointer over the target before the press, so that Enter is logged ahead of Down.
    events.Process({Hold({650, 150})});
    events.Process({Press({650, 150})});
    // The release is 5 pixels from the press but still on the target, so it counts as a click.
    events.Process({Release({655, 150})});
    EXPECT_EQ(log, (std::vector<std::string>{"Target.Enter", "Target.Down", "Target.Up", "Target.Click"}));

    // Pressed, dragged off and released elsewhere: up goes to the pressed object, no click.
    log.clear();
    events.Process({Press({650, 150})});
    events.Process({Hold({900, 150})});
    events.Process({Release({900, 150})});
    // No Enter appears because the pointer was already over the target when the log was cleared.
    // Exit is logged as the pointer leaves, before the release sends Up back to the pressed
    // object.
    EXPECT_EQ(log, (std::vector<std::string>{"Target.Down", "Target.Exit", "Target.Up"}));
}

TEST(PointerEvents, HigherSortingOrderIsHitFirst) {
    testing_support::TestWorld tw;
    // The names do not decide the order: "Back" has sorting order 5 and is hit before "Front" with
    // order 1, although "Front" is created later.
    Canvas* back = MakeCanvas("Back", 5);
    Canvas* front = MakeCanvas("Front", 1);
    Button* a = MakeButton("A", back->GetTransform(), {0, 0}, {200, 200});
    Button* b = MakeButton("B", front->GetTransform(), {0, 0}, {200, 200});
    int aClicks = 0, bClicks = 0;
    a->onClick.AddListener([&] { ++aClicks; });
    b->onClick.AddListener([&] { ++bClicks; });
    Click({50, 50});
    EXPECT_EQ(aClicks, 1);
    EXPECT_EQ(bClicks, 0);
    // An inactive widget catches nothing.
    a->GetGameObject().SetActive(false);
    Click({50, 50});
    // With the upper button inactive, the same point falls through to the canvas below.
    EXPECT_EQ(bClicks, 1);
}

TEST(PointerEvents, ScriptedInputClicksWidgetsAndWorldClicksAreTold) {
    testing_support::TestWorld tw;
    Scene s = Build();
    int clicks = 0;
    s.button->onClick.AddListener([&] { ++clicks; });
    // Each world step plays one script frame. Frame 1 hovers over the label, frames 2 and 3 make a
    // click there, and frame 4 moves off the panel. Frame 5 clicks the button by its object name,
    // which works although the pointer is elsewhere.
    auto script = ScriptedInputSource::Parse(R"([
        {"frame": 1, "type": "mouseMove", "x": 175, "y": 175},
        {"frame": 2, "type": "mouseDown"},
        {"frame": 3, "type": "mouseUp"},
        {"frame": 4, "type": "mouseMove", "x": 900, "y": 600},
        {"frame": 5, "type": "click", "object": "Button"}
    ])");
    ASSERT_TRUE(script) << script.Error();
    tw.World().System<InputSystem>().SetSource(std::move(script).Value());
    tw.Step();
    // The label has no handler of its own. The button above it in the tree makes the spot
    // interactive.
    EXPECT_TRUE(EventSystem::Current().IsPointerOverInteractiveWidget());
    tw.Step();
    tw.Step();
    EXPECT_EQ(clicks, 1);
    tw.Step();
    EXPECT_FALSE(EventSystem::Current().IsPointerOverInteractiveWidget());
    tw.Step();
    EXPECT_EQ(clicks, 2);
    // An unknown name has to be reported as false, so that the caller can tell that no widget took
    // the click.
    EXPECT_FALSE(Input::WidgetClickHandler()("NoSuchWidget"));
}

TEST(PointerEvents, WorldSpaceCanvasIsHitThroughTheCamera) {
    testing_support::TestWorld tw;
    Camera* camera = MakeCamera({0, 0, -3});
    // A monitor turned a little toward the player, 2 x 1 world units.
    Canvas* canvas = MakeWorldCanvas("Monitor", {200, 100}, {0, 20, 0});
    GameObject* monitor = &canvas->GetGameObject();
    Image* face = MakeImage("Checkout", monitor->GetTransform(), {0, 0}, {60, 40}, {0.5f, 0.5f});
    Button* button = face->GetGameObject().AddComponent<Button>();
    int clicks = 0;
    button->onClick.AddListener([&] { ++clicks; });

    // Canvas points are measured from the canvas centre here, so (25, 15) lies inside the 60 x 40
    // face and (-60, 0) beside it. Projecting them through the camera gives the right pixels in
    // spite of the 20 degree turn.
    Vector3 centre = camera->WorldToScreenPoint(canvas->CanvasToWorld({25, 15}));
    Vector3 outside = camera->WorldToScreenPoint(canvas->CanvasToWorld({-60, 0}));
    Click(Vector2(centre));
    Click(Vector2(outside));
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(EventSystem::Current().IsScreenPointOverWidget(Vector2(centre)));
    // Behind the camera nothing is hit.
    camera->GetTransform().SetEulerAngles({0, 180, 0});
    // The same pixel is asked about again. Only the camera has turned, so the answer must come
    // from its current pose and not from an earlier hit.
    EXPECT_FALSE(EventSystem::Current().IsScreenPointOverWidget(Vector2(centre)));
}

TEST(PointerEvents, LockedCursorPointsAtScreenCentre) {
    testing_support::TestWorld tw;
    Scene s = Build();
    // Covers (630, 350) to (650, 370), which includes the screen centre at (640, 360).
    Image* crosshair = MakeImage("Crosshair", s.canvas->GetTransform(), {630, 350}, {20, 20});
    Cursor::lockState = CursorLockMode::Locked;
    // No pointer sample is sent: locking alone puts the pointer at the centre. A plain image
    // without a handler is enough to make this true while it catches the pointer.
    EXPECT_TRUE(EventSystem::Current().IsPointerOverInteractiveWidget());
    // The crosshair must not catch the pointer, or every world click would land on it.
    crosshair->raycastTarget = false;
    EXPECT_FALSE(EventSystem::Current().IsPointerOverInteractiveWidget());
    // The lock state is static and outlives the test world, so leaving it locked would pin the
    // pointer to the centre in later tests.
    Cursor::lockState = CursorLockMode::None;
}

} // namespace
