#pragma once
#include "engine/math/Types.h"

namespace engine {

/// Rotation from Euler angles in degrees, applied Z, then X, then Y (q = qY * qX * qZ).
/// A positive y turns +Z toward +X; a positive x turns +Z toward -Y (looks down).
Quaternion Euler(Vector3 degrees);
Quaternion Euler(float x, float y, float z);
/// Euler angles in degrees, each in [0, 360), such that Euler(EulerAngles(q)) is q's rotation.
/// At the poles (x = 90 or 270) the y/z ambiguity is resolved with z = 0.
Vector3 EulerAngles(Quaternion q);

/// Rotation of `degrees` about axis (need not be unit); a zero axis gives the identity.
Quaternion AngleAxis(float degrees, Vector3 axis);
/// Rotation whose +Z points along forward and whose +Y is as close to up as possible. A zero forward
/// gives the identity; a forward parallel to up gives the shortest turn of +Z onto forward.
Quaternion LookRotation(Vector3 forward, Vector3 up = Vec3::Up);
/// Shortest rotation turning direction `from` onto `to`; identity if either is zero.
Quaternion FromToRotation(Vector3 from, Vector3 to);

/// Angle in degrees, [0, 180], of the rotation taking a to b.
float Angle(Quaternion a, Quaternion b);
/// Turns from toward to by at most maxDegrees, landing exactly on to.
Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegrees);
/// Spherical interpolation the short way round; t is clamped to [0, 1].
Quaternion Slerp(Quaternion a, Quaternion b, float t);
/// Like Slerp, but t outside [0, 1] extrapolates.
Quaternion SlerpUnclamped(Quaternion a, Quaternion b, float t);
Quaternion Inverse(Quaternion q);

/// The rotated +Z, +X and +Y axes.
Vector3 Forward(Quaternion q);
Vector3 Right(Quaternion q);
Vector3 Up(Quaternion q);

} // namespace engine
