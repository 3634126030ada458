/*
 * Pins down when an on-screen button and a key prompt click while tapped, held, dragged away from
 * or hidden. The tests step a world in fixed frames and record clicks through an OnClick listener,
 * as frame numbers where timing matters and as a plain count elsewhere. Buttons are driven by
 * direct pointer calls or through the event system, prompts by scripted keys. Both repeat after
 * half a second and then at intervals that shrink by 0.05 s, but a button's tap clicks on release
 * while a prompt clicks on the press itself.
 */
#include "tests/game_player/HudFixture.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/player/ActionButton.h"
#include "game/player/ActionPrompt.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <vector>

using namespace Quillmarsh::Aislewise;

namespace {

// Exactly representable, so frame times add up without drift and each interval lands within one frame.
constexpr float Dt = 1.0f / 64.0f;

/// The seconds between consecutive clicks, the first measured from the press.
std::vector<float> Gaps(const std::vector<int>& clickFrames) {
    // Clicks on frames 32 and 61 give 0.5 and 29/64, about 0.453 seconds.
    std::vector<float> gaps;
    int last = 0;
    for (int frame : clickFrames) {
        gaps.push_back(static_cast<float>(frame - last) * Dt);
        last = frame;
    }
    return gaps;
}

// Empty gaps mean that holding never repeats, and the test then expects the one click on release.
struct RepeatCase {
    const char* name;
    bool allowHold;
    float holdSeconds;
    /// Seconds from the press (or the previous click) to each click while held.
    std::vector<float> gaps;
};

// In the 1.2 s case the repeats fall near 0.5 and 0.95 s, and a third would need about 1.35 s. In
// the 3 s case the eleven gaps, rounded up to whole frames, take about 190 of the 192 frames, so a
// twelfth does not fit.
const RepeatCase RepeatCases[] = {
    {"NoHoldClicksOnlyOnRelease", false, 3.0f, {}},
    {"HoldRepeatsAtHalfASecondThenFaster", true, 1.2f, {0.5f, 0.45f}},
    {"IntervalShrinksToItsFloor", true, 3.0f, {0.5f, 0.45f, 0.4f, 0.35f, 0.3f, 0.25f, 0.2f, 0.15f, 0.1f, 0.1f, 0.1f}},
};

TEST(ActionButton, RepeatTimingsWhileHeld) {
    for (const RepeatCase& c : RepeatCases) {
        testing_support::TestWorld tw;
        auto* button = engine::GameObject::Create("Button")->AddComponent<ActionButton>();
        button->allowHold = c.allowHold;
        tw.Step(Dt);
        // Declared outside the loop because the listener captures it by reference. The loop raises
        // it before each step, so a click is recorded under the frame that is running.
        int frame = 0;
        std::vector<int> clicks;
        button->OnClick().AddListener([&] { clicks.push_back(frame); });

        engine::ui::PointerEventData pointer;
        button->OnPointerDown(pointer);
        // The division is cut to whole frames: 1.2 s becomes 76 frames and 3 s becomes 192.
        const int holdFrames = static_cast<int>(c.holdSeconds / Dt);
        for (frame = 1; frame <= holdFrames; ++frame)
            tw.Step(Dt);
        const std::vector<float> gaps = Gaps(clicks);
        // The loop below indexes both lists, so a different number of clicks has to stop the test
        // first.
        ASSERT_EQ(gaps.size(), c.gaps.size()) << c.name;
        for (size_t i = 0; i < gaps.size(); ++i) {
            // A click may come up to one frame late but never early; the small allowance covers
            // float rounding.
            EXPECT_GE(gaps[i], c.gaps[i] - 1e-4f) << c.name << " click " << i;
            EXPECT_LE(gaps[i], c.gaps[i] + Dt) << c.name << " click " << i;
        }
        // A tap clicks on release; a release after a repeat does not click again.
        const size_t held = clicks.size();
        button->OnPointerUp(pointer);
        EXPECT_EQ(clicks.size(), held + (c.gaps.empty() ? 1 : 0)) << c.name;
        EXPECT_FALSE(button->IsHolding()) << c.name;
    }
}

TEST(ActionButton, DraggingOffTheButtonCancelsTheClick) {
    testing_support::TestWorld tw;
    engine::Screen::width = 1280;
    engine::Screen::height = 720;
    engine::GameObject* canvasObject = engine::GameObject::Create("Canvas");
    canvasObject->AddComponent<engine::ui::RectTransform>();
    canvasObject->AddComponent<engine::ui::Canvas>()->referenceResolution = {0, 0};
    engine::GameObject* go = engine::GameObject::Create("Place", &canvasObject->GetTransform());
    go->AddComponent<engine::ui::RectTransform>()->Place({0, 0}, {100, 100}, {200, 100});
    go->AddComponent<engine::ui::Image>();
    auto* button = go->AddComponent<ActionButton>();
    int clicks = 0;
    button->OnClick().AddListener([&] { ++clicks; });
    tw.Step(Dt);

    using Sample = engine::ui::EventSystem::PointerSample;
    auto& events = engine::ui::EventSystem::Current();
    const int mouse = engine::ui::EventSystem::MousePointer;
    // The three flags go from true, true, false on the press to false, true, false while held and
    // false, false, true on release. The point (150, 150) lies on the button and (700, 500) lies
    // off it.
    events.Process({Sample{mouse, {150, 150}, true, true, false, {}}});
    EXPECT_TRUE(button->IsHolding());
    events.Process({Sample{mouse, {700, 500}, false, true, false, {}}});
    events.Process({Sample{mouse, {700, 500}, false, false, true, {}}});
    EXPECT_EQ(clicks, 0);
    // The same press released over the button clicks.
    events.Process({Sample{mouse, {150, 150}, true, true, false, {}}});
    events.Process({Sample{mouse, {150, 150}, false, false, true, {}}});
    EXPECT_EQ(clicks, 1);
}

TEST(ActionButton, HidingDuringAHoldStopsRepeatsAndShowingStartsAfresh) {
    testing_support::TestWorld tw;
    auto* button = engine::GameObject::Create("Button")->AddComponent<ActionButton>();
    button->allowHold = true;
    tw.Step(Dt);
    int clicks = 0;
    button->OnClick().AddListener([&] { ++clicks; });
    engine::ui::PointerEventData pointer;
    button->OnPointerDown(pointer);
    tw.RunFor(1.0f, Dt); // two repeats: the interval is down to 0.4 s
    ASSERT_EQ(clicks, 2);
    // Hidden in mid-hold without a pointer release, so hiding itself has to end the hold.
    button->SetActive(false);
    // A hold still running at 0.4 s would click during this second.
    tw.RunFor(1.0f, Dt);
    EXPECT_EQ(clicks, 2);
    button->SetActive(true);
    // The shortened interval is reset as soon as the button is shown, before any new press.
    EXPECT_FLOAT_EQ(button->CurrentHoldInterval(), 0.5f);
    button->OnPointerDown(pointer);
    tw.RunFor(0.45f, Dt);
    EXPECT_EQ(clicks, 2); // the full half second again, not the 0.4 s the old hold had reached
    // Brings the new hold to about 0.55 s, past its first repeat but well before a second near
    // 0.95 s.
    tw.RunFor(0.1f, Dt);
    EXPECT_EQ(clicks, 3);
}

TEST(ActionPrompt, KeyClicksOnPressThenRepeatsOnTheSameSchedule) {
    // The gaps start with 0 because a prompt clicks on the press frame, from which the times are
    // measured.
    struct Case {
        const char* name;
        bool allowHold;
        float holdSeconds;
        std::vector<float> gaps;
    } cases[] = {
        {"NoHoldClicksOncePerPress", false, 1.2f, {0.0f}},
        // The press frame counts toward the first repeat, so it comes one frame short of half a second.
        {"HoldRepeats", true, 1.2f, {0.0f, 0.5f - Dt, 0.45f}},
    };
    for (const Case& c : cases) {
        testing_support::TestWorld tw;
        auto* prompt = engine::GameObject::Create("Prompt")->AddComponent<ActionPrompt>();
        prompt->allowHold = c.allowHold;
        const int holdFrames = static_cast<int>(c.holdSeconds / Dt);
        // The doubled braces come out of fmt as single ones. The key goes down on frame 1 and up
        // holdFrames later, which is frame 77 for a hold of 76 frames. The prompt is given no key,
        // so K has to be its default.
        hud_fixture::ScriptInput(tw, fmt::format(R"({{"frame": 1, "type": "keyDown", "key": "K"}},
                                                    {{"frame": {}, "type": "keyUp", "key": "K"}})",
                                                 1 + holdFrames));
        int frame = 0;
        std::vector<int> clicks;
        prompt->OnClick().AddListener([&] { clicks.push_back(frame); });
        // Runs 39 frames past the key's release. The next repeat would be due about 26 frames
        // after the second, so a hold that outlived the key would show up as an extra click.
        for (frame = 1; frame <= holdFrames + 40; ++frame)
            tw.Step(Dt);
        // Frame 1 is the press: measure from there.
        for (int& f : clicks)
            --f;
        const std::vector<float> gaps = Gaps(clicks);
        ASSERT_EQ(gaps.size(), c.gaps.size()) << c.name;
        for (size_t i = 0; i < gaps.size(); ++i) {
            EXPECT_GE(gaps[i], c.gaps[i] - 1e-4f) << c.name << " click " << i;
            EXPECT_LE(gaps[i], c.gaps[i] + Dt) << c.name << " click " << i;
        }
        EXPECT_FALSE(prompt->IsHolding()) << c.name;
    }
}

TEST(ActionPrompt, HiddenPromptIgnoresItsKeyAndReturnIsAllowedWithoutAStoreManager) {
    testing_support::TestWorld tw;
    auto* prompt = engine::GameObject::Create("Prompt")->AddComponent<ActionPrompt>();
    prompt->actionType = ActionType::Return;
    prompt->key = engine::KeyCode::Q;
    int clicks = 0;
    prompt->OnClick().AddListener([&] { ++clicks; });
    prompt->SetActive(false);
    // The release on frame 2 makes frame 3 a new press instead of a key still held from the time
    // the prompt was hidden.
    hud_fixture::ScriptInput(tw, R"({"frame": 1, "type": "keyDown", "key": "Q"},
                                    {"frame": 2, "type": "keyUp", "key": "Q"},
                                    {"frame": 3, "type": "keyDown", "key": "Q"})");
    // Uses up the press and the release while the prompt is hidden.
    tw.RunFrames(2, Dt);
    EXPECT_EQ(clicks, 0);
    prompt->SetActive(true);
    EXPECT_TRUE(prompt->CanExecuteAction());
    // Frame 3, the first press to reach the visible prompt.
    tw.Step(Dt);
    EXPECT_EQ(clicks, 1);
}

} // namespace
