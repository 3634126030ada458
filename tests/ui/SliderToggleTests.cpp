/*
 * Exercises the slider and the toggle through their setters and through pointer samples handed to
 * the current EventSystem. Each case puts up a TestWorld, then a canvas, then the widget, and
 * reads back the value or what a listener recorded in a local vector. Listeners are told during
 * the call itself, so the records are compared without stepping the world first.
 */
#include "tests/support/TestWorld.h"
#include "tests/ui/UiFixture.h"

#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"

#include <gtest/gtest.h>

#include <vector>

using namespace ui_fixture;

namespace {

// The track covers x 100 to 300 and y 100 to 120 on screen; the pointer positions in the drag test
// are worked out from these numbers.
Slider* MakeSlider(Transform& parent, float min, float max, bool whole) {
    Image* track = MakeImage("Slider", parent, {100, 100}, {200, 20});
    auto* slider = track->GetGameObject().AddComponent<Slider>();
    slider->SetMinValue(min);
    slider->SetMaxValue(max);
    slider->SetWholeNumbers(whole);
    return slider;
}

TEST(Slider, ClampsAndRoundsValues) {
    // NaN compares false with everything, so it has a row of its own: a clamp made of plain
    // comparisons could let it through.
    struct Case {
        const char* name;
        float min, max;
        bool whole;
        float set, expected;
    } cases[] = {
        {"BelowMinimum", 62, 250, true, 10, 62},         {"AboveMaximum", 62, 250, true, 900, 250},
        {"WholeRoundsHalfToEven", 0, 10, true, 2.5f, 2}, {"WholeRoundsUp", 0, 10, true, 2.6f, 3},
        {"FractionKept", 0, 1, false, 0.8f, 0.8f},       {"NotANumberGoesToMinimum", 0, 1, false, NAN, 0},
    };
    for (const Case& c : cases) {
        testing_support::TestWorld tw;
        Canvas* canvas = MakeCanvas();
        Slider* s = MakeSlider(canvas->GetTransform(), c.min, c.max, c.whole);
        s->SetValue(c.set);
        EXPECT_FLOAT_EQ(s->Value(), c.expected) << c.name;
    }
}

TEST(Slider, RaisesChangeOnlyOnRealChanges) {
    testing_support::TestWorld tw;
    Canvas* canvas = MakeCanvas();
    Slider* s = MakeSlider(canvas->GetTransform(), 0, 100, true);
    // Set before anyone listens: nothing is queued for a listener added later.
    s->SetValue(40);
    std::vector<float> seen;
    s->onValueChanged.AddListener([&](float v) { seen.push_back(v); });
    tw.Step();
    EXPECT_TRUE(seen.empty());

    s->SetValue(40);    // same value
    s->SetValue(40.2f); // rounds to the same whole number
    s->SetValue(41);    // a change
    s->SetValue(500);   // clamps to 100: a change
    s->SetValue(101);   // clamps to 100 again: none
    // The silent set moves the value to 7 without a record, so the SetValue(7) after it finds
    // nothing to change.
    s->SetValueWithoutNotify(7);
    s->SetValue(7); // already 7
    EXPECT_EQ(seen, (std::vector<float>{41, 100}));

    // Narrowing the range moves the value and says so; widening it does not.
    s->SetMaxValue(5);
    // The value was already clamped from 7 to 5 by the line above; a wider range does not bring
    // the 7 back.
    s->SetMaxValue(50);
    EXPECT_EQ(seen, (std::vector<float>{41, 100, 5}));
    EXPECT_FLOAT_EQ(s->Value(), 5);
}

TEST(Slider, PressAndDragSetTheValueAlongTheTrack) {
    testing_support::TestWorld tw;
    Canvas* canvas = MakeCanvas();
    Slider* s = MakeSlider(canvas->GetTransform(), 0, 10, true);
    RectTransform* fill = MakeRect("Fill", s->GetTransform(), {0, 0}, {0, 0}, {0, 0});
    s->fillRect = fill;
    auto& events = EventSystem::Current();
    events.Process({Press({150, 110})}); // a quarter along the 200-wide track from x 100
    EXPECT_FLOAT_EQ(s->Value(), 2);      // 2.5 rounds to even
    // (260 - 100) / 200 is 0.8 of the track, so 8 on the range 0 to 10.
    events.Process({Hold({260, 110})});
    EXPECT_FLOAT_EQ(s->Value(), 8);
    events.Process({Hold({900, 110})}); // dragging past the end clamps
    EXPECT_FLOAT_EQ(s->Value(), 10);
    events.Process({Release({900, 110})});
    EXPECT_FLOAT_EQ(fill->anchorMax.x, 1.0f);

    // A press at x 120 would mean 0.1 of the track, so 1; the value staying at 10 shows that the
    // press was ignored.
    s->interactable = false;
    events.Process({Press({120, 110})});
    events.Process({Release({120, 110})});
    EXPECT_FLOAT_EQ(s->Value(), 10);
}

TEST(Toggle, ClickFlipsAndNotifiesOnce) {
    testing_support::TestWorld tw;
    Canvas* canvas = MakeCanvas();
    Image* box = MakeImage("Toggle", canvas->GetTransform(), {10, 10}, {30, 30});
    Image* check = MakeImage("Check", box->GetTransform(), {0, 0}, {30, 30});
    // The check covers the whole box, so it is kept out of the pointer search and the click lands
    // on the box.
    check->raycastTarget = false;
    auto* toggle = box->GetGameObject().AddComponent<Toggle>();
    toggle->graphic = check;
    std::vector<bool> seen;
    toggle->onValueChanged.AddListener([&](bool on) { seen.push_back(on); });

    // The toggle starts on, so the first click turns it off.
    Click({20, 20});
    EXPECT_FALSE(toggle->IsOn());
    EXPECT_FALSE(check->IsEnabled());
    toggle->SetIsOn(false); // no change
    toggle->SetIsOnWithoutNotify(true);
    EXPECT_TRUE(check->IsEnabled());
    // The silent set left the toggle on, so this click turns it off again: two false records with
    // no true between them.
    Click({20, 20});
    EXPECT_EQ(seen, (std::vector<bool>{false, false}));
}

} // namespace
