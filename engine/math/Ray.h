/*
 * Pairs an origin with a unit direction, so the distance passed to GetPoint is a true length.
 */
#pragma once
#include "engine/math/Types.h"

#include <glm/geometric.hpp>

namespace engine {

/// A half-line; `direction` is kept normalised.
struct Ray {
    Vector3 origin{0, 0, 0};
    Vector3 direction{0, 0, 1};

    Ray() = default;
    // A zero direction cannot be normalised, so it becomes +Z.
    Ray(Vector3 origin, Vector3 direction)
        : origin(origin), direction(glm::dot(direction, direction) > 0 ? glm::normalize(direction) : Vector3(0, 0, 1)) {}
    Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

} // namespace engine
