#pragma once
#include "engine/math/Bounds.h"
#include "engine/math/Types.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

struct MeshVertex {
    Vector3 position{0, 0, 0};
    Vector3 normal{0, 1, 0};
    Vector2 uv{0, 0};
    /// Multiplies the material colour (compound meshes colour their parts this way).
    Vector4 color{1, 1, 1, 1};
};

/// Triangles on the CPU with their local bounds, so sizes are known headless. The renderer uploads
/// a mesh once and keeps it while the mesh lives; a mesh is not changed after it is shared.
class Mesh {
public:
    std::string name;
    std::vector<MeshVertex> vertices;
    /// Three per triangle, ordered so that cross(b - a, c - a) points out of the surface.
    std::vector<uint32_t> indices;

    const Bounds& LocalBounds() const { return bounds; }
    void RecalculateBounds();
    /// Turns every triangle to face the way its vertex normals point.
    void OrientTriangles();
    size_t TriangleCount() const { return indices.size() / 3; }

private:
    Bounds bounds;
};

} // namespace engine
