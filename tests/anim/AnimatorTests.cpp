/*
 * Drives animators through simulated frames and checks states, triggers, events and clip times.
 * Most tests build a world first, add an animator with a controller, set parameters and then step
 * the world, since parameters take effect only when a frame runs. Expected frames and times are
 * worked out from clip lengths and step sizes, so changing a length in the fixture's controller
 * changes them too.
 */
#include "engine/anim/AnimationSystem.h"
#include "engine/core/GameObject.h"
#include "tests/anim/AnimatorFixture.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace engine;
using namespace anim_tests;

namespace {

// The parameter is the frame step in seconds, so one scenario runs at both a fine and a coarse
// step.
class PickTimeline : public ::testing::TestWithParam<float> {};

// Trigger, pick state, the pick event once, back to Idle by the clip's end: the same story at any step.
TEST_P(PickTimeline, TriggerStateEventIdle) {
    const float dt = GetParam();
    testing_support::TestWorld w;
    GameObject* customer = GameObject::Create("Customer");
    auto* animator = customer->AddComponent<Animator>(CustomerController());
    auto* events = customer->AddComponent<EventLog>();
    w.RunFrames(3, dt);
    ASSERT_EQ(animator->CurrentStateName(), "Idle");

    animator->SetTrigger("PickLow");
    EXPECT_TRUE(animator->GetBool("PickLow"));
    const int64_t triggerFrame = Time::frameCount;
    std::vector<std::string> timeline;
    std::string lastState;
    // The loop runs well past the return to Idle, so a pick that started again would add entries
    // to the timeline and fail the comparison.
    while (Time::frameCount < triggerFrame + 200) {
        w.Step(dt);
        std::string state(animator->CurrentStateName());
        if (state != lastState)
            timeline.push_back(std::to_string(Time::frameCount - triggerFrame) + ":" + state);
        lastState = state;
        if (state == "PickLow") {
            EXPECT_FALSE(animator->GetBool("PickLow")) << "the transition consumed the trigger";
        }
    }

    // The step that takes the transition already counts toward the pick, so the event falls on the
    // first frame at or past 0.5 s: frame 30 at 1/60 s, frame 2 at 0.25 s. Subtracting 1e-3 keeps
    // a quotient a hair above 30 from rounding up to 31.
    const int eventAfter = static_cast<int>(std::ceil(0.5f / dt - 1e-3f));
    const int idleAfter = static_cast<int>(std::ceil(1.0f / dt - 1e-3f));
    EXPECT_EQ(timeline, (std::vector<std::string>{"1:PickLow", std::to_string(idleAfter) + ":Idle"}));
    EXPECT_EQ(events->lines, (std::vector<std::string>{std::to_string(triggerFrame + eventAfter) + ":OnPick"}));
    EXPECT_LT(eventAfter, idleAfter) << "the hand reaches the product before the pick ends";
}

INSTANTIATE_TEST_SUITE_P(Steps, PickTimeline, ::testing::Values(1.0f / 60.0f, 0.25f),
                         [](const auto& info) { return info.param < 0.1f ? "Frame60" : "Quarter"; });

TEST(Animator, ALongStepFiresEveryCrossedEventInOrderAndCarriesIntoTheNextState) {
    auto c = std::make_shared<AnimatorController>("Steps");
    c->AddTrigger("Go").AddState("Wait", 1.0f, true).AddState("Once", 0.3f, false).AddState("Spin", 0.4f, true);
    // These events sit on the very first and last instants of the clip, where a crossing test most
    // easily drops or repeats one.
    c->AddEvent("Once", 0.0f, "start").AddEvent("Once", 0.3f, "end");
    c->AddEvent("Spin", 0.1f, "a").AddEvent("Spin", 0.3f, "b");
    c->AddAnyStateTransition("Once", {{"Go", true}});
    c->AddExitTransition("Once", "Spin");

    testing_support::TestWorld w;
    GameObject* figure = GameObject::Create("Figure");
    auto* animator = figure->AddComponent<Animator>(c);
    std::vector<std::string> raised;
    animator->OnAnimationEvent.Subscribe([&](std::string_view name) { raised.emplace_back(name); });
    animator->SetTrigger("Go");
    w.Step(1.2f); // 0.3 s of Once, then 0.9 s of Spin: two whole loops and a quarter
    // In Spin's 0.9 s, "a" falls at 0.1, 0.5 and 0.9 and "b" at 0.3 and 0.7. The last "a" lies
    // exactly where the step ends and still fires.
    EXPECT_EQ(raised, (std::vector<std::string>{"start", "end", "a", "b", "a", "b", "a"}));
    EXPECT_EQ(animator->CurrentStateName(), "Spin");
    // State time is the position within the current loop, 0.9 - 2 * 0.4 = 0.1, while normalized
    // time keeps the finished loops: 0.9 / 0.4 = 2.25.
    EXPECT_NEAR(animator->StateTime(), 0.1f, 1e-4f);
    EXPECT_NEAR(animator->NormalizedTime(), 2.25f, 1e-3f);
}

TEST(Animator, TriggersWaitForATransitionAndParametersAreChecked) {
    testing_support::TestWorld w;
    GameObject* customer = GameObject::Create("Customer");
    auto* animator = customer->AddComponent<Animator>(CustomerController());
    animator->SetBool("IsMoving", true);
    w.Step();
    EXPECT_EQ(animator->CurrentStateName(), "Walk");

    animator->SetBool("IsPaying", true);
    w.Step();
    EXPECT_EQ(animator->CurrentStateName(), "Pay");
    // IsPaying stays true all along, so the any-state condition holds on every one of these
    // frames.
    w.RunFrames(90);
    EXPECT_EQ(animator->CurrentStateName(), "Pay") << "any-state transitions do not restart their own state";

    animator->SetTrigger("PickHigh");
    animator->ResetTrigger("PickHigh");
    animator->SetBool("IsPaying", false);
    // IsMoving must be cleared as well, or the second step would go on from Idle to Walk.
    animator->SetBool("IsMoving", false);
    w.Step();
    EXPECT_EQ(animator->CurrentStateName(), "Idle");
    w.Step();
    EXPECT_EQ(animator->CurrentStateName(), "Idle") << "a reset trigger is gone";

    // The repeated "Jump" gives one warning and setting the trigger PickLow as a bool gives the
    // other; reading "Jump" adds none.
    animator->SetTrigger("Jump");
    animator->SetTrigger("Jump");
    animator->SetBool("PickLow", true); // a trigger is not a bool
    EXPECT_FALSE(animator->GetBool("Jump"));
    EXPECT_EQ(w.Log().Count(LogLevel::Warning), 2u) << "one warning per unknown name";
    EXPECT_EQ(animator->CurrentStateName(1), "") << "only layer 0 exists";
}

TEST(Animator, OnlyActiveEnabledAnimatorsAdvanceAndDestroyingInAHandlerIsSafe) {
    testing_support::TestWorld w;
    GameObject* a = GameObject::Create("A");
    auto* animator = a->AddComponent<Animator>(CustomerController());
    auto* events = a->AddComponent<EventLog>();
    animator->SetTrigger("PickMedium");
    // The trigger is set before the animator is disabled. It must neither act during the ten
    // disabled frames nor be lost, since it starts the pick once the animator is enabled again.
    animator->SetEnabled(false);
    w.RunFrames(10);
    EXPECT_EQ(animator->CurrentStateName(), "Idle");
    animator->SetEnabled(true);
    // These frames must carry the pick past its event at 0.5 s but not to its end at 1 s.
    w.RunFrames(40);
    EXPECT_EQ(animator->CurrentStateName(), "PickMedium");
    EXPECT_EQ(events->lines.size(), 1u);

    GameObject* b = GameObject::Create("B");
    // The raw pointer can't be used once the object is destroyed, so the reference is what tells
    // whether it is still alive.
    Ref<GameObject> bRef(b);
    auto* doomed = b->AddComponent<Animator>(CustomerController());
    // The handler destroys the object whose own animator is raising the event at that moment.
    doomed->OnAnimationEvent.Subscribe([b](std::string_view) { Destroy(b); });
    doomed->SetTrigger("PickLow");
    w.RunFor(1.0f);
    EXPECT_FALSE(bRef.IsAlive());
}

} // namespace

namespace {

TEST(Animator, AnInconsistentControllerIsReportedAndNeverLeavesForAnUnknownState) {
    auto c = std::make_shared<AnimatorController>("Broken");
    c->AddTrigger("Go").AddState("Idle", 1.0f, true);
    // Neither target is ever added as a state: one transition is due as soon as the trigger is
    // set, the other whenever Idle's clip ends.
    c->AddAnyStateTransition("Missing", {{"Go", true}});
    c->AddExitTransition("Idle", "AlsoMissing");
    testing_support::TestWorld w;
    auto* animator = GameObject::Create("Figure")->AddComponent<Animator>(c);
    EXPECT_TRUE(w.Log().Contains(LogLevel::Error, "unknown target state"));
    animator->SetTrigger("Go");
    w.RunFor(2.5f, 0.25f);
    EXPECT_EQ(animator->CurrentStateName(), "Idle");
    // Reaching 2.5 shows that Idle ran on through two clip ends without being left or restarted.
    EXPECT_NEAR(animator->NormalizedTime(), 2.5f, 1e-4f);
}

} // namespace
