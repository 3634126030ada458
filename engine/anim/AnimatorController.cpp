/*
 * Builds the state graph that animators run, either through chained Add calls or from JSON text.
 * The Add calls store what they are given with little checking, and Validate looks at the finished
 * graph as a whole and lists what is wrong. FromJson uses the same Add calls and hands out a
 * controller only if Validate finds nothing. Lookups go by name and return positions in the lists,
 * or -1.
 */
#include "engine/anim/AnimatorController.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cassert>
#include <cmath>
#include <set>

namespace engine {

// Names are not checked for repeats here; FindParameter would return the first of them, and
// Validate reports the rest.
AnimatorController& AnimatorController::AddBool(std::string parameter, bool defaultValue) {
    parameters.push_back({std::move(parameter), AnimatorParameterType::Bool, defaultValue});
    return *this;
}

AnimatorController& AnimatorController::AddTrigger(std::string parameter) {
    parameters.push_back({std::move(parameter), AnimatorParameterType::Trigger, false});
    return *this;
}

AnimatorController& AnimatorController::AddState(std::string state, float length, bool loop, std::string pose) {
    states.push_back({std::move(state), length, loop, std::move(pose), {}});
    return *this;
}

// The state must have been added before. For an unknown one, debug builds stop at the assert and
// builds without asserts ignore the event.
AnimatorController& AnimatorController::AddEvent(std::string_view state, float time, std::string eventName) {
    int index = FindState(state);
    assert(index >= 0 && "add the state before its events");
    if (index < 0)
        return *this;
    auto& events = states[static_cast<size_t>(index)].events;
    events.push_back({time, std::move(eventName)});
    // Animator::FireEvents walks the list front to back, so it has to be in time order; the stable
    // sort keeps events of equal time in the order they were added.
    std::stable_sort(events.begin(), events.end(), [](auto& a, auto& b) { return a.time < b.time; });
    return *this;
}

AnimatorController& AnimatorController::AddTransition(AnimatorTransition transition) {
    transitions.push_back(std::move(transition));
    return *this;
}

AnimatorController& AnimatorController::AddTransition(std::string from, std::string to,
                                                      std::vector<AnimatorCondition> conditions) {
    AnimatorTransition transition;
    transition.from = std::move(from);
    transition.to = std::move(to);
    transition.conditions = std::move(conditions);
    return AddTransition(std::move(transition));
}

AnimatorController& AnimatorController::AddAnyStateTransition(std::string to,
                                                              std::vector<AnimatorCondition> conditions) {
    // An empty source name stands for any state, which is how Animator::ConditionTransition
    // recognises it.
    return AddTransition({}, std::move(to), std::move(conditions));
}

// `exitTime` is a fraction of the clip, while `duration` is in seconds: 0.75 on a 2 s clip leaves
// at 1.5 s. Conditions may be empty, and then reaching the point is enough.
AnimatorController& AnimatorController::AddExitTransition(std::string from, std::string to, float exitTime,
                                                          std::vector<AnimatorCondition> conditions, float duration) {
    AnimatorTransition transition;
    transition.from = std::move(from);
    transition.to = std::move(to);
    transition.conditions = std::move(conditions);
    transition.hasExitTime = true;
    transition.exitTime = exitTime;
    transition.duration = duration;
    return AddTransition(std::move(transition));
}

// The name is not looked up here, so it may be set before the state is added.
AnimatorController& AnimatorController::SetDefaultState(std::string state) {
    defaultState = std::move(state);
    return *this;
}

const std::string& AnimatorController::DefaultState() const {
    // Returned by reference when there is no state to name, so it must outlive the call.
    static const std::string none;
    if (!defaultState.empty())
        return defaultState;
    return states.empty() ? none : states.front().name;
}

int AnimatorController::FindState(std::string_view state) const {
    for (size_t i = 0; i < states.size(); ++i)
        if (states[i].name == state)
            return static_cast<int>(i);
    return -1;
}

int AnimatorController::FindParameter(std::string_view parameter) const {
    for (size_t i = 0; i < parameters.size(); ++i)
        if (parameters[i].name == parameter)
            return static_cast<int>(i);
    return -1;
}

// Gathers all problems, one per line, instead of stopping at the first; an empty string means the
// controller is consistent.
std::string AnimatorController::Validate() const {
    std::string problems;
    auto problem = [&](const std::string& text) { problems += (problems.empty() ? "" : "\n") + text; };
    if (states.empty())
        problem("no states");
    // Left out when there are no states, since that has been reported already.
    if (!states.empty() && FindState(DefaultState()) < 0)
        problem("default state '" + DefaultState() + "' is unknown");
    std::set<std::string> seen;
    for (auto& p : parameters)
        if (p.name.empty() || !seen.insert(p.name).second)
            problem("parameter '" + p.name + "' is empty or repeated");
    seen.clear();
    for (auto& s : states) {
        if (s.name.empty() || !seen.insert(s.name).second)
            problem("state '" + s.name + "' is empty or repeated");
        // Written as a negated comparison so that NaN fails too; the second test rejects infinity.
        // The event, exit time and duration checks below use the same form.
        if (!(s.length > 0.0f) || !std::isfinite(s.length))
            problem("state '" + s.name + "' needs a positive length");
        for (auto& e : s.events)
            if (!(e.time >= 0.0f && e.time <= s.length))
                problem("event '" + e.name + "' of state '" + s.name + "' lies outside its clip");
    }
    for (auto& t : transitions) {
        std::string label =
            "transition '" + (t.from.empty() ? std::string("any state") : t.from) + "' -> '" + t.to + "'";
        if (!t.from.empty() && FindState(t.from) < 0)
            problem(label + ": unknown source state");
        if (FindState(t.to) < 0)
            problem(label + ": unknown target state");
        // Such a transition could never be taken: ConditionTransition skips those with an exit
        // time, and ExitTransition wants the source to be the current state's name.
        if (t.from.empty() && t.hasExitTime)
            problem(label + ": a transition from any state cannot wait for an exit time");
        // Without either, nothing would ever set it off, because ConditionTransition passes over
        // empty condition lists.
        if (t.conditions.empty() && !t.hasExitTime)
            problem(label + ": needs a condition or an exit time");
        // Zero is excluded because Advance only stops at points ahead of the clock, and a state
        // begins at 0. One is the clip's end.
        if (t.hasExitTime && !(t.exitTime > 0.0f && t.exitTime <= 1.0f))
            problem(label + ": exit time must be in (0, 1]");
        if (!(t.duration >= 0.0f))
            problem(label + ": negative duration");
        for (auto& c : t.conditions)
            if (FindParameter(c.parameter) < 0)
                problem(label + ": unknown parameter '" + c.parameter + "'");
    }
    return problems;
}

// Reports bad input through the result: syntax errors, missing keys, wrong value types and
// inconsistent graphs all come back as a Failure with a message.
AnimatorController::ParseResult AnimatorController::FromJson(std::string_view text) {
    using nlohmann::json;
    // The last argument turns parse exceptions off, so malformed text yields a discarded value
    // that the next line tests.
    json root = json::parse(text, nullptr, false);
    if (root.is_discarded() || !root.is_object())
        return Failure("animator controller: not a JSON object");
    try {
        auto controller = std::make_shared<AnimatorController>(root.value("name", std::string("Controller")));
        for (auto& p : root.value("parameters", json::array())) {
            std::string type = p.at("type").get<std::string>();
            if (type == "bool")
                controller->AddBool(p.at("name").get<std::string>(), p.value("default", false));
            else if (type == "trigger")
                controller->AddTrigger(p.at("name").get<std::string>());
            else
                return Failure("animator controller: parameter type '" + type + "' is neither bool nor trigger");
        }
        for (auto& s : root.value("states", json::array())) {
            std::string stateName = s.at("name").get<std::string>();
            controller->AddState(stateName, s.at("length").get<float>(), s.value("loop", false),
                                 s.value("pose", std::string()));
            // Events follow directly after their state, which meets AddEvent's demand that the
            // state exists.
            for (auto& e : s.value("events", json::array()))
                controller->AddEvent(stateName, e.at("time").get<float>(), e.at("name").get<std::string>());
        }
        if (root.contains("defaultState"))
            controller->SetDefaultState(root.at("defaultState").get<std::string>());
        for (auto& t : root.value("transitions", json::array())) {
            AnimatorTransition transition;
            std::string from = t.value("from", std::string("*"));
            // Both "*" and a missing "from" become the empty name that stands for any state.
            transition.from = from == "*" ? std::string() : from;
            transition.to = t.at("to").get<std::string>();
            // "value" may be left out and then means true; for triggers it makes no difference.
            for (auto& c : t.value("conditions", json::array()))
                transition.conditions.push_back({c.at("parameter").get<std::string>(), c.value("value", true)});
            // The key's presence alone makes this an exit transition, so even a 0 is kept and then
            // refused by Validate.
            if (t.contains("exitTime")) {
                transition.hasExitTime = true;
                transition.exitTime = t.at("exitTime").get<float>();
            }
            transition.duration = t.value("duration", 0.0f);
            transition.canTransitionToSelf = t.value("canTransitionToSelf", false);
            controller->AddTransition(std::move(transition));
        }
        // Stricter than Animator::SetController, which logs the same problems and carries on.
        if (std::string problems = controller->Validate(); !problems.empty())
            return Failure("animator controller '" + controller->Name() + "': " + problems);
        // Handed out as const, so holders of the result cannot alter the lists that animators
        // index into.
        return std::shared_ptr<const AnimatorController>(std::move(controller));
    } catch (const json::exception& e) {
        // Missing keys and wrong value types surface here; the message names the key.
        return Failure(std::string("animator controller: ") + e.what());
    }
}

} // namespace engine
