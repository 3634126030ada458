#pragma once
#include "engine/math/Types.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

/// Triangles of static geometry in the collider's local frame: three indices per triangle.
struct TriangleMesh {
    std::vector<Vector3> vertices;
    std::vector<uint32_t> indices;
};

/// What a collider looks like in its object's local frame, before the object's scale. The physics
/// world builds its shapes from this, so collider classes never see the physics library.
struct ColliderShape {
    enum class Kind { Box, Sphere, Capsule, Mesh };
    Kind kind = Kind::Box;
    Vector3 center{0, 0, 0};
    /// Box edge lengths.
    Vector3 size{1, 1, 1};
    float radius = 0.5f;
    /// Capsule length including both caps.
    float height = 2.0f;
    /// Capsule axis: 0 = X, 1 = Y, 2 = Z.
    int direction = 1;
    std::shared_ptr<const TriangleMesh> mesh;

    bool operator==(const ColliderShape& other) const = default;
};

} // namespace engine
