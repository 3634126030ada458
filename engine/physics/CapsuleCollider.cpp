/*
 * Turns the capsule's fields into a local shape, correcting out-of-range values only in the
 * returned copy.
 */
#include "engine/physics/CapsuleCollider.h"

#include <algorithm>

namespace engine {

ColliderShape CapsuleCollider::Shape() const {
    ColliderShape s;
    s.kind = ColliderShape::Kind::Capsule;
    s.center = center;
    s.radius = radius;
    // Radius 1.5 with height 2 gives 3, a plain sphere.
    s.height = std::max(height, 2.0f * radius);
    s.direction = std::clamp(direction, 0, 2);
    return s;
}

} // namespace engine
