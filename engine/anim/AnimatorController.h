#pragma once
#include "engine/base/Result.h"
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class AnimatorParameterType { Bool, Trigger };

struct AnimatorParameter {
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Bool;
    bool defaultValue = false;
};

/// A named moment of a state's clip, in seconds from its start (0 to the clip length).
struct AnimationEvent {
    float time = 0.0f;
    std::string name;
};

struct AnimatorState {
    std::string name;
    /// Seconds of one play of the clip.
    float length = 1.0f;
    bool loop = false;
    /// What a jointed figure does in this state ("Idle", "Walk", "PickLow", ...); the name when empty.
    std::string pose;
    /// Sorted by time.
    std::vector<AnimationEvent> events;
};

/// A bool parameter must equal `value`; a trigger must be set (`value` is ignored).
struct AnimatorCondition {
    std::string parameter;
    bool value = true;
};

struct AnimatorTransition {
    /// Empty: from any state (checked before the current state's own transitions).
    std::string from;
    std::string to;
    std::vector<AnimatorCondition> conditions;
    /// Taken when the clip reaches `exitTime` (normalized, 0 to 1; 1 is the clip's end) and the
    /// conditions hold; without it the transition is taken as soon as the conditions hold.
    bool hasExitTime = false;
    float exitTime = 1.0f;
    /// Seconds over which a figure blends from the old pose; the state itself switches at once.
    float duration = 0.0f;
    /// For any-state transitions: whether it may restart the state it leads to.
    bool canTransitionToSelf = false;
};

/// The data of an animator: parameters, states with clip lengths and events, and transitions. Shared,
/// immutable once built, by every animator that uses it. Built in code with the Add methods or read
/// from JSON (see `FromJson`).
class AnimatorController {
public:
    explicit AnimatorController(std::string name = "Controller") : name(std::move(name)) {}

    AnimatorController& AddBool(std::string parameter, bool defaultValue = false);
    AnimatorController& AddTrigger(std::string parameter);
    /// The first state added is the default state unless `SetDefaultState` says otherwise.
    AnimatorController& AddState(std::string state, float length, bool loop, std::string pose = {});
    AnimatorController& AddEvent(std::string_view state, float time, std::string eventName);
    AnimatorController& AddTransition(AnimatorTransition transition);
    /// Taken as soon as every condition holds.
    AnimatorController& AddTransition(std::string from, std::string to, std::vector<AnimatorCondition> conditions);
    AnimatorController& AddAnyStateTransition(std::string to, std::vector<AnimatorCondition> conditions);
    /// Taken when the clip reaches `exitTime` (1 = its end) and the conditions, if any, hold.
    AnimatorController& AddExitTransition(std::string from, std::string to, float exitTime = 1.0f,
                                          std::vector<AnimatorCondition> conditions = {}, float duration = 0.0f);
    AnimatorController& SetDefaultState(std::string state);

    const std::string& Name() const { return name; }
    const std::vector<AnimatorParameter>& Parameters() const { return parameters; }
    const std::vector<AnimatorState>& States() const { return states; }
    const std::vector<AnimatorTransition>& Transitions() const { return transitions; }
    const std::string& DefaultState() const;
    /// -1 when unknown.
    int FindState(std::string_view state) const;
    int FindParameter(std::string_view parameter) const;

    /// Empty when the controller is consistent; otherwise every problem, one per line.
    std::string Validate() const;

    using ParseResult = Result<std::shared_ptr<const AnimatorController>>;
    /// Reads `{"name", "parameters": [{"name", "type": "bool"|"trigger", "default"}], "defaultState",
    /// "states": [{"name", "length", "loop", "pose", "events": [{"time", "name"}]}], "transitions":
    /// [{"from" ("*" or absent: any state), "to", "conditions": [{"parameter", "value"}], "exitTime",
    /// "duration", "canTransitionToSelf"}]}` and validates it.
    static ParseResult FromJson(std::string_view text);

private:
    std::string name;
    std::string defaultState;
    std::vector<AnimatorParameter> parameters;
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> transitions;
};

} // namespace engine
