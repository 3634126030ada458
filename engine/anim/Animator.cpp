/*
 * Plays the states of a shared, read-only controller and keeps the playback position, parameter
 * values and blend clock per object. Advance drives it all: it takes at most one condition
 * transition, then walks the frame's time from one boundary to the next, firing events before it
 * looks at exit transitions or loops. States and parameters are held as indices into the
 * controller, so they are valid only for the controller they were looked up in. Event handlers may
 * destroy the animator or replace its controller, and the generation counter lets the running
 * update notice and stop.
 */
#include "engine/anim/Animator.h"

#include "engine/anim/AnimationEventReceiver.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// Enough for several whole states per frame even at large steps, small enough that a controller whose
// states chain without ever waiting cannot hang the frame.
constexpr int kMaxStepsPerUpdate = 64;
// Slack in seconds for comparing clip times, which are sums of float steps and seldom land exactly
// on a boundary.
constexpr float kEpsilon = 1e-6f;
// Floor for clip lengths, so that a zero length neither divides by zero in NormalizedTime nor
// yields a loop that uses up no time.
constexpr float kMinLength = 1e-3f;

float ClipLength(const AnimatorState& state) {
    return std::max(state.length, kMinLength);
}
} // namespace

Animator::Animator(ControllerPtr controller) {
    SetController(std::move(controller));
}

// Also works as a reset when given the same controller. A null controller leaves the animator
// idle, with no state and no values.
void Animator::SetController(ControllerPtr newController) {
    controller = std::move(newController);
    // Tells a FireEvents call further up the stack that the state it is working on is no longer
    // the current one.
    ++generation;
    values.clear();
    current = previous = -1;
    stateTime = 0.0f;
    loops = 0;
    freshEntry = true;
    blendDuration = blendElapsed = 0.0f;
    if (!controller)
        return;
    // One value per parameter in the controller's order, so an index from FindParameter fits both
    // lists. Triggers start unset.
    for (auto& p : controller->Parameters())
        values.push_back(p.type == AnimatorParameterType::Bool && p.defaultValue);
    // Problems are only logged and the controller still runs; Holds turns down transitions with
    // unknown targets or parameters.
    if (std::string problems = controller->Validate(); !problems.empty())
        Log::Error("Animator: controller '{}' is inconsistent:\n{}", controller->Name(), problems);
    current = controller->FindState(controller->DefaultState());
    if (current < 0 && !controller->States().empty())
        current = 0;
}

void Animator::OnEnable() {
    World::Current().System<AnimationSystem>().Register(*this);
}

// The world or the system may already be gone when this runs during teardown, hence the lookups
// that can return null.
void Animator::OnDisable() {
    if (World* world = World::CurrentOrNull())
        if (auto* system = world->FindSystem<AnimationSystem>())
            system->Unregister(*this);
}

// Gives the parameter's index, or -1 when the name is unknown or belongs to a parameter of the
// other type.
int Animator::Parameter(std::string_view name, AnimatorParameterType type) const {
    int index = controller ? controller->FindParameter(name) : -1;
    if (index >= 0 && controller->Parameters()[static_cast<size_t>(index)].type == type)
        return index;
    // Warn once per name: a typo in a parameter name would otherwise flood the log every frame.
    if (warned.insert(std::string(name)).second) {
        const char* kind = type == AnimatorParameterType::Bool ? "bool" : "trigger";
        Log::Warning("Animator on '{}': no {} parameter named '{}'", GetGameObject().Name(), kind, name);
    }
    return -1;
}

void Animator::SetBool(std::string_view parameter, bool value) {
    if (int i = Parameter(parameter, AnimatorParameterType::Bool); i >= 0)
        values[static_cast<size_t>(i)] = value;
}

// Accepts bools and triggers alike, so it looks the name up itself and goes through Parameter only
// for the one-time warning.
bool Animator::GetBool(std::string_view parameter) const {
    int index = controller ? controller->FindParameter(parameter) : -1;
    if (index < 0) {
        Parameter(parameter, AnimatorParameterType::Bool); // warns
        return false;
    }
    return values[static_cast<size_t>(index)];
}

void Animator::SetTrigger(std::string_view parameter) {
    if (int i = Parameter(parameter, AnimatorParameterType::Trigger); i >= 0)
        values[static_cast<size_t>(i)] = true;
}

void Animator::ResetTrigger(std::string_view parameter) {
    if (int i = Parameter(parameter, AnimatorParameterType::Trigger); i >= 0)
        values[static_cast<size_t>(i)] = false;
}

const AnimatorState* Animator::CurrentState() const {
    if (!controller || current < 0)
        return nullptr;
    return &controller->States()[static_cast<size_t>(current)];
}

const AnimatorState* Animator::PreviousState() const {
    if (!controller || previous < 0)
        return nullptr;
    return &controller->States()[static_cast<size_t>(previous)];
}

std::string_view Animator::CurrentStateName(int layer) const {
    const AnimatorState* state = CurrentState();
    if (layer != 0 || !state)
        return {};
    return state->name;
}

// Two finished loops and 0.5 s into a 2 s clip give 2 + 0.25 = 2.25.
float Animator::NormalizedTime() const {
    const AnimatorState* state = CurrentState();
    if (!state)
        return 0.0f;
    return static_cast<float>(loops) + stateTime / ClipLength(*state);
}

float Animator::TransitionProgress() const {
    if (!(blendDuration > 0.0f))
        return 1.0f;
    return std::clamp(blendElapsed / blendDuration, 0.0f, 1.0f);
}

// Needs a controller. A transition without conditions holds, which is what lets a plain exit
// transition fire.
bool Animator::Holds(const AnimatorTransition& transition) const {
    if (controller->FindState(transition.to) < 0)
        return false; // reported when the controller was set
    for (auto& condition : transition.conditions) {
        int index = controller->FindParameter(condition.parameter);
        if (index < 0)
            return false;
        const auto& parameter = controller->Parameters()[static_cast<size_t>(index)];
        bool value = values[static_cast<size_t>(index)];
        // A trigger only has to be set, whatever the condition's value says; a bool has to equal
        // that value.
        if (parameter.type == AnimatorParameterType::Trigger ? !value : value != condition.value)
            return false;
    }
    return true;
}

// The first match in the controller's order wins. Transitions waiting for an exit time are left to
// ExitTransition, and canTransitionToSelf matters only for those from any state.
const AnimatorTransition* Animator::ConditionTransition() const {
    const std::string& here = controller->States()[static_cast<size_t>(current)].name;
    for (auto& t : controller->Transitions())
        if (t.from.empty() && !t.hasExitTime && !t.conditions.empty() && (t.canTransitionToSelf || t.to != here) &&
            Holds(t))
            return &t;
    for (auto& t : controller->Transitions())
        if (t.from == here && !t.hasExitTime && !t.conditions.empty() && Holds(t))
            return &t;
    return nullptr;
}

const AnimatorTransition* Animator::ExitTransition(float length, bool holdingAtEnd) const {
    const std::string& here = controller->States()[static_cast<size_t>(current)].name;
    for (auto& t : controller->Transitions()) {
        if (t.from != here || !t.hasExitTime)
            continue;
        float at = std::clamp(t.exitTime, 0.0f, 1.0f) * length;
        // Exit points normally count only at the moment they are reached. A clip held at its end
        // also accepts earlier ones: with a 2 s clip and an exit at 0.5, a trigger set at 1.5 s
        // misses the point at 1 s but is honoured at 2 s or later.
        bool reached =
            std::fabs(at - stateTime) <= kEpsilon * std::max(1.0f, length) || (holdingAtEnd && at <= stateTime);
        if (reached && Holds(t))
            return &t;
    }
    return nullptr;
}

// Clears the triggers the transition tested, leaves bools and other triggers as they are, and
// restarts the clock in the target state. The caller must have checked Holds, since the target
// index is used unchecked afterwards.
void Animator::Take(const AnimatorTransition& transition) {
    for (auto& condition : transition.conditions) {
        int index = controller->FindParameter(condition.parameter);
        if (index >= 0 && controller->Parameters()[static_cast<size_t>(index)].type == AnimatorParameterType::Trigger)
            values[static_cast<size_t>(index)] = false;
    }
    previous = current;
    current = controller->FindState(transition.to);
    stateTime = 0.0f;
    loops = 0;
    freshEntry = true;
    blendDuration = transition.duration;
    blendElapsed = 0.0f;
}

// Covers the span after `from` up to and including `to`; `includeStart` adds `from` itself, so
// events at time 0 fire on entry. An event at 0.5 fires in the step from 0.4 to 0.5 and not again
// in the one that starts at 0.5.
bool Animator::FireEvents(const AnimatorState& state, float from, float to, bool includeStart) {
    if (state.events.empty())
        return true;
    Ref<Animator> self(this);
    const uint64_t expected = generation;
    // Copied: a handler may replace the controller that owns the state.
    const auto events = state.events;
    for (const AnimationEvent& event : events) {
        // The tolerance keeps an event that lies on a frame boundary in exactly one frame despite float sums.
        bool crossed = (includeStart ? event.time >= from - kEpsilon : event.time > from + kEpsilon) &&
                       event.time <= to + kEpsilon;
        if (!crossed)
            continue;
        // Held as references because one receiver may destroy another before its turn.
        std::vector<Ref<AnimationEventReceiver>> receivers;
        for (auto* receiver : GetGameObject().GetComponents<AnimationEventReceiver>())
            receivers.emplace_back(receiver);
        for (auto& receiver : receivers)
            if (AnimationEventReceiver* r = receiver.Get())
                r->HandleAnimationEvent(event.name);
        // `self` is tested first, as reading `generation` is only valid while the animator exists.
        // The test is repeated after the Raise, whose listeners can do the same things.
        if (!self || generation != expected)
            return false;
        OnAnimationEvent.Raise(event.name);
        if (!self || generation != expected)
            return false;
    }
    return true;
}

void Animator::Advance(float deltaTime) {
    if (!controller || current < 0)
        return;
    float remaining = std::max(deltaTime, 0.0f);
    // Runs before any transition is taken, so a blend started in this update begins at 0 and first
    // grows in the next one.
    blendElapsed += remaining;
    // Looked at once per update: a parameter changed by an event handler below affects condition
    // transitions from the next frame on.
    if (const AnimatorTransition* t = ConditionTransition())
        Take(*t);

    // Each pass moves to the next boundary or uses up the time. A 1 s loop at 0.9 s given 0.3 s
    // moves 0.1 to the end, wraps, then moves 0.2. Time left over after the last permitted pass is
    // dropped.
    for (int step = 0; step < kMaxStepsPerUpdate; ++step) {
        const AnimatorState& state = controller->States()[static_cast<size_t>(current)];
        const float length = ClipLength(state);
        // The next point where something may happen: an exit time ahead of us, or the clip's end.
        float boundary = length;
        for (auto& t : controller->Transitions()) {
            if (t.from != state.name || !t.hasExitTime)
                continue;
            float at = std::clamp(t.exitTime, 0.0f, 1.0f) * length;
            // Points already reached are passed over; otherwise a point whose conditions fail
            // would hold the clock in place.
            if (at > stateTime + kEpsilon)
                boundary = std::min(boundary, at);
        }
        const float advance = std::clamp(boundary - stateTime, 0.0f, remaining);
        const float from = stateTime;
        const bool includeStart = freshEntry;
        // Cleared before handlers run, so that a reset made by one of them, which sets it again,
        // is not overwritten.
        freshEntry = false;
        stateTime = from + advance;
        remaining -= advance;
        // After a false result neither `state` nor any member may be touched, as both may be gone.
        if (!FireEvents(state, from, stateTime, includeStart))
            return;

        if (stateTime < boundary - kEpsilon)
            break; // the frame's time is used up inside the clip
        // Snaps to the boundary when the sum fell just short of it, so the exit and end tests
        // below see the exact point.
        stateTime = std::min(std::max(stateTime, boundary), length);
        const bool atEnd = stateTime >= length - kEpsilon;
        if (const AnimatorTransition* t = ExitTransition(length, atEnd && !state.loop)) {
            Take(*t);
            continue;
        }
        // An exit point inside the clip was reached but not taken; the next pass heads for a later
        // boundary.
        if (!atEnd)
            continue;
        if (!state.loop) {
            stateTime = length;
            break; // holds at its last frame until a transition leaves
        }
        stateTime = 0.0f;
        ++loops;
        // The new loop counts as a fresh entry, so events at time 0 fire again on each play.
        freshEntry = true;
    }
}

} // namespace engine
