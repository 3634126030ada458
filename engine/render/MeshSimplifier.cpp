/*
 * Makes a coarse copy of a mesh by merging vertices that share a grid cell and a facing, then
 * rebuilding the triangles on the merged vertices. Sums are gathered per cluster first and divided
 * by the count afterwards. The result is nullptr when the input is unusable or too few triangles
 * are saved.
 */
#include "engine/render/MeshSimplifier.h"

#include "engine/render/Mesh.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <glm/geometric.hpp>
#include <set>
#include <unordered_map>

namespace engine {

namespace {

/// Which of the six axis directions a normal leans to most.
int FacingOf(Vector3 n) {
    Vector3 a = glm::abs(n);
    int axis = a.x >= a.y && a.x >= a.z ? 0 : (a.y >= a.z ? 1 : 2);
    // Even numbers are positive directions and odd ones negative: (0, -1, 0) has axis 1 and gives
    // 3.
    return axis * 2 + (n[axis] < 0.0f ? 1 : 0);
}

struct Cluster {
    Vector3 position{0, 0, 0};
    Vector3 normal{0, 0, 0};
    Vector2 uv{0, 0};
    Vector4 color{0, 0, 0, 0};
    int count = 0;
};

} // namespace

std::shared_ptr<const Mesh> MeshSimplifier::Simplify(const Mesh& mesh, int cellsAcross) {
    if (mesh.vertices.empty() || mesh.indices.size() < 3 || cellsAcross < 1)
        return nullptr;
    const Bounds& bounds = mesh.LocalBounds();
    const Vector3 size = bounds.Size();
    const float largest = std::max({size.x, size.y, size.z});
    // The mesh's bounds must be up to date, since the grid is laid over them. Written this way
    // round, the test also refuses NaN.
    if (!(largest > 0.0f))
        return nullptr;
    const float cell = largest / static_cast<float>(cellsAcross);
    const Vector3 origin = bounds.Min();
    auto cellOf = [&](Vector3 p) {
        Vector3 c = glm::floor((p - origin) / cell);
        return glm::ivec3(glm::clamp(c, Vector3(0.0f), Vector3(static_cast<float>(cellsAcross))));
    };
    // A vertex on the far face lands in cell cellsAcross itself, so 8 cells need 9 indices per
    // axis.
    const int side = cellsAcross + 1;

    std::unordered_map<int64_t, int> clusterOf;
    std::vector<Cluster> clusters;
    std::vector<int> vertexCluster(mesh.vertices.size());
    for (size_t i = 0; i < mesh.vertices.size(); ++i) {
        const MeshVertex& v = mesh.vertices[i];
        glm::ivec3 c = cellOf(v.position);
        // Each mix of cell and facing gets its own number: with side 9, cell (1, 2, 3) and facing
        // 2 give 614. Including the facing keeps hard edges, as a box corner's three normals are
        // not averaged.
        int64_t key = ((static_cast<int64_t>(c.x) * side + c.y) * side + c.z) * 6 + FacingOf(v.normal);
        auto [it, isNew] = clusterOf.emplace(key, static_cast<int>(clusters.size()));
        if (isNew)
            clusters.emplace_back();
        Cluster& k = clusters[static_cast<size_t>(it->second)];
        k.position += v.position;
        k.normal += v.normal;
        k.uv += v.uv;
        k.color += v.color;
        ++k.count;
        vertexCluster[i] = it->second;
    }

    auto simple = std::make_shared<Mesh>();
    simple->name = mesh.name + " (coarse)";
    simple->vertices.reserve(clusters.size());
    for (const Cluster& k : clusters) {
        float n = static_cast<float>(k.count);
        MeshVertex v;
        v.position = k.position / n;
        float length = glm::length(k.normal);
        // Normals that sum to nothing have no direction, so up is used instead of dividing by
        // zero.
        v.normal = length > 1e-6f ? k.normal / length : Vector3(0, 1, 0);
        v.uv = k.uv / n;
        v.color = k.color / n;
        simple->vertices.push_back(v);
    }
    std::set<std::array<uint32_t, 3>> kept;
    for (size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
        std::array<uint32_t, 3> tri;
        for (int k = 0; k < 3; ++k) {
            uint32_t index = mesh.indices[t + static_cast<size_t>(k)];
            if (index >= mesh.vertices.size())
                return nullptr;
            tri[static_cast<size_t>(k)] = static_cast<uint32_t>(vertexCluster[index]);
        }
        // Two corners merged into one cluster leave no area to draw.
        if (tri[0] == tri[1] || tri[1] == tri[2] || tri[0] == tri[2])
            continue;
        // The same triangle twice (with the same winding) is drawn once.
        std::array<uint32_t, 3> key = tri;
        // Rotating the smallest index to the front keeps the winding: (5, 2, 7) becomes (2, 7, 5),
        // while the reverse face (5, 7, 2) becomes (2, 5, 7) and is kept separately.
        std::rotate(key.begin(), std::min_element(key.begin(), key.end()), key.end());
        if (!kept.insert(key).second)
            continue;
        simple->indices.insert(simple->indices.end(), tri.begin(), tri.end());
    }
    // At most two thirds of the triangles may remain: from 90, a copy with 60 passes and one with
    // 61 does not.
    if (simple->indices.empty() || simple->TriangleCount() * 3 > mesh.TriangleCount() * 2)
        return nullptr;
    simple->RecalculateBounds();
    return simple;
}

} // namespace engine
