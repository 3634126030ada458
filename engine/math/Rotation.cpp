#include "engine/math/Rotation.h"

#include "engine/math/Mathf.h"
#include "engine/math/VectorMath.h"

#include <cmath>

namespace engine {
namespace {

// Reducing first keeps large accumulated angles (a yaw wound up to 10000 degrees) as precise as small ones:
// fmod is exact, whereas the radian conversion of a large angle is not.
float HalfAngleRadians(float degrees) {
    return std::fmod(degrees, 360.0f) * (Mathf::Deg2Rad * 0.5f);
}

// Below this cosine of the pitch, the float input cannot tell yaw from roll any more; treating it as the
// pole moves the rotation by less than 1e-6 radians.
constexpr double PoleCosine = 1e-6;
// Read-back angles this close below 360 are noise around 0, and would otherwise print as 360 once rounded
// to float.
constexpr double WrapSnapDegrees = 1e-4;

float ToDegrees0To360(double radians) {
    double degrees = std::fmod(radians * (180.0 / 3.14159265358979323846), 360.0);
    if (degrees < 0.0)
        degrees += 360.0;
    if (360.0 - degrees < WrapSnapDegrees)
        degrees = 0.0;
    float result = static_cast<float>(degrees);
    if (result >= 360.0f || result == 0.0f)
        result = 0.0f; // also turns -0 into 0
    return result;
}

} // namespace

Quaternion Euler(float x, float y, float z) {
    float hx = HalfAngleRadians(x), hy = HalfAngleRadians(y), hz = HalfAngleRadians(z);
    Quaternion qx{std::cos(hx), std::sin(hx), 0.0f, 0.0f};
    Quaternion qy{std::cos(hy), 0.0f, std::sin(hy), 0.0f};
    Quaternion qz{std::cos(hz), 0.0f, 0.0f, std::sin(hz)};
    return qy * qx * qz;
}

Quaternion Euler(Vector3 degrees) {
    return Euler(degrees.x, degrees.y, degrees.z);
}

Vector3 EulerAngles(Quaternion q) {
    // Double precision here: near the poles the decomposition amplifies the input's rounding.
    double w = q.w, x = q.x, y = q.y, z = q.z;
    double norm = std::sqrt(w * w + x * x + y * y + z * z);
    if (norm == 0.0 || !std::isfinite(norm))
        return Vec3::Zero;
    w /= norm, x /= norm, y /= norm, z /= norm;

    // Rotation matrix entries (row, column) of R = Ry * Rx * Rz.
    double m00 = 1.0 - 2.0 * (y * y + z * z), m01 = 2.0 * (x * y - w * z), m02 = 2.0 * (x * z + w * y);
    double m20 = 2.0 * (x * z - w * y), m21 = 2.0 * (y * z + w * x), m22 = 1.0 - 2.0 * (x * x + y * y);
    double sinPitch = 2.0 * (w * x - y * z); // -m12
    // cos(pitch) from sums of squares: sqrt(1 - sin^2) would lose all its digits near the poles.
    double oneMinus = (w - x) * (w - x) + (y + z) * (y + z);
    double onePlus = (w + x) * (w + x) + (y - z) * (y - z);
    double cosPitch = std::sqrt(oneMinus * onePlus);

    if (cosPitch < PoleCosine) {
        // Only yaw minus (or plus) roll is defined here; give it all to yaw.
        double pitch = sinPitch > 0.0 ? 3.14159265358979323846 / 2.0 : -3.14159265358979323846 / 2.0;
        return {ToDegrees0To360(pitch), ToDegrees0To360(std::atan2(-m20, m00)), 0.0f};
    }
    double pitch = std::atan2(sinPitch, cosPitch);
    double yaw = std::atan2(m02, m22);
    // Roll from what is left after undoing yaw: it absorbs any error in yaw, so the angles always
    // rebuild the same rotation even where yaw alone is poorly conditioned.
    double r = std::sqrt(m02 * m02 + m22 * m22);
    double sinYaw = m02 / r, cosYaw = m22 / r;
    double roll = std::atan2(sinYaw * m21 - cosYaw * m01, cosYaw * m00 - sinYaw * m20);
    return {ToDegrees0To360(pitch), ToDegrees0To360(yaw), ToDegrees0To360(roll)};
}

Quaternion AngleAxis(float degrees, Vector3 axis) {
    float length = Vec::Magnitude(axis);
    if (length < Vec::ZeroLength)
        return QuaternionIdentity;
    float half = HalfAngleRadians(degrees);
    Vector3 v = axis / length * std::sin(half);
    return {std::cos(half), v.x, v.y, v.z};
}

Quaternion FromToRotation(Vector3 from, Vector3 to) {
    Vector3 a = Vec::Normalized(from), b = Vec::Normalized(to);
    if (a == Vec3::Zero || b == Vec3::Zero)
        return QuaternionIdentity;
    float d = Vec::Dot(a, b);
    if (d < -1.0f + 1e-6f) {
        // Opposite directions: any perpendicular axis is a shortest turn; prefer one in the ground plane
        // so that turning Forward onto Back is a yaw.
        Vector3 axis = Vec::Cross(Vec3::Right, a);
        if (Vec::SqrMagnitude(axis) < 1e-6f)
            axis = Vec::Cross(Vec3::Up, a);
        axis = Vec::Normalized(axis);
        return {0.0f, axis.x, axis.y, axis.z};
    }
    Vector3 c = Vec::Cross(a, b);
    return glm::normalize(Quaternion{1.0f + d, c.x, c.y, c.z});
}

Quaternion LookRotation(Vector3 forward, Vector3 up) {
    Vector3 f = Vec::Normalized(forward);
    if (f == Vec3::Zero)
        return QuaternionIdentity;
    Vector3 right = Vec::Cross(Vec::Normalized(up), f);
    if (Vec::Magnitude(right) < Vec::ZeroLength)
        return FromToRotation(Vec3::Forward, f);
    right = Vec::Normalized(right);
    Vector3 trueUp = Vec::Cross(f, right);
    return glm::normalize(glm::quat_cast(glm::mat3(right, trueUp, f)));
}

float Angle(Quaternion a, Quaternion b) {
    Quaternion delta = glm::conjugate(a) * b;
    float vectorPart = std::sqrt(delta.x * delta.x + delta.y * delta.y + delta.z * delta.z);
    // atan2 stays precise for tiny angles, where acos of the dot product would round to zero.
    return 2.0f * std::atan2(vectorPart, std::fabs(delta.w)) * Mathf::Rad2Deg;
}

Quaternion SlerpUnclamped(Quaternion a, Quaternion b, float t) {
    if (glm::dot(a, b) < 0.0f)
        b = -b;
    Vector4 va{a.x, a.y, a.z, a.w}, vb{b.x, b.y, b.z, b.w};
    float theta = 2.0f * std::atan2(glm::length(va - vb), glm::length(va + vb));
    float sinTheta = std::sin(theta);
    Vector4 result;
    if (sinTheta < 1e-5f) {
        result = va + (vb - va) * t;
    } else {
        result = va * (std::sin((1.0f - t) * theta) / sinTheta) + vb * (std::sin(t * theta) / sinTheta);
    }
    result = glm::normalize(result);
    return {result.w, result.x, result.y, result.z};
}

Quaternion Slerp(Quaternion a, Quaternion b, float t) {
    return SlerpUnclamped(a, b, Mathf::Clamp01(t));
}

Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegrees) {
    float angle = Angle(from, to);
    if (angle == 0.0f || maxDegrees >= angle)
        return to;
    return SlerpUnclamped(from, to, maxDegrees / angle);
}

Quaternion Inverse(Quaternion q) {
    return glm::inverse(q);
}

Vector3 Forward(Quaternion q) {
    return q * Vec3::Forward;
}
Vector3 Right(Quaternion q) {
    return q * Vec3::Right;
}
Vector3 Up(Quaternion q) {
    return q * Vec3::Up;
}

} // namespace engine
