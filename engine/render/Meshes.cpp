/*
 * Builds triangle meshes in code by appending vertices and indices to a fresh mesh, then sending
 * it through one closing step that names it, orients its triangles and works out its bounds. The
 * two box shapes share a face-grid generator and differ in the function that places its points;
 * sphere and capsule share a ring generator and differ in how far its halves are pulled apart.
 * Merging copies placed and tinted parts into one vertex list, shifting their indices to match.
 * Meshes can also be kept by name in a shared registry, separate from the building code.
 */
#include "engine/render/Meshes.h"

#include "engine/math/Mathf.h"
#include "engine/math/Matrix.h"
#include "engine/serial/NamedRegistry.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/matrix.hpp>

namespace engine {
namespace {
// The builders do not keep one winding: both cylinder caps, for example, list their triangles in
// the same order although they face opposite ways. OrientTriangles therefore has to run on what
// they produce, after the last index is in.
std::shared_ptr<Mesh> Finish(std::shared_ptr<Mesh> mesh, const char* name) {
    mesh->name = name;
    mesh->OrientTriangles();
    mesh->RecalculateBounds();
    return mesh;
}

// The index returned stays right because vertices are only ever appended. The colour starts as
// white, the neutral factor, so that a tint multiplied in by Combine comes out unchanged.
uint32_t Add(Mesh& m, Vector3 p, Vector3 n, Vector2 uv) {
    m.vertices.push_back({p, n, uv, {1, 1, 1, 1}});
    return static_cast<uint32_t>(m.vertices.size() - 1);
}

// The corners must follow one another around the rim, since the quad is split along a-c: 0, 1, 2,
// 3 gives 0, 1, 2 and 0, 2, 3. In crossed order the two triangles would overlap.
void AddQuadIndices(Mesh& m, uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
    m.indices.insert(m.indices.end(), {a, b, c, a, c, d});
}

// A grid over each face of a box; `coords` are the grid lines along an axis from -1 to 1, mapped
// onto the surface by `place`, which also gives the normal.
template <class Place> void BoxFaces(Mesh& m, const std::vector<float>& coords, Place&& place) {
    // Faces share no vertices, even along common edges, so each can keep its own normals and uv.
    // Two grid lines give 6 * 4 = 24 vertices and 12 triangles.
    const Vector3 axes[3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    for (int axis = 0; axis < 3; ++axis)
        for (float side : {-1.0f, 1.0f}) {
            Vector3 n = axes[axis] * side;
            // The next two axes in cyclic order span the face. Both sides of an axis use the same
            // pair, so opposite faces come out wound oppositely relative to their normals.
            Vector3 u = axes[(axis + 1) % 3], v = axes[(axis + 2) % 3];
            auto base = static_cast<uint32_t>(m.vertices.size());
            size_t count = coords.size();
            for (size_t j = 0; j < count; ++j)
                for (size_t i = 0; i < count; ++i) {
                    Vector3 p = n + u * coords[i] + v * coords[j];
                    auto [pos, normal] = place(p, n);
                    Vector2 uv{(coords[i] + 1) * 0.5f, (coords[j] + 1) * 0.5f};
                    Add(m, pos, normal, uv);
                }
            for (size_t j = 0; j + 1 < count; ++j)
                for (size_t i = 0; i + 1 < count; ++i) {
                    // Vertices went in row by row along u, so a step in y is `count` indices;
                    // `base` skips the faces already made.
                    auto at = [&](size_t x, size_t y) { return base + static_cast<uint32_t>(y * count + x); };
                    AddQuadIndices(m, at(i, j), at(i + 1, j), at(i + 1, j + 1), at(i, j + 1));
                }
        }
}

// Angle 0 points along +Z and a quarter turn along +X.
Vector3 Rotated(float radius, float angle, float y) {
    return {radius * std::sin(angle), y, radius * std::cos(angle)};
}
} // namespace

std::shared_ptr<Mesh> Meshes::Box(Vector3 size) {
    auto mesh = std::make_shared<Mesh>();
    Vector3 half = size * 0.5f;
    // For size (2, 4, 6) the cube corner (1, -1, 1) lands on (1, -2, 3).
    BoxFaces(*mesh, {-1.0f, 1.0f}, [&](Vector3 p, Vector3 n) { return std::pair{p * half, n}; });
    return Finish(mesh, "Box");
}

std::shared_ptr<Mesh> Meshes::RoundedBox(Vector3 size, float radius, int segments) {
    Vector3 half = size * 0.5f;
    // With no radius left the edge strips would have no width, so the plain box takes over.
    float r = std::clamp(radius, 0.0f, std::min({half.x, half.y, half.z}));
    if (r <= 0.0f)
        return Box(size);
    segments = std::max(segments, 1);
    auto mesh = std::make_shared<Mesh>();
    // The core box left after taking the radius off every side; an axis whose side is just 2 * r
    // gets 0 here.
    Vector3 inner = half - Vector3(r);
    // Grid lines on the unit cube: the flat middle, plus `segments` steps through each rounded edge.
    std::vector<float> coords;
    // Three segments give -1, -0.833, -0.667, -0.5 and then, from the second loop, 0.5, 0.667,
    // 0.833, 1: eight lines, with the flat part as one wide cell in the middle.
    for (int k = 0; k <= segments; ++k)
        coords.push_back(-1.0f + static_cast<float>(k) / segments * 0.5f);
    for (int k = segments; k >= 0; --k)
        coords.push_back(1.0f - static_cast<float>(k) / segments * 0.5f);
    BoxFaces(*mesh, coords, [&](Vector3 p, Vector3 n) {
        // Unit-cube point to a point on the box: [-1,-0.5] spans the edge, [-0.5,0.5] the flat part.
        Vector3 onBox;
        for (int a = 0; a < 3; ++a) {
            float c = p[a];
            float t = std::fabs(c);
            float sign = c < 0 ? -1.0f : 1.0f;
            // The branches meet at 0.5. With inner 0.8 and r 0.2, c = 0.5 gives 0.8, c = 0.75
            // gives 0.9 and c = 1 gives 1.0, the full half side.
            onBox[a] = t <= 0.5f ? c * 2.0f * inner[a] : sign * (inner[a] + (t - 0.5f) * 2.0f * r);
        }
        // The surface is the core box swept by a ball: take the nearest core point and go out from
        // it by r. On a flat part `out` runs along the face axis alone, so the normal equals n; n
        // itself steps in when r is too tiny to normalize.
        Vector3 clamped = glm::clamp(onBox, -inner, inner);
        Vector3 out = onBox - clamped;
        Vector3 normal = glm::dot(out, out) > 1e-12f ? glm::normalize(out) : n;
        return std::pair{clamped + normal * r, normal};
    });
    return Finish(mesh, "RoundedBox");
}

std::shared_ptr<Mesh> Meshes::Cylinder(float radius, float height, int segments) {
    segments = std::max(segments, 3);
    auto mesh = std::make_shared<Mesh>();
    float h = height * 0.5f;
    // One column more than segments: the last repeats the first position with u = 1, else the
    // closing quad would squeeze the whole texture backwards from near 1 to 0.
    for (int i = 0; i <= segments; ++i) {
        float a = 2.0f * Mathf::PI * static_cast<float>(i) / segments;
        Vector3 n = Rotated(1.0f, a, 0.0f);
        float u = static_cast<float>(i) / segments;
        Add(*mesh, Rotated(radius, a, -h), n, {u, 0});
        Add(*mesh, Rotated(radius, a, h), n, {u, 1});
    }
    for (int i = 0; i < segments; ++i) {
        // Each column holds two vertices, bottom then top, so b + 2 and b + 3 are the next
        // column's.
        auto b = static_cast<uint32_t>(i * 2);
        AddQuadIndices(*mesh, b, b + 2, b + 3, b + 1);
    }
    for (float side : {-1.0f, 1.0f}) {
        Vector3 n{0, side, 0};
        // Caps get their own rim vertices, because the side's normals point outward rather than
        // along Y.
        uint32_t centre = Add(*mesh, {0, side * h, 0}, n, {0.5f, 0.5f});
        for (int i = 0; i <= segments; ++i) {
            float a = 2.0f * Mathf::PI * static_cast<float>(i) / segments;
            Add(*mesh, Rotated(radius, a, side * h), n, {0.5f + 0.5f * std::sin(a), 0.5f + 0.5f * std::cos(a)});
        }
        for (int i = 0; i < segments; ++i)
            mesh->indices.insert(mesh->indices.end(), {centre, centre + 1 + i, centre + 2 + i});
    }
    return Finish(mesh, "Cylinder");
}

namespace {
// Rings of a sphere of `radius` split at the equator by `stretch` (0 for a sphere, the cylinder
// length for a capsule).
std::shared_ptr<Mesh> Rounded(float radius, float stretch, int rings, int segments) {
    // An even count puts a ring exactly on the equator, where the halves are parted; 5 becomes 6.
    rings = std::max(rings, 2);
    if (rings % 2)
        ++rings;
    segments = std::max(segments, 3);
    auto mesh = std::make_shared<Mesh>();
    int columns = segments + 1;
    auto ringAt = [&](int ring, float yOffset) {
        float polar = Mathf::PI * static_cast<float>(ring) / rings;
        for (int i = 0; i <= segments; ++i) {
            float a = 2.0f * Mathf::PI * static_cast<float>(i) / segments;
            Vector3 n{std::sin(polar) * std::sin(a), std::cos(polar), std::sin(polar) * std::cos(a)};
            Add(*mesh, n * radius + Vector3(0, yOffset, 0), n,
                {static_cast<float>(i) / segments, 1.0f - static_cast<float>(ring) / rings});
        }
    };
    // The upper half is offset up, the lower half down; the equator appears twice for a capsule.
    int rows = 0;
    // Each half has rings / 2 + 1 rows, so 12 rings make 14. The band between the two equator rows
    // is the capsule's straight wall; for a sphere it has no height, and the area filter below
    // removes it.
    for (int ring = 0; ring <= rings / 2; ++ring, ++rows)
        ringAt(ring, stretch * 0.5f);
    for (int ring = rings / 2; ring <= rings; ++ring, ++rows)
        ringAt(ring, -stretch * 0.5f);
    for (int row = 0; row + 1 < rows; ++row)
        for (int i = 0; i < segments; ++i) {
            auto a = static_cast<uint32_t>(row * columns + i);
            auto b = static_cast<uint32_t>((row + 1) * columns + i);
            AddQuadIndices(*mesh, a, a + 1, b + 1, b);
        }
    // Pole rows collapse into points, giving zero-area triangles: drop them.
    std::vector<uint32_t> kept;
    for (size_t t = 0; t + 2 < mesh->indices.size(); t += 3) {
        Vector3 p0 = mesh->vertices[mesh->indices[t]].position, p1 = mesh->vertices[mesh->indices[t + 1]].position,
                p2 = mesh->vertices[mesh->indices[t + 2]].position;
        Vector3 c = glm::cross(p1 - p0, p2 - p0);
        // A tolerance rather than zero, as the sine of a float pi is not exactly 0 and the lower
        // pole row is not quite a point. Vertices left without triangles stay in the mesh.
        if (glm::dot(c, c) > 1e-14f)
            kept.insert(kept.end(), {mesh->indices[t], mesh->indices[t + 1], mesh->indices[t + 2]});
    }
    mesh->indices = std::move(kept);
    return mesh;
}
} // namespace

std::shared_ptr<Mesh> Meshes::Sphere(float radius, int rings, int segments) {
    return Finish(Rounded(radius, 0.0f, rings, segments), "Sphere");
}

std::shared_ptr<Mesh> Meshes::Capsule(float radius, float height, int segments) {
    // Radius 0.5 and height 2 give 1: equators at +-0.5, poles at +-1. A height under the diameter
    // yields a plain sphere.
    float stretch = std::max(height - 2.0f * radius, 0.0f);
    return Finish(Rounded(radius, stretch, std::max(segments / 2 * 2, 4), segments), "Capsule");
}

std::shared_ptr<Mesh> Meshes::Plane(Vector2 size) {
    auto mesh = std::make_shared<Mesh>();
    Vector3 n{0, 1, 0};
    float x = size.x * 0.5f, z = size.y * 0.5f;
    auto a = Add(*mesh, {-x, 0, -z}, n, {0, 0});
    auto b = Add(*mesh, {x, 0, -z}, n, {1, 0});
    auto c = Add(*mesh, {x, 0, z}, n, {1, 1});
    auto d = Add(*mesh, {-x, 0, z}, n, {0, 1});
    AddQuadIndices(*mesh, a, b, c, d);
    return Finish(mesh, "Plane");
}

std::shared_ptr<Mesh> Meshes::Quad(Vector2 size) {
    auto mesh = std::make_shared<Mesh>();
    Vector3 n{0, 0, -1};
    float x = size.x * 0.5f, y = size.y * 0.5f;
    auto a = Add(*mesh, {-x, -y, 0}, n, {0, 0});
    auto b = Add(*mesh, {x, -y, 0}, n, {1, 0});
    auto c = Add(*mesh, {x, y, 0}, n, {1, 1});
    auto d = Add(*mesh, {-x, y, 0}, n, {0, 1});
    AddQuadIndices(*mesh, a, b, c, d);
    return Finish(mesh, "Quad");
}

std::shared_ptr<Mesh> Meshes::Combine(const std::vector<MeshPart>& parts) {
    auto mesh = std::make_shared<Mesh>();
    for (const MeshPart& part : parts) {
        if (!part.mesh)
            continue;
        auto base = static_cast<uint32_t>(mesh->vertices.size());
        // The inverse transpose keeps normals square to the surface under uneven scale: with x
        // doubled, (0.71, 0.71, 0) becomes (0.45, 0.89, 0) once normalized, leaning away from the
        // stretch.
        glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(part.transform)));
        Vector4 tint{part.color.r, part.color.g, part.color.b, part.color.a};
        // Taken by value, so the shared source mesh is left as it was.
        for (MeshVertex v : part.mesh->vertices) {
            v.position = MultiplyPoint(part.transform, v.position);
            Vector3 n = normalMatrix * v.normal;
            v.normal = glm::dot(n, n) > 0 ? glm::normalize(n) : v.normal;
            v.color *= tint;
            mesh->vertices.push_back(v);
        }
        // Indices are relative to their own part: after a 24-vertex box, the next part's index 0
        // becomes 24.
        for (uint32_t index : part.mesh->indices)
            mesh->indices.push_back(base + index);
    }
    return Finish(mesh, "Compound");
}

namespace {
// Registering, finding and clearing all come through here, so the registry has its kind before it
// is used.
NamedRegistry<std::shared_ptr<const Mesh>>& Table() {
    auto& registry = NamedRegistry<std::shared_ptr<const Mesh>>::Shared();
    if (registry.Kind() != "mesh")
        registry.SetKind("mesh");
    return registry;
}
} // namespace

void Meshes::Register(std::string name, std::shared_ptr<const Mesh> mesh) {
    Table().Register(std::move(name), std::move(mesh));
}

std::shared_ptr<const Mesh> Meshes::Find(std::string_view name) {
    const auto* found = Table().Find(name);
    // The caller gets its own shared_ptr, which keeps the mesh alive after the name is replaced or
    // the table cleared.
    return found ? *found : nullptr;
}

void Meshes::Clear() {
    Table().Clear();
}

} // namespace engine
