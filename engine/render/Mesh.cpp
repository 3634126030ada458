/*
 * Computes a mesh's local box and makes triangle winding agree with the vertex normals.
 */
#include "engine/render/Mesh.h"

#include <glm/geometric.hpp>
#include <utility>

namespace engine {

void Mesh::RecalculateBounds() {
    if (vertices.empty()) {
        bounds = Bounds();
        return;
    }
    Vector3 lo = vertices[0].position, hi = lo;
    for (const MeshVertex& v : vertices) {
        lo = glm::min(lo, v.position);
        hi = glm::max(hi, v.position);
    }
    bounds = Bounds::FromMinMax(lo, hi);
}

void Mesh::OrientTriangles() {
    // Indices left over after the last full triangle are ignored.
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        const MeshVertex& a = vertices[indices[i]];
        const MeshVertex& b = vertices[indices[i + 1]];
        const MeshVertex& c = vertices[indices[i + 2]];
        Vector3 faceNormal = glm::cross(b.position - a.position, c.position - a.position);
        // Swapping two corners reverses the winding. A triangle without area gives a dot product
        // of zero and stays as it is.
        if (glm::dot(faceNormal, a.normal + b.normal + c.normal) < 0.0f)
            std::swap(indices[i + 1], indices[i + 2]);
    }
}

} // namespace engine
