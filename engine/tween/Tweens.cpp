/*
 * Turns each factory call into one record owned by the current world's tween manager and hands
 * back a small handle. The public functions only pick a kind and forward to a few private
 * builders, which create the slot, then write the goal and any extra settings into it. No start
 * value is read here, so the `from` fields keep their defaults. With no current world, the
 * factories return empty handles and the target queries do nothing.
 */
#include "engine/tween/Tweens.h"

#include "engine/core/Transform.h"
#include "engine/math/Rotation.h"
#include "engine/tween/TweenManager.h"

#include <algorithm>

namespace engine::Tweens {

using detail::Accessor;
using detail::TweenKind;
using detail::TweenSlot;

namespace {
Vector4 FromXyz(Vector3 v) {
    return {v.x, v.y, v.z, 0.0f};
}

/// nullptr when no world exists; the record is valid only until the next tween is created.
TweenSlot* NewSlot(TweenKind kind, float duration) {
    // Looked up on every call, so each tween lands in whichever world is current at that moment.
    TweenManager* manager = TweenManager::Current();
    if (!manager)
        return nullptr;
    TweenSlot& slot = manager->Create(kind);
    // A negative duration is stored as zero, so -2 becomes 0.
    slot.duration = std::max(duration, 0.0f);
    return &slot;
}

// Ties the record to its Transform in three ways: a `Ref` to reach it, a raw pointer that serves
// as its identity key, and a shared life flag. The record co-owns the flag, so it can still be
// read after the Transform is gone, when the raw pointer must not be dereferenced.
TweenSlot* NewTransformSlot(TweenKind kind, Transform& transform, float duration) {
    TweenSlot* slot = NewSlot(kind, duration);
    if (!slot)
        return nullptr;
    slot->transform = Ref<Transform>(&transform);
    slot->targetKey = &transform;
    slot->targetLife = transform.Life();
    return slot;
}

// The handle carries the serial, not the slot's address, because records sit in a vector that may
// move them as it grows. A null slot becomes an empty handle, which lets the builders pass failure
// straight through.
Tween Handle(const TweenSlot* slot) {
    return slot ? Tween(slot->serial) : Tween();
}

// Serves every kind whose goal is three plain numbers: positions, scale and Euler angles. The kind
// alone tells them apart later.
Tween MoveTo(TweenKind kind, Transform& transform, Vector3 to, float duration) {
    TweenSlot* slot = NewTransformSlot(kind, transform, duration);
    if (slot)
        slot->to = FromXyz(to);
    return Handle(slot);
}

Tween MoveAxis(TweenKind kind, uint8_t axis, Transform& transform, float to, float duration) {
    TweenSlot* slot = NewTransformSlot(kind, transform, duration);
    if (slot) {
        slot->axis = axis;
        // The goal goes in `x` whichever axis is animated: MoveY to 5 stores axis 1 and to.x = 5,
        // not to.y.
        slot->to.x = to;
    }
    return Handle(slot);
}

Tween JumpTo(TweenKind kind, Transform& transform, Vector3 to, float power, int jumps, float duration) {
    TweenSlot* slot = NewTransformSlot(kind, transform, duration);
    if (slot) {
        slot->to = FromXyz(to);
        slot->power = power;
        // A negative hop count is stored as 0; zero itself is kept.
        slot->jumps = std::max(jumps, 0);
    }
    return Handle(slot);
}

Tween RotateTo(bool local, Transform& transform, Vector3 eulerTo, float duration, RotateMode mode) {
    // This mode keeps the angles as plain numbers, so a goal of 720 degrees about Y stays 720. The
    // quaternion path below would lose the turns, since 720 and 0 describe the same orientation.
    if (mode == RotateMode::FastBeyond360)
        return MoveTo(local ? TweenKind::LocalEulerRotation : TweenKind::EulerRotation, transform, eulerTo, duration);
    TweenSlot* slot = NewTransformSlot(local ? TweenKind::LocalRotation : TweenKind::Rotation, transform, duration);
    if (slot)
        slot->rotationTo = Euler(eulerTo);
    return Handle(slot);
}

Tween RotateToQuaternion(bool local, Transform& transform, Quaternion to, float duration) {
    TweenSlot* slot = NewTransformSlot(local ? TweenKind::LocalRotation : TweenKind::Rotation, transform, duration);
    // The quaternion is stored as given, without normalising it, so the caller should pass a unit
    // one.
    if (slot)
        slot->rotationTo = to;
    return Handle(slot);
}

// `V` picks which accessor alternative the record holds, while `kind` is stored separately.
// Nothing here checks that the two agree, so each caller must pair them, as `To` does with float
// and `TweenKind::Float`.
template <class V>
Tween ValueTo(TweenKind kind, std::function<V()> get, std::function<void(V)> set, Vector4 to, float duration) {
    TweenSlot* slot = NewSlot(kind, duration);
    if (!slot)
        return {};
    slot->to = to;
    // The functions live in the out-of-line extras, which this first call to `Extras()` allocates.
    // Transform tweens built above never need that allocation.
    slot->Extras().accessor = Accessor<V>{std::move(get), std::move(set)};
    return Handle(slot);
}
} // namespace

Tween Move(Transform& t, Vector3 to, float duration) {
    return MoveTo(TweenKind::Position, t, to, duration);
}
Tween LocalMove(Transform& t, Vector3 to, float duration) {
    return MoveTo(TweenKind::LocalPosition, t, to, duration);
}
Tween MoveX(Transform& t, float to, float duration) {
    return MoveAxis(TweenKind::PositionAxis, 0, t, to, duration);
}
Tween MoveY(Transform& t, float to, float duration) {
    return MoveAxis(TweenKind::PositionAxis, 1, t, to, duration);
}
Tween MoveZ(Transform& t, float to, float duration) {
    return MoveAxis(TweenKind::PositionAxis, 2, t, to, duration);
}
Tween LocalMoveX(Transform& t, float to, float duration) {
    return MoveAxis(TweenKind::LocalPositionAxis, 0, t, to, duration);
}
Tween LocalMoveY(Transform& t, float to, float duration) {
    return MoveAxis(TweenKind::LocalPositionAxis, 1, t, to, duration);
}
Tween LocalMoveZ(Transform& t, float to, float duration) {
    return MoveAxis(TweenKind::LocalPositionAxis, 2, t, to, duration);
}

Tween Jump(Transform& t, Vector3 to, float power, int jumps, float duration) {
    return JumpTo(TweenKind::Jump, t, to, power, jumps, duration);
}
Tween LocalJump(Transform& t, Vector3 to, float power, int jumps, float duration) {
    return JumpTo(TweenKind::LocalJump, t, to, power, jumps, duration);
}

Tween Rotate(Transform& t, Vector3 eulerTo, float duration, RotateMode mode) {
    return RotateTo(false, t, eulerTo, duration, mode);
}
Tween LocalRotate(Transform& t, Vector3 eulerTo, float duration, RotateMode mode) {
    return RotateTo(true, t, eulerTo, duration, mode);
}
Tween RotateQuaternion(Transform& t, Quaternion to, float duration) {
    return RotateToQuaternion(false, t, to, duration);
}
Tween LocalRotateQuaternion(Transform& t, Quaternion to, float duration) {
    return RotateToQuaternion(true, t, to, duration);
}

Tween Scale(Transform& t, Vector3 to, float duration) {
    return MoveTo(TweenKind::Scale, t, to, duration);
}
Tween Scale(Transform& t, float uniformTo, float duration) {
    return Scale(t, Vector3(uniformTo), duration);
}

Tween To(std::function<float()> get, std::function<void(float)> set, float to, float duration) {
    // A goal narrower than four components fills the leading ones and leaves the rest zero.
    return ValueTo<float>(TweenKind::Float, std::move(get), std::move(set), {to, 0.0f, 0.0f, 0.0f}, duration);
}
Tween To(std::function<Vector2()> get, std::function<void(Vector2)> set, Vector2 to, float duration) {
    return ValueTo<Vector2>(TweenKind::Vector2, std::move(get), std::move(set), {to.x, to.y, 0.0f, 0.0f}, duration);
}
Tween To(std::function<Vector3()> get, std::function<void(Vector3)> set, Vector3 to, float duration) {
    return ValueTo<Vector3>(TweenKind::Vector3, std::move(get), std::move(set), FromXyz(to), duration);
}
// Red, green, blue and alpha travel in x, y, z and w, so alpha is part of the goal like any other
// channel.
Tween To(std::function<Color()> get, std::function<void(Color)> set, Color to, float duration) {
    return ValueTo<Color>(TweenKind::Color, std::move(get), std::move(set), {to.r, to.g, to.b, to.a}, duration);
}

Sequence NewSequence() {
    // A sequence starts with zero duration and no target.
    TweenSlot* slot = NewSlot(TweenKind::Sequence, 0.0f);
    return slot ? Sequence(slot->serial) : Sequence();
}

int Kill(const Object* target, bool complete) {
    TweenManager* manager = TweenManager::Current();
    // Without a world there is nothing to kill, so the count is 0.
    return manager ? manager->KillByTarget(target, complete) : 0;
}

bool IsTweening(const Object* target) {
    TweenManager* manager = TweenManager::Current();
    return manager && manager->IsTweening(target);
}

void KillAll(bool complete) {
    if (TweenManager* manager = TweenManager::Current())
        manager->KillAllTweens(complete);
}

detail::WaitAwaiter WaitForCompletion(const Tween& tween) {
    // The lambda holds its own copy of the handle, so the caller's `Tween` may go out of scope
    // while the routine waits. Completion and killing are not told apart here.
    return WaitUntil([tween] { return !tween.IsActive(); });
}

} // namespace engine::Tweens
