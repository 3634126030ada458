#pragma once
#include "engine/math/Color.h"
#include "engine/render/Mesh.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// One piece of a compound mesh: a mesh placed by a local matrix and tinted.
struct MeshPart {
    std::shared_ptr<const Mesh> mesh;
    Matrix4 transform{1.0f};
    Color color = Color::white;
};

/// The procedural mesh library and the process-wide table of meshes by name. Every shape is
/// centred on the origin with its size in metres.
class Meshes {
public:
    static std::shared_ptr<Mesh> Box(Vector3 size);
    /// A box whose edges are rounded with `radius` (clamped to half the smallest side).
    static std::shared_ptr<Mesh> RoundedBox(Vector3 size, float radius, int segments = 3);
    /// Upright along Y.
    static std::shared_ptr<Mesh> Cylinder(float radius, float height, int segments = 24);
    static std::shared_ptr<Mesh> Sphere(float radius, int rings = 12, int segments = 24);
    /// Upright along Y; `height` is the whole length, caps included (at least 2 * radius).
    static std::shared_ptr<Mesh> Capsule(float radius, float height, int segments = 16);
    /// Flat in XZ, facing +Y.
    static std::shared_ptr<Mesh> Plane(Vector2 size);
    /// Flat in XY, facing -Z (toward a viewer looking along +Z).
    static std::shared_ptr<Mesh> Quad(Vector2 size);
    /// The parts merged into one mesh (one draw call), each vertex tinted by its part's colour.
    static std::shared_ptr<Mesh> Combine(const std::vector<MeshPart>& parts);

    /// Replaces any mesh of that name.
    static void Register(std::string name, std::shared_ptr<const Mesh> mesh);
    /// nullptr when no mesh has that name.
    static std::shared_ptr<const Mesh> Find(std::string_view name);
    static void Clear();
};

} // namespace engine
