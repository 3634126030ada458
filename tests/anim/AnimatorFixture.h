/*
 * Supplies the animator tests with a ready-made customer controller and a component that records
 * received animation events with their frame numbers.
 */
#pragma once
#include "engine/anim/AnimationEventReceiver.h"
#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Time.h"

#include <memory>
#include <string>
#include <vector>

namespace anim_tests {

/// The shape of the customers' controller: walking, three picks with their pick event, paying.
inline std::shared_ptr<engine::AnimatorController> CustomerController() {
    auto c = std::make_shared<engine::AnimatorController>("Customer");
    c->AddBool("IsMoving").AddBool("IsPaying").AddTrigger("PickLow").AddTrigger("PickMedium").AddTrigger("PickHigh");
    c->AddState("Idle", 2.0f, true).AddState("Walk", 1.0f, true).AddState("Pay", 1.0f, true);
    // The three picks differ only in name. Each lasts one second, raises OnPick halfway, can start
    // from any state through the trigger of the same name, and falls back to Idle when its clip
    // ends.
    for (const char* pick : {"PickLow", "PickMedium", "PickHigh"}) {
        c->AddState(pick, 1.0f, false).AddEvent(pick, 0.5f, "OnPick");
        c->AddAnyStateTransition(pick, {{pick, true}});
        c->AddExitTransition(pick, "Idle");
    }
    c->AddTransition("Idle", "Walk", {{"IsMoving", true}});
    c->AddTransition("Walk", "Idle", {{"IsMoving", false}});
    c->AddAnyStateTransition("Pay", {{"IsPaying", true}});
    c->AddTransition("Pay", "Idle", {{"IsPaying", false}});
    return c;
}

/// Writes "frame:event" for every animation event the object receives by name.
class EventLog : public engine::Component, public engine::AnimationEventReceiver {
public:
    std::vector<std::string> lines;
    void HandleAnimationEvent(std::string_view name) override {
        // The frame number lets a test check when an event arrived as well as how often.
        lines.push_back(std::to_string(engine::Time::frameCount) + ":" + std::string(name));
    }
};

} // namespace anim_tests
