#pragma once
#include "engine/math/Types.h"

namespace engine {

/// An axis-aligned box kept as centre and half-size (extents). Extents are expected non-negative.
class Bounds {
public:
    Bounds() = default;
    /// size is the full edge lengths, twice the extents.
    Bounds(Vector3 center, Vector3 size) : center(center), extents(size * 0.5f) {}
    static Bounds FromMinMax(Vector3 min, Vector3 max);

    Vector3 Size() const { return extents * 2.0f; }
    Vector3 Min() const { return center - extents; }
    Vector3 Max() const { return center + extents; }

    /// Grows to include the point.
    void Encapsulate(Vector3 point);
    void Encapsulate(const Bounds& other);
    /// Grows the size by amount on every axis (half on each side); a negative amount shrinks it.
    void Expand(float amount);

    /// Points on the faces count as inside.
    bool Contains(Vector3 point) const;
    /// Boxes that only touch count as intersecting.
    bool Intersects(const Bounds& other) const;
    /// The point of the box nearest to point (point itself when inside).
    Vector3 ClosestPoint(Vector3 point) const;
    /// The axis-aligned box around the eight transformed corners.
    Bounds Transformed(const Matrix4& m) const;

    /// Exact comparison of centre and extents.
    bool operator==(const Bounds& other) const = default;

    Vector3 center{0, 0, 0};
    Vector3 extents{0, 0, 0};

private:
    void SetMinMax(Vector3 min, Vector3 max);
};

} // namespace engine
