#pragma once
#include "engine/math/Types.h"

namespace engine::Vec {

/// Vectors shorter than this count as zero where a direction is needed.
inline constexpr float ZeroLength = 1e-5f;

float Dot(Vector3 a, Vector3 b);
Vector3 Cross(Vector3 a, Vector3 b);
float Magnitude(Vector3 v);
float SqrMagnitude(Vector3 v);
float Distance(Vector3 a, Vector3 b);
/// Unit vector along v; a vector shorter than ZeroLength gives zero.
Vector3 Normalized(Vector3 v);
/// Steps toward target by at most maxDelta, landing exactly on it.
Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDelta);
/// t is clamped to [0, 1].
Vector3 Lerp(Vector3 a, Vector3 b, float t);
/// Removes the part along the plane normal (which need not be unit); a zero normal leaves v as it is.
Vector3 ProjectOnPlane(Vector3 v, Vector3 planeNormal);
/// The part of v along onNormal (which need not be unit); zero for a zero onNormal.
Vector3 Project(Vector3 v, Vector3 onNormal);
/// Unsigned angle in degrees, [0, 180]; 0 when either vector is zero.
float Angle(Vector3 from, Vector3 to);
/// Angle in degrees, signed by the right-hand rule about axis: about Up, Forward to Right is +90.
float SignedAngle(Vector3 from, Vector3 to, Vector3 axis);
/// Component-wise product.
Vector3 Scale(Vector3 a, Vector3 b);
/// v shortened to at most maxLength (zero for a non-positive maxLength).
Vector3 ClampMagnitude(Vector3 v, float maxLength);

} // namespace engine::Vec
