/*
 * Vector helpers built on glm's dot and cross products, with explicit answers for degenerate
 * input. Vectors too short to give a direction are caught by ZeroLength before any division, so
 * callers get a zero or unchanged vector instead of NaN. Angles are returned in degrees.
 */
#include "engine/math/VectorMath.h"

#include "engine/math/Mathf.h"

#include <cmath>

namespace engine::Vec {

float Dot(Vector3 a, Vector3 b) {
    return glm::dot(a, b);
}

Vector3 Cross(Vector3 a, Vector3 b) {
    return glm::cross(a, b);
}

float Magnitude(Vector3 v) {
    return std::sqrt(glm::dot(v, v));
}

float SqrMagnitude(Vector3 v) {
    return glm::dot(v, v);
}

float Distance(Vector3 a, Vector3 b) {
    return Magnitude(b - a);
}

Vector3 Normalized(Vector3 v) {
    float length = Magnitude(v);
    return length > ZeroLength ? v / length : Vec3::Zero;
}

Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDelta) {
    Vector3 toTarget = target - current;
    float distance = Magnitude(toTarget);
    // The zero test matters when maxDelta is negative: the first test then fails even at the
    // target, and the step below would divide by zero.
    if (distance <= maxDelta || distance == 0.0f)
        return target;
    return current + toTarget / distance * maxDelta;
}

Vector3 Lerp(Vector3 a, Vector3 b, float t) {
    t = Mathf::Clamp01(t);
    return a + (b - a) * t;
}

Vector3 ProjectOnPlane(Vector3 v, Vector3 planeNormal) {
    float sqrLength = SqrMagnitude(planeNormal);
    if (sqrLength < ZeroLength * ZeroLength)
        return v;
    // Dividing by the squared length lets the normal have any usable length. For v (3, 4, 0) and
    // normal (0, 2, 0), 8 / 4 = 2 removes (0, 4, 0) and leaves (3, 0, 0).
    return v - planeNormal * (Dot(v, planeNormal) / sqrLength);
}

Vector3 Project(Vector3 v, Vector3 onNormal) {
    float sqrLength = SqrMagnitude(onNormal);
    if (sqrLength < ZeroLength * ZeroLength)
        return Vec3::Zero;
    return onNormal * (Dot(v, onNormal) / sqrLength);
}

float Angle(Vector3 from, Vector3 to) {
    // atan2 keeps precision near 0 and 180 degrees, where acos of a dot product loses it,
    // and needs neither vector normalised.
    return std::atan2(Magnitude(Cross(from, to)), Dot(from, to)) * Mathf::Rad2Deg;
}

// From +Z to +X about +Y gives +90. A cross product of zero, or one perpendicular to axis, counts
// as positive.
float SignedAngle(Vector3 from, Vector3 to, Vector3 axis) {
    return Angle(from, to) * Mathf::Sign(Dot(axis, Cross(from, to)));
}

Vector3 Scale(Vector3 a, Vector3 b) {
    return a * b;
}

Vector3 ClampMagnitude(Vector3 v, float maxLength) {
    // Squaring below would hide a negative limit's sign, so it is handled first.
    if (maxLength <= 0.0f)
        return Vec3::Zero;
    float sqrLength = SqrMagnitude(v);
    if (sqrLength <= maxLength * maxLength)
        return v;
    return v * (maxLength / std::sqrt(sqrLength));
}

} // namespace engine::Vec
