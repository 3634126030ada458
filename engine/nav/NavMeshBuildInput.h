#pragma once
#include "engine/math/Bounds.h"
#include "engine/math/Types.h"

#include <cmath>
#include <span>
#include <vector>

namespace engine {

/// One source's share of a surface build, in world space. A triangle (a, b, c) faces the side its normal
/// (b - a) x (c - a) points to; only upward-facing ones can be walked on.
struct NavMeshSourceGeometry {
    std::vector<float> vertices; // x, y, z per vertex
    std::vector<int> triangles;  // three vertex indices per triangle
    /// Around the vertices; a source without a vertex has min above max.
    Vector3 min{0, 0, 0}, max{0, 0, 0};
    /// The geometry is a box whose faces are level or upright, filling exactly `min` to `max`: it is
    /// voxelised as the solid it is, much faster than its triangles.
    bool isUprightBox = false;

    bool IsFinite() const {
        return std::isfinite(min.x) && std::isfinite(min.y) && std::isfinite(min.z) && std::isfinite(max.x) &&
               std::isfinite(max.y) && std::isfinite(max.z);
    }
};

/// Geometry and settings for a surface build; the caller keeps the sources alive while it builds.
struct NavMeshBuildInput {
    std::span<const NavMeshSourceGeometry> sources;
    /// The volume built; see `NavMeshSurface::buildBounds`. Zero size: around all the sources.
    Bounds area;
    float agentRadius = 0.5f, agentHeight = 2.0f, maxClimb = 0.4f, maxSlope = 45.0f;
    float cellSize = 0.1f, cellHeight = 0.05f;
    /// Cells along a tile's side.
    int tileSize = 32;

    bool HasArea() const { return area.Size() != Vector3(0, 0, 0); }
};

} // namespace engine
