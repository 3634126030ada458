// TweenManager: playing records to a point in time, and laying out sequence timelines.
#include "engine/tween/TweenManager.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/math/Rotation.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

using detail::Accessor;
using detail::SequenceCallback;
using detail::SequenceChild;
using detail::TweenExtras;
using detail::TweenKind;
using detail::TweenSlot;

namespace {
// In seconds, and equal to the tolerance in Advance, so a child that lands a hair short of its end
// still counts as ended.
constexpr double kTimeEpsilon = 1e-6;

Vector3 Xyz(Vector4 v) {
    return {v.x, v.y, v.z};
}
// w is only filler for three-component values; Distance and Apply strip it again with Xyz.
Vector4 FromXyz(Vector3 v) {
    return {v.x, v.y, v.z, 0.0f};
}

// Lands exactly on the end value, which a + (b - a) * 1 need not.
template <class V> V LerpToEnd(V a, V b, float t) {
    // Needs only addition, subtraction and scaling by a float, so it serves floats and vectors
    // alike.
    return t >= 1.0f ? b : a + (b - a) * t;
}

/// Which loop `local` (seconds after the delay) falls in, and the raw progress within it.
void LoopAt(const TweenSlot& slot, double local, int& loop, double& fraction) {
    // Duration 2 with 3 loops: local 5 gives loop 2 at 0.5, and local 2 gives loop 1 at 0, the
    // start of the next loop rather than the end of the last. Time before the start is held at 0.
    const int loops = slot.IsInfinite() ? std::numeric_limits<int>::max() : std::max(slot.loops, 1);
    const double duration = slot.duration;
    // Without a length there is nothing to divide by, so the tween sits at the end of its last
    // loop; an endless one has no last loop and reports loop 0.
    if (!(duration > 0.0)) {
        loop = slot.IsInfinite() ? 0 : loops - 1;
        fraction = 1.0;
        return;
    }
    double whole = std::floor(std::max(local, 0.0) / duration);
    fraction = std::max(local, 0.0) / duration - whole;
    // At or past the end, stay on the last loop at full progress: local 6 in the example gives
    // loop 2 at 1, not loop 3 at 0. The cap also keeps the conversion to int in range.
    if (whole >= loops) {
        whole = loops - 1;
        fraction = 1.0;
    }
    loop = static_cast<int>(whole);
}

// Loops count from 0, so the second, fourth and so on run backward.
bool IsBackwardLoop(const TweenSlot& slot, int loop) {
    return slot.loopType == LoopType::Yoyo && loop % 2 == 1;
}
} // namespace

// --- Starting -------------------------------------------------------------------------------

bool TweenManager::Start(uint64_t serial) {
    TweenSlot* slot = Find(serial);
    if (!slot || slot->finished)
        return false;
    if (slot->started)
        return true;
    // Set before any callback or getter runs, so a nested call, such as completing the tween from
    // its OnStart, does not start it again.
    slot->started = true;
    if (slot->kind == TweenKind::Sequence) {
        TweenExtras& extras = *slot->extras;
        // Insert can add children out of time order, while MoveTimeline walks the list as it
        // stands. The stable sort keeps children with equal start times in the order they were
        // added, so the later one writes last.
        std::stable_sort(extras.children.begin(), extras.children.end(),
                         [](const SequenceChild& a, const SequenceChild& b) { return a.start < b.start; });
        std::stable_sort(extras.callbacks.begin(), extras.callbacks.end(),
                         [](const SequenceCallback& a, const SequenceCallback& b) { return a.at < b.at; });
    } else {
        CaptureStart(*slot);
        // The capture may have run a caller's getter, so the pointer is fetched again.
        slot = Find(serial);
        if (!slot)
            return false;
        if (slot->speedBased) {
            // Until now duration held the speed: distance 10 at speed 5 becomes 2 seconds. A speed
            // of zero or less gives a duration of 0, which ends the tween at once.
            const float speed = slot->duration;
            slot->duration = speed > 0.0f ? Distance(*slot) / speed : 0.0f;
        }
    }
    // Fired last, so OnStart already sees the captured values and the final duration. The callback
    // may kill the tween, hence the check that follows.
    Fire(serial, &TweenExtras::onStart);
    return IsInPlay(serial);
}

// Callers must have checked TargetsAlive, because the transform is dereferenced here without a
// test.
void TweenManager::CaptureStart(TweenSlot& slot) {
    Transform* transform = slot.transform.Get();
    switch (slot.kind) {
    case TweenKind::Position:
    case TweenKind::Jump:
        slot.from = FromXyz(transform->Position());
        break;
    case TweenKind::LocalPosition:
    case TweenKind::LocalJump:
        slot.from = FromXyz(transform->LocalPosition());
        break;
    case TweenKind::PositionAxis:
        // Axis kinds keep their single number in x, whichever axis they drive; Distance and Apply
        // read it from there.
        slot.from.x = transform->Position()[slot.axis];
        break;
    case TweenKind::LocalPositionAxis:
        slot.from.x = transform->LocalPosition()[slot.axis];
        break;
    case TweenKind::Rotation:
        slot.rotationFrom = transform->Rotation();
        break;
    case TweenKind::LocalRotation:
        slot.rotationFrom = transform->LocalRotation();
        break;
    case TweenKind::EulerRotation:
        // Euler kinds interpolate the three angles as plain numbers, so going from 0 to 360 makes
        // a full turn. The quaternion kinds above use Slerp between two orientations instead.
        slot.from = FromXyz(transform->EulerAngles());
        break;
    case TweenKind::LocalEulerRotation:
        slot.from = FromXyz(transform->LocalEulerAngles());
        break;
    case TweenKind::Scale:
        slot.from = FromXyz(transform->LocalScale());
        break;
    // Getters are the caller's code; they must not create tweens (the record could move under them).
    case TweenKind::Float:
        // std::get throws when the stored accessor has another type, so a record's kind and
        // accessor must be set to match.
        slot.from.x = std::get<Accessor<float>>(slot.extras->accessor).get();
        break;
    case TweenKind::Vector2: {
        const Vector2 v = std::get<Accessor<Vector2>>(slot.extras->accessor).get();
        slot.from = {v.x, v.y, 0.0f, 0.0f};
        break;
    }
    case TweenKind::Vector3:
        slot.from = FromXyz(std::get<Accessor<Vector3>>(slot.extras->accessor).get());
        break;
    case TweenKind::Color: {
        const engine::Color c = std::get<Accessor<engine::Color>>(slot.extras->accessor).get();
        slot.from = {c.r, c.g, c.b, c.a};
        break;
    }
    case TweenKind::Sequence:
        break;
    }
}

float TweenManager::Distance(const TweenSlot& slot) const {
    switch (slot.kind) {
    case TweenKind::PositionAxis:
    case TweenKind::LocalPositionAxis:
    case TweenKind::Float:
        return std::fabs(slot.to.x - slot.from.x);
    case TweenKind::Rotation:
    case TweenKind::LocalRotation:
        return Angle(slot.rotationFrom, slot.rotationTo);
    case TweenKind::Vector2:
        return glm::length(Vector2(slot.to) - Vector2(slot.from));
    case TweenKind::Color:
        // All four channels count, so a change of alpha alone has a distance as well.
        return glm::length(slot.to - slot.from);
    case TweenKind::Sequence:
        return 0.0f;
    default:
        // The straight line from start to end; the arc of a jump is not counted.
        return glm::length(Xyz(slot.to) - Xyz(slot.from));
    }
}

// --- Playing --------------------------------------------------------------------------------

bool TweenManager::Goto(uint64_t serial, double position) {
    // Advance, Kill and MoveTimeline all play through here, so a sequence nested in another
    // recurses by this route.
    const TweenSlot* slot = Find(serial);
    if (!slot || slot->finished)
        return false;
    return slot->kind == TweenKind::Sequence ? GotoSequence(serial, position) : GotoTween(serial, position);
}

TweenSlot* TweenManager::Reach(uint64_t serial, double position, Place& place) {
    // Goto has just found this record, so the result needs no null test.
    TweenSlot* slot = Find(serial);
    if (!TargetsAlive(*slot)) {
        Drop(serial);
        place.isInPlay = false;
        return nullptr;
    }
    if (!slot->started) {
        // Still waiting out the delay. The position is recorded so that the next step sees it, and
        // place keeps isInPlay true to tell the caller that the tween has not ended.
        if (position < slot->delay) {
            slot->position = position;
            return nullptr;
        }
        if (!Start(serial)) {
            place.isInPlay = false;
            return nullptr;
        }
        // OnStart may have created tweens and moved the record.
        slot = Find(serial);
    }
    slot->position = position;
    // A started child that is rewound to before its delay gets a negative local time, which LoopAt
    // holds at 0, so it returns to its start values.
    LoopAt(*slot, position - slot->delay, place.loop, place.fraction);
    return slot;
}

TweenManager::ChildEnd TweenManager::NoteChildEnd(TweenSlot& slot, double position) {
    // wasComplete must be read before the flag is overwritten below. A child of total 1 completes
    // at 1, is cleared when rewound to 0, and can fire OnComplete again on its next arrival. For
    // an independent tween the flag is left to CompleteAndFinish.
    ChildEnd end{slot.parent != 0, slot.completed, !slot.IsInfinite() && position + kTimeEpsilon >= slot.Total()};
    if (end.isChild)
        slot.completed = end.isAtEnd;
    return end;
}

bool TweenManager::FinishStep(uint64_t serial, ChildEnd end) {
    Fire(serial, &TweenExtras::onUpdate);
    // Firing only on arrival keeps a child that is played again at its end from repeating
    // OnComplete.
    if (end.isChild && end.isAtEnd && !end.wasComplete)
        Fire(serial, &TweenExtras::onComplete);
    return IsInPlay(serial);
}

bool TweenManager::GotoTween(uint64_t serial, double position) {
    Place place;
    TweenSlot* slot = Reach(serial, position, place);
    if (!slot)
        return place.isInPlay;
    // Mirrored before easing, so a backward loop retraces the forward curve: 0.25 into it
    // evaluates the ease at 0.75.
    const double fraction = IsBackwardLoop(*slot, place.loop) ? 1.0 - place.fraction : place.fraction;

    // Must precede Apply, whose setter may move the record; slot is not used after that call.
    const ChildEnd end = NoteChildEnd(*slot, position);
    Apply(*slot, Evaluate(slot->ease, static_cast<float>(fraction)));
    return FinishStep(serial, end);
}

void TweenManager::Apply(TweenSlot& slot, float eased) {
    Transform* transform = slot.transform.Get();
    switch (slot.kind) {
    case TweenKind::Position:
        transform->SetPosition(LerpToEnd(Xyz(slot.from), Xyz(slot.to), eased));
        break;
    case TweenKind::LocalPosition:
        transform->SetLocalPosition(LerpToEnd(Xyz(slot.from), Xyz(slot.to), eased));
        break;
    case TweenKind::PositionAxis: {
        // The position is read afresh on each step and only one component replaced, so tweens on
        // different axes of one transform can run together.
        Vector3 p = transform->Position();
        p[slot.axis] = LerpToEnd(slot.from.x, slot.to.x, eased);
        transform->SetPosition(p);
        break;
    }
    case TweenKind::LocalPositionAxis: {
        Vector3 p = transform->LocalPosition();
        p[slot.axis] = LerpToEnd(slot.from.x, slot.to.x, eased);
        transform->SetLocalPosition(p);
        break;
    }
    case TweenKind::Jump:
    case TweenKind::LocalJump: {
        Vector3 p = LerpToEnd(Xyz(slot.from), Xyz(slot.to), eased);
        if (eased < 1.0f && slot.jumps > 0) {
            // Each jump is a parabola that peaks at power halfway through. With 2 jumps and power
            // 3, eased 0.25 gives phase 0.5 and adds 3, while eased 0.5 wraps to phase 0 and adds
            // nothing, the landing between the jumps.
            float phase = eased * static_cast<float>(slot.jumps);
            phase -= std::floor(phase);
            p.y += slot.power * 4.0f * phase * (1.0f - phase);
        }
        if (slot.kind == TweenKind::Jump)
            transform->SetPosition(p);
        else
            transform->SetLocalPosition(p);
        break;
    }
    case TweenKind::Rotation:
        // The end rotation is set directly, so the result does not depend on Slerp's rounding.
        transform->SetRotation(eased >= 1.0f ? slot.rotationTo : Slerp(slot.rotationFrom, slot.rotationTo, eased));
        break;
    case TweenKind::LocalRotation:
        transform->SetLocalRotation(eased >= 1.0f ? slot.rotationTo : Slerp(slot.rotationFrom, slot.rotationTo, eased));
        break;
    case TweenKind::EulerRotation:
        transform->SetEulerAngles(LerpToEnd(Xyz(slot.from), Xyz(slot.to), eased));
        break;
    case TweenKind::LocalEulerRotation:
        transform->SetLocalEulerAngles(LerpToEnd(Xyz(slot.from), Xyz(slot.to), eased));
        break;
    case TweenKind::Scale:
        transform->SetLocalScale(LerpToEnd(Xyz(slot.from), Xyz(slot.to), eased));
        break;
    // Setters are the caller's code and run last: the record may move while they run.
    case TweenKind::Float:
        std::get<Accessor<float>>(slot.extras->accessor).set(LerpToEnd(slot.from.x, slot.to.x, eased));
        break;
    case TweenKind::Vector2:
        std::get<Accessor<Vector2>>(slot.extras->accessor).set(LerpToEnd(Vector2(slot.from), Vector2(slot.to), eased));
        break;
    case TweenKind::Vector3:
        std::get<Accessor<Vector3>>(slot.extras->accessor).set(LerpToEnd(Xyz(slot.from), Xyz(slot.to), eased));
        break;
    case TweenKind::Color: {
        const Vector4 c = LerpToEnd(slot.from, slot.to, eased);
        std::get<Accessor<engine::Color>>(slot.extras->accessor).set(engine::Color{c.x, c.y, c.z, c.w});
        break;
    }
    case TweenKind::Sequence:
        break;
    }
}

// Turns a position into a point on the timeline. Loops passed since the last step are played out
// one by one, then the timeline moves to its place in the current loop.
bool TweenManager::GotoSequence(uint64_t serial, double position) {
    Place place;
    TweenSlot* slot = Reach(serial, position, place);
    if (!slot)
        return place.isInPlay;
    // Copied now because callbacks below may move the record; extras can be kept as a pointer
    // since its block does not move.
    const double length = slot->duration;
    const LoopType loopType = slot->loopType;
    TweenExtras* extras = slot->extras.get();

    // With length 2 and Restart, a step from 1.5 to 4.5 plays loop 0 to 2, rewinds, plays loop 1
    // in full, rewinds, and then moves to 0.5 in loop 2.
    while (extras->loopIndex < place.loop) {
        // Finish the loop in progress before starting the next, so no child or callback is skipped.
        const bool backward = IsBackwardLoop(*Find(serial), extras->loopIndex);
        if (!MoveTimeline(serial, backward ? 0.0 : length, true))
            return false;
        ++extras->loopIndex;
        // A yoyo needs no rewind, since its next loop begins where the last one ended.
        if (loopType == LoopType::Restart) {
            // Children return to their start values, but the sequence's own callbacks stay silent
            // because a rewind is not play.
            if (!MoveTimeline(serial, 0.0, false))
                return false;
            // A timeline of length 0 takes the forward branch of MoveTimeline, which does not
            // clear these flags, so they are reset here for the next loop.
            for (SequenceCallback& callback : extras->callbacks)
                callback.passed = false;
        }
    }

    slot = Find(serial);
    double target = place.fraction * length;
    if (IsBackwardLoop(*slot, place.loop))
        target = length - target;
    // The ease works on progress over the whole timeline: with length 4 and target 1 it is given
    // 0.25, and a result of 0.5 moves the timeline to 2. The length test avoids a division by
    // zero.
    if (slot->hasEase && length > 0.0)
        target = Evaluate(slot->ease, static_cast<float>(target / length)) * length;

    // Taken before the timeline moves, because child callbacks may invalidate slot.
    const ChildEnd end = NoteChildEnd(*slot, position);
    if (!MoveTimeline(serial, target, true))
        return false;
    return FinishStep(serial, end);
}

bool TweenManager::MoveTimeline(uint64_t serial, double to, bool fireCallbacks) {
    // The child and callback lists are frozen once the sequence starts, and live in the stable extras block.
    TweenExtras* extras = Find(serial)->extras.get();
    const double from = extras->timeline;
    // Stored before anything runs, so a nested move, such as completing the sequence from a
    // callback, continues from the new time.
    extras->timeline = to;
    auto& children = extras->children;
    auto& callbacks = extras->callbacks;
    // False once the sequence has left play (a callback may kill it).
    auto pass = [&](SequenceCallback& callback, bool passed) {
        // Set before the call, so a nested move does not fire the same callback again. The flag
        // follows the timeline even when firing is off.
        callback.passed = passed;
        if (fireCallbacks && callback.callback)
            callback.callback();
        return IsInPlay(serial);
    };

    // An unchanged time counts as forward, so children and callbacks at 0 are reached by a move
    // from 0 to 0.
    if (to >= from) {
        for (size_t k = 0; k < children.size(); ++k) {
            const SequenceChild child = children[k];
            const TweenSlot* slot = Find(child.serial);
            if (!slot || slot->finished)
                continue;
            const double local = to - child.start;
            if (local < 0.0)
                continue;
            // A child resting at its end is left alone; playing it again would overwrite values
            // that a later child now drives and repeat its OnUpdate.
            if (slot->started && slot->position >= child.length && local >= child.length)
                continue;
            // Capped so that a child stepped over in one frame still lands on its end: start 1 and
            // length 1 at time 5 plays to 1, not 4. The result is ignored because a child leaving
            // play does not stop the sequence.
            Goto(child.serial, std::min(local, child.length));
            if (!IsInPlay(serial))
                return false;
        }
        // Callbacks come after the children, in time order, so they see the values of the new
        // time.
        for (size_t k = 0; k < callbacks.size(); ++k) {
            if (!callbacks[k].passed && callbacks[k].at <= to && !pass(callbacks[k], true))
                return false;
        }
        return true;
    }

    // Runs from last to first, so that the earliest child writes last. If one child moves a value
    // from 0 to 1 and the next from 1 to 2, a rewind sets 1 and then 0; the other order would
    // leave it at 1.
    for (size_t k = children.size(); k-- > 0;) {
        const SequenceChild child = children[k];
        const TweenSlot* slot = Find(child.serial);
        // A child that has not started has changed nothing that needs undoing.
        if (!slot || slot->finished || !slot->started)
            continue;
        const double local = to - child.start;
        // Still at or past its end at the new time, so it keeps its end values.
        if (local >= child.length && slot->position >= child.length)
            continue;
        if (local <= 0.0 && slot->position <= 0.0)
            continue;
        Goto(child.serial, std::clamp(local, 0.0, child.length));
        if (!IsInPlay(serial))
            return false;
    }
    for (size_t k = callbacks.size(); k-- > 0;) {
        // Mirrors the forward rule, so a yoyo passes each callback once per direction.
        if (callbacks[k].passed && callbacks[k].at >= to && !pass(callbacks[k], false))
            return false;
    }
    return true;
}

// --- Laying out sequences -------------------------------------------------------------------

bool TweenManager::CanAdopt(const TweenSlot& sequence, uint64_t child) const {
    const TweenSlot* slot = Find(child);
    // A position above 0 means the tween has begun to wait out its delay on its own, which rules
    // it out as much as having started.
    if (!slot || slot->finished || slot->started || slot->position > 0.0 || slot->parent != 0)
        return false;
    // Nesting a sequence inside itself, directly or through its own parents, would never end.
    for (const TweenSlot* up = &sequence; up; up = Find(up->parent))
        if (up->serial == child)
            return false;
    return true;
}

void TweenManager::AddToSequence(uint64_t sequence, uint64_t child, Placement placement, double start) {
    TweenSlot* seq = Find(sequence);
    if (!seq || seq->finished || seq->kind != TweenKind::Sequence)
        return;
    if (seq->started) {
        Log::Warning("Sequence: cannot add to a sequence that has already started; ignored");
        return;
    }
    if (!CanAdopt(*seq, child)) {
        Log::Warning("Sequence: the tween is empty, started, killed or already in a sequence; ignored");
        return;
    }
    TweenSlot* slot = Find(child);
    if (slot->IsInfinite()) {
        Log::Warning("Sequence: an endless tween plays once inside a sequence");
        // An infinite length would leave no place on the timeline for anything after it.
        slot->loops = 1;
    }
    if (slot->speedBased && slot->kind != TweenKind::Sequence) {
        // The timeline needs its length now, so measure the distance from the values as they are.
        if (!TargetsAlive(*slot))
            return;
        // Measures on a separate record, so the child stays unstarted and captures its real start
        // values when the sequence reaches it.
        TweenSlot probe;
        probe.kind = slot->kind;
        probe.axis = slot->axis;
        probe.transform = slot->transform;
        probe.to = slot->to;
        probe.rotationTo = slot->rotationTo;
        if (slot->extras) {
            probe.Extras().accessor = slot->extras->accessor;
        }
        CaptureStart(probe);
        // The getter ran during the capture, so both pointers are looked up again before use.
        slot = Find(child);
        const float speed = slot->duration;
        slot->duration = speed > 0.0f ? Distance(probe) / speed : 0.0f;
        // The duration is now in seconds; left on, the flag would make Start divide the distance
        // by it once more.
        slot->speedBased = false;
        seq = Find(sequence);
    }
    // From here on Advance skips the child, and only the sequence plays it.
    slot->parent = sequence;
    // Includes the child's delay and all its loops, and is stored with the child as its fixed
    // length on the timeline.
    const double length = slot->Total();
    TweenExtras& extras = *seq->extras;
    switch (placement) {
    case Placement::Append:
        // With a duration of 3, appending a child of length 2 places it at 3 and extends the
        // sequence to 5; a Join after that also starts at 3.
        start = seq->duration;
        break;
    case Placement::Join:
        start = extras.lastAppendStart;
        break;
    case Placement::Insert:
        start = std::max(0.0, start);
        break;
    }
    extras.children.push_back({child, start, length});
    // An inserted tween does not change where the next Join lands, and neither do callbacks or
    // appended intervals.
    if (placement != Placement::Insert)
        extras.lastAppendStart = start;
    // Takes the larger value, so a child that ends inside the timeline does not shorten it.
    seq->duration = static_cast<float>(std::max<double>(seq->duration, start + length));
}

void TweenManager::AddCallback(uint64_t sequence, double at, bool append, std::function<void()> callback) {
    TweenSlot* seq = Find(sequence);
    if (!seq || seq->finished || seq->kind != TweenKind::Sequence)
        return;
    if (seq->started) {
        Log::Warning("Sequence: cannot add a callback to a sequence that has already started; ignored");
        return;
    }
    if (append)
        at = seq->duration;
    at = std::max(0.0, at);
    seq->extras->callbacks.push_back({at, std::move(callback), false});
    // A callback set past the end stretches the timeline, as otherwise it would not be reached.
    seq->duration = static_cast<float>(std::max<double>(seq->duration, at));
}

void TweenManager::AddInterval(uint64_t sequence, double seconds, bool prepend) {
    TweenSlot* seq = Find(sequence);
    // Zero, negative and NaN intervals are ignored without a warning.
    if (!seq || seq->finished || seq->kind != TweenKind::Sequence || !(seconds > 0.0))
        return;
    if (seq->started) {
        Log::Warning("Sequence: cannot add an interval to a sequence that has already started; ignored");
        return;
    }
    TweenExtras& extras = *seq->extras;
    if (prepend) {
        for (SequenceChild& child : extras.children)
            child.start += seconds;
        for (SequenceCallback& callback : extras.callbacks)
            callback.at += seconds;
        // The join point moves along with the children: prepending 1 to children at 0 and 2 puts
        // them at 1 and 3, and a Join still lines up with the last appended one.
        extras.lastAppendStart += seconds;
    }
    // An appended interval is nothing but extra length, which makes the next Append start later.
    seq->duration = static_cast<float>(seq->duration + seconds);
}

} // namespace engine
