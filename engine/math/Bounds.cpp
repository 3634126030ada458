/*
 * Box operations that store a centre and half-size but reason in min and max corners. Tests and
 * unions derive the corners on demand, and results built from corners go through SetMinMax, which
 * turns them back into centre and extents. Expand skips that step and edits the extents directly.
 */
#include "engine/math/Bounds.h"

#include "engine/math/Matrix.h"

namespace engine {

Bounds Bounds::FromMinMax(Vector3 min, Vector3 max) {
    Bounds b;
    b.SetMinMax(min, max);
    return b;
}

// Needs min <= max on every axis; otherwise an extent goes negative and Contains rejects every
// point. On one axis, min 2 and max 6 give extent 2, then centre 4.
void Bounds::SetMinMax(Vector3 min, Vector3 max) {
    extents = (max - min) * 0.5f;
    center = min + extents;
}

// Rebuilding from min and max rounds, so a box that already holds what it is given is left untouched.
void Bounds::Encapsulate(Vector3 point) {
    if (Contains(point))
        return;
    SetMinMax(glm::min(Min(), point), glm::max(Max(), point));
}

void Bounds::Encapsulate(const Bounds& other) {
    if (Contains(other.Min()) && Contains(other.Max()))
        return;
    SetMinMax(glm::min(Min(), other.Min()), glm::max(Max(), other.Max()));
}

void Bounds::Expand(float amount) {
    extents += Vector3(amount * 0.5f);
}

bool Bounds::Contains(Vector3 point) const {
    Vector3 lo = Min(), hi = Max();
    return point.x >= lo.x && point.x <= hi.x && point.y >= lo.y && point.y <= hi.y && point.z >= lo.z &&
           point.z <= hi.z;
}

bool Bounds::Intersects(const Bounds& other) const {
    Vector3 lo = Min(), hi = Max(), otherLo = other.Min(), otherHi = other.Max();
    return lo.x <= otherHi.x && hi.x >= otherLo.x && lo.y <= otherHi.y && hi.y >= otherLo.y && lo.z <= otherHi.z &&
           hi.z >= otherLo.z;
}

Vector3 Bounds::ClosestPoint(Vector3 point) const {
    return glm::clamp(point, Min(), Max());
}

Bounds Bounds::Transformed(const Matrix4& m) const {
    Vector3 lo = Min(), hi = Max();
    Vector3 first = MultiplyPoint(m, lo);
    Vector3 newMin = first, newMax = first;
    // Bits 0, 1 and 2 of corner pick hi over lo for x, y and z, so 5 is (hi.x, lo.y, hi.z). Corner
    // 0 is already in first.
    for (int corner = 1; corner < 8; ++corner) {
        Vector3 p{(corner & 1) ? hi.x : lo.x, (corner & 2) ? hi.y : lo.y, (corner & 4) ? hi.z : lo.z};
        Vector3 q = MultiplyPoint(m, p);
        newMin = glm::min(newMin, q);
        newMax = glm::max(newMax, q);
    }
    return FromMinMax(newMin, newMax);
}

} // namespace engine
