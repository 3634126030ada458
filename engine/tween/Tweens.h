#pragma once
#include "engine/math/Color.h"
#include "engine/math/Types.h"
#include "engine/routine/Routine.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"

#include <functional>

namespace engine {

class Object;
class Transform;

/// Tween factories and target queries on the current world's tweens (empty handles when no world exists).
/// Transform tweens target their Transform: kill them with Tweens::Kill(&transform). Durations are seconds
/// (units per second once SetSpeedBased). See Tween for when a tween first moves.
namespace Tweens {

Tween Move(Transform& transform, Vector3 to, float duration);
Tween LocalMove(Transform& transform, Vector3 to, float duration);
/// One axis only; the other axes stay free for other tweens or code.
Tween MoveX(Transform& transform, float to, float duration);
Tween MoveY(Transform& transform, float to, float duration);
Tween MoveZ(Transform& transform, float to, float duration);
Tween LocalMoveX(Transform& transform, float to, float duration);
Tween LocalMoveY(Transform& transform, float to, float duration);
Tween LocalMoveZ(Transform& transform, float to, float duration);
/// From the start to `to` along the eased progress, rising `power * 4p(1-p)` above the straight line in
/// each of `jumps` hops (p the phase within the hop); ends exactly at `to`. Up is world +Y.
Tween Jump(Transform& transform, Vector3 to, float power, int jumps, float duration);
/// As Jump in the parent's space (up is the parent's +Y).
Tween LocalJump(Transform& transform, Vector3 to, float power, int jumps, float duration);
/// Euler degrees, applied Z, X, Y.
Tween Rotate(Transform& transform, Vector3 eulerTo, float duration, RotateMode mode = RotateMode::Fast);
Tween LocalRotate(Transform& transform, Vector3 eulerTo, float duration, RotateMode mode = RotateMode::Fast);
Tween RotateQuaternion(Transform& transform, Quaternion to, float duration);
Tween LocalRotateQuaternion(Transform& transform, Quaternion to, float duration);
/// Local scale.
Tween Scale(Transform& transform, Vector3 to, float duration);
Tween Scale(Transform& transform, float uniformTo, float duration);

/// Generic value tweens: `get` reads the start value when the tween starts, `set` receives every value.
/// Neither may create tweens. Without a target they live until done or killed.
Tween To(std::function<float()> get, std::function<void(float)> set, float to, float duration);
Tween To(std::function<Vector2()> get, std::function<void(Vector2)> set, Vector2 to, float duration);
Tween To(std::function<Vector3()> get, std::function<void(Vector3)> set, Vector3 to, float duration);
Tween To(std::function<Color()> get, std::function<void(Color)> set, Color to, float duration);

Sequence NewSequence();

/// Kills the independent tweens and sequences of `target` (not children inside sequences); how many.
int Kill(const Object* target, bool complete = false);
/// True while an independent tween or sequence of that alive target is in play (delayed or paused count).
bool IsTweening(const Object* target);
void KillAll(bool complete = false);
/// co_await in a routine: resumes in the routine phase after the tween completes or is killed
/// (at once when it already has, or the handle is empty).
detail::WaitAwaiter WaitForCompletion(const Tween& tween);

} // namespace Tweens
} // namespace engine
