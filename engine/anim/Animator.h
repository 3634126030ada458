#pragma once
#include "engine/anim/AnimatorController.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"

#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Runs an `AnimatorController` on a scene object: one layer (layer 0), advanced on scaled time by the
/// animation system in the animation phase of every frame, visible or not.
///
/// Per update: first the transitions whose conditions hold (any-state ones first, then the current
/// state's, in order) — at most one, and it consumes the triggers it tests; then the clip advances by
/// the frame time. Events whose time is crossed fire once each, in order, however far the frame jumps
/// (a looping state fires them again each loop). At each exit point reached, an exit-time transition
/// whose conditions hold is taken and the rest of the frame time carries into the next state. A trigger
/// stays set until a transition takes it or it is reset.
class Animator : public Component {
public:
    using ControllerPtr = std::shared_ptr<const AnimatorController>;

    explicit Animator(ControllerPtr controller = nullptr);

    /// Starts over in the controller's default state with default parameter values.
    void SetController(ControllerPtr controller);
    const ControllerPtr& Controller() const { return controller; }

    void SetBool(std::string_view parameter, bool value);
    /// For a trigger: whether it is set.
    bool GetBool(std::string_view parameter) const;
    void SetTrigger(std::string_view parameter);
    void ResetTrigger(std::string_view parameter);

    /// "" without a controller, or for a layer other than 0.
    std::string_view CurrentStateName(int layer = 0) const;
    bool IsInState(std::string_view state) const { return CurrentStateName() == state; }
    /// nullptr without a controller.
    const AnimatorState* CurrentState() const;
    /// Seconds into the current play of the state's clip.
    float StateTime() const { return stateTime; }
    /// Completed plays of the current state plus the fraction of the current one.
    float NormalizedTime() const;

    /// The state left by the last transition, for blending poses; nullptr when none.
    const AnimatorState* PreviousState() const;
    /// 0 right after a transition with a duration, 1 once it has passed (and always without one).
    float TransitionProgress() const;

    /// Every animation event, by name, after the handlers of the object's `AnimationEventReceiver`s.
    Event<std::string_view> OnAnimationEvent;

    /// One animator update of `deltaTime` seconds; the animation system calls it.
    void Advance(float deltaTime);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    int Parameter(std::string_view name, AnimatorParameterType type) const;
    bool Holds(const AnimatorTransition& transition) const;
    void Take(const AnimatorTransition& transition);
    const AnimatorTransition* ConditionTransition() const;
    const AnimatorTransition* ExitTransition(float length, bool holdingAtEnd) const;
    /// False when the animator was destroyed or reset by a handler.
    bool FireEvents(const AnimatorState& state, float from, float to, bool includeStart);

    ControllerPtr controller;
    std::vector<bool> values;
    int current = -1;
    int previous = -1;
    float stateTime = 0.0f;
    int loops = 0;
    bool freshEntry = true;
    float blendDuration = 0.0f;
    float blendElapsed = 0.0f;
    uint64_t generation = 0;
    mutable std::set<std::string, std::less<>> warned;
};

} // namespace engine
