#include "engine/nav/NavMeshSurface.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshIgnore.h"
#include "engine/nav/NavigationWorld.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

#include <array>

namespace engine {

namespace {

void AddBox(NavMeshBuildInput& in, const Matrix4& m, Vector3 center, Vector3 half) {
    int base = static_cast<int>(in.vertices.size() / 3);
    for (int i = 0; i < 8; ++i) {
        Vector3 corner = center + Vector3(i & 1 ? half.x : -half.x, i & 2 ? half.y : -half.y, i & 4 ? half.z : -half.z);
        Vector3 w = Vector3(m * Vector4(corner, 1.0f));
        in.vertices.insert(in.vertices.end(), {w.x, w.y, w.z});
    }
    // Corner i has +x when bit 0 is set, +y for bit 1, +z for bit 2; each face's normal points out.
    static constexpr std::array<int, 36> faces = {
        2, 6, 7, 2, 7, 3, // +y
        0, 1, 5, 0, 5, 4, // -y
        1, 3, 7, 1, 7, 5, // +x
        0, 4, 6, 0, 6, 2, // -x
        4, 5, 7, 4, 7, 6, // +z
        0, 2, 3, 0, 3, 1, // -z
    };
    for (int f : faces)
        in.triangles.push_back(base + f);
}

void AddCollider(NavMeshBuildInput& in, const Collider& collider) {
    ColliderShape s = collider.Shape();
    const Matrix4& m = collider.GetTransform().LocalToWorldMatrix();
    switch (s.kind) {
    case ColliderShape::Kind::Box:
        AddBox(in, m, s.center, glm::abs(s.size) * 0.5f);
        break;
    // Round shapes are walked around as their boxes: a few centimetres of clearance lost, no more.
    case ColliderShape::Kind::Sphere:
        AddBox(in, m, s.center, Vector3(std::abs(s.radius)));
        break;
    case ColliderShape::Kind::Capsule: {
        Vector3 half(std::abs(s.radius));
        half[std::clamp(s.direction, 0, 2)] = std::max(std::abs(s.height) * 0.5f, std::abs(s.radius));
        AddBox(in, m, s.center, half);
        break;
    }
    case ColliderShape::Kind::Mesh: {
        if (!s.mesh)
            break;
        int base = static_cast<int>(in.vertices.size() / 3);
        for (Vector3 v : s.mesh->vertices) {
            Vector3 w = Vector3(m * Vector4(v, 1.0f));
            in.vertices.insert(in.vertices.end(), {w.x, w.y, w.z});
        }
        size_t count = s.mesh->indices.size() / 3 * 3;
        for (size_t i = 0; i < count; ++i) {
            if (s.mesh->indices[i] >= s.mesh->vertices.size()) {
                in.triangles.resize(in.triangles.size() - i % 3);
                break;
            }
            in.triangles.push_back(base + static_cast<int>(s.mesh->indices[i]));
        }
        break;
    }
    }
}

bool IsSource(const Collider& c, uint32_t layerMask) {
    if (!c.IsActiveAndEnabled() || c.IsTrigger())
        return false;
    const GameObject& go = c.GetGameObject();
    if ((layerMask & (1u << static_cast<unsigned>(go.Layer()))) == 0)
        return false;
    if (Rigidbody* body = c.AttachedRigidbody(); body && !body->IsKinematic())
        return false;
    // Whatever walks (agents, the player's controller) would cut holes where it happens to stand.
    if (dynamic_cast<const CharacterController*>(&c) || go.GetComponentInParent<NavMeshAgent>())
        return false;
    return go.GetComponentInParent<NavMeshIgnore>() == nullptr;
}

} // namespace

void NavMeshSurface::Start() {
    if (buildOnStart)
        BuildNavMesh();
}

bool NavMeshSurface::BuildNavMesh() {
    NavMeshBuildInput input;
    input.agentRadius = agentRadius;
    input.agentHeight = agentHeight;
    input.maxClimb = maxClimb;
    input.maxSlope = maxSlope;
    input.cellSize = cellSize;
    input.cellHeight = cellHeight;
    World& world = World::Current();
    for (Collider* c : world.FindObjectsOfType<Collider>())
        if (IsSource(*c, layerMask))
            AddCollider(input, *c);
    std::string error;
    if (!world.System<NavigationWorld>().Build(input, error)) {
        lastError = error;
        Log::Error("'{}': navigation surface not built: {}", GetGameObject().Name(), error);
        return false;
    }
    lastError.clear();
    return true;
}

} // namespace engine
