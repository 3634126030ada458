#pragma once
// Private to the navigation module: the colliders a surface is built from.
#include "engine/core/Ref.h"
#include "engine/math/Bounds.h"
#include "engine/math/Types.h"
#include "engine/nav/NavMeshBuildInput.h"
#include "engine/physics/ColliderShape.h"

#include <cstdint>
#include <vector>

namespace engine {

class Collider;

/// The source geometry of one surface, kept between builds so that a rebuild knows what changed: the alive,
/// enabled, solid colliders of the chosen layers that do not belong to a dynamic body, skipping anything under
/// a `NavMeshIgnore` and whatever walks (agents and character controllers), in creation order.
class NavMeshSources {
public:
    /// Reads the current world's colliders again, keeping the geometry of those whose shape and pose are
    /// unchanged. The world bounds of what was added, removed, moved or reshaped (before and after) are
    /// appended to `changed`.
    void Refresh(uint32_t layerMask, std::vector<Bounds>& changed);
    const std::vector<NavMeshSourceGeometry>& Geometry() const { return geometry; }

private:
    struct Entry {
        Ref<Collider> collider;
        ColliderShape shape;
        Matrix4 pose{1.0f};
    };
    std::vector<Entry> entries;
    std::vector<NavMeshSourceGeometry> geometry;
};

} // namespace engine
