/*
 * Collects the colliders that shape a navigation surface and turns each into world-space
 * triangles. Refresh filters them with IsSource, reuses geometry whose shape and pose are
 * unchanged, and has GeometryOf make the rest. It also reports the bounds of each difference,
 * which is what lets a rebuild touch only some tiles. Entries and geometry are parallel lists:
 * index i in both is the same collider.
 */
#include "engine/nav/NavMeshSources.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshIgnore.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

#include <algorithm>
#include <array>
#include <limits>
#include <unordered_map>

namespace engine {

namespace {

// Grows the bounds as it goes, so they must start out inverted, as GeometryOf sets them.
void AddVertex(NavMeshSourceGeometry& g, Vector3 w) {
    g.vertices.insert(g.vertices.end(), {w.x, w.y, w.z});
    g.min = glm::min(g.min, w);
    g.max = glm::max(g.max, w);
}

// The half extents must not be negative, since one negative component would turn the faces inward;
// callers pass absolute values.
void AddBox(NavMeshSourceGeometry& g, const Matrix4& m, Vector3 center, Vector3 half) {
    int base = static_cast<int>(g.vertices.size() / 3);
    for (int i = 0; i < 8; ++i) {
        Vector3 corner = center + Vector3(i & 1 ? half.x : -half.x, i & 2 ? half.y : -half.y, i & 4 ? half.z : -half.z);
        AddVertex(g, Vector3(m * Vector4(corner, 1.0f)));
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
    // For half extents of 1, face 2, 6, 7 has edges (0, 0, 2) and (2, 0, 2), whose cross product
    // (0, 4, 0) points up.
    for (int f : faces)
        g.triangles.push_back(base + f);
}

/// Each local axis maps onto one world axis: the pose turns by quarter turns (and scales), as furniture
/// placed in the store does, so a box stays level and upright.
bool KeepsBoxesUpright(const Matrix4& m) {
    for (int column = 0; column < 3; ++column) {
        const Vector3 axis(m[column]);
        const Vector3 size = glm::abs(axis);
        const float longest = std::max({size.x, size.y, size.z});
        // The tolerance is relative to the longest component, so rounding left by a quarter turn
        // is ignored at any scale. A column (0, 0, -2) counts one axis and passes; a 45 degree
        // turn counts two and fails, as does a column scaled to zero with none.
        const int onAxis = (size.x > longest * 1e-5f) + (size.y > longest * 1e-5f) + (size.z > longest * 1e-5f);
        if (onAxis != 1)
            return false;
    }
    return true;
}

NavMeshSourceGeometry GeometryOf(const ColliderShape& s, const Matrix4& m) {
    NavMeshSourceGeometry g;
    g.min = Vector3(std::numeric_limits<float>::infinity());
    g.max = -g.min;
    switch (s.kind) {
    case ColliderShape::Kind::Box:
        AddBox(g, m, s.center, glm::abs(s.size) * 0.5f);
        g.isUprightBox = KeepsBoxesUpright(m);
        break;
    // Round shapes are walked around as their boxes: a few centimetres of clearance lost, no more.
    case ColliderShape::Kind::Sphere:
        AddBox(g, m, s.center, Vector3(std::abs(s.radius)));
        g.isUprightBox = KeepsBoxesUpright(m);
        break;
    case ColliderShape::Kind::Capsule: {
        Vector3 half(std::abs(s.radius));
        // Height includes the caps, so it cannot count for less than the radius: height 2 and
        // radius 0.5 give 1 along the axis, height 0.6 gives 0.5.
        half[std::clamp(s.direction, 0, 2)] = std::max(std::abs(s.height) * 0.5f, std::abs(s.radius));
        AddBox(g, m, s.center, half);
        g.isUprightBox = KeepsBoxesUpright(m);
        break;
    }
    case ColliderShape::Kind::Mesh: {
        // Without a mesh the source has no triangles and inverted bounds; the tile build and
        // AddChange both skip it.
        if (!s.mesh)
            break;
        for (Vector3 v : s.mesh->vertices)
            AddVertex(g, Vector3(m * Vector4(v, 1.0f)));
        // Drops an incomplete last triangle: 10 indices count as 9.
        size_t count = s.mesh->indices.size() / 3 * 3;
        for (size_t i = 0; i < count; ++i) {
            if (s.mesh->indices[i] >= s.mesh->vertices.size()) {
                // An index past the vertices ends the mesh there, and the started triangle is
                // taken back. A bad index at i = 7 removes one entry and leaves two whole
                // triangles.
                g.triangles.resize(g.triangles.size() - i % 3);
                break;
            }
            g.triangles.push_back(static_cast<int>(s.mesh->indices[i]));
        }
        break;
    }
    }
    return g;
}

bool IsSource(const Collider& c, uint32_t layerMask) {
    if (!c.IsActiveAndEnabled() || c.IsTrigger())
        return false;
    const GameObject& go = c.GetGameObject();
    if ((layerMask & (1u << static_cast<unsigned>(go.Layer()))) == 0)
        return false;
    // Colliders with no body or a kinematic one stay in; a dynamic body may move at any time.
    if (Rigidbody* body = c.AttachedRigidbody(); body && !body->IsKinematic())
        return false;
    // Whatever walks (agents, the player's controller) would cut holes where it happens to stand.
    if (dynamic_cast<const CharacterController*>(&c) || go.GetComponentInParent<NavMeshAgent>())
        return false;
    return go.GetComponentInParent<NavMeshIgnore>() == nullptr;
}

void AddChange(const NavMeshSourceGeometry& g, std::vector<Bounds>& changed) {
    // A source without triangles shapes no surface, and its bounds may be inverted.
    if (!g.triangles.empty())
        changed.push_back(Bounds::FromMinMax(g.min, g.max));
}

} // namespace

void NavMeshSources::Refresh(uint32_t layerMask, std::vector<Bounds>& changed) {
    // A destroyed collider's memory may hold a new one by now; the handle tells them apart.
    std::unordered_map<const Collider*, size_t> previous;
    previous.reserve(entries.size());
    // Destroyed colliders are not entered, so they stay unkept and are reported as removed below.
    for (size_t i = 0; i < entries.size(); ++i)
        if (Collider* alive = entries[i].collider.Get())
            previous.emplace(alive, i);
    std::vector<bool> kept(entries.size(), false);

    std::vector<Entry> nowEntries;
    std::vector<NavMeshSourceGeometry> nowGeometry;
    nowEntries.reserve(entries.size());
    nowGeometry.reserve(entries.size());
    for (Collider* c : World::Current().FindObjectsOfType<Collider>()) {
        if (!IsSource(*c, layerMask))
            continue;
        Entry entry{Ref<Collider>(c), c->Shape(), c->GetTransform().LocalToWorldMatrix()};
        auto found = previous.find(c);
        if (found != previous.end()) {
            const size_t i = found->second;
            kept[i] = true;
            if (entries[i].shape == entry.shape && entries[i].pose == entry.pose) {
                nowEntries.push_back(std::move(entries[i]));
                nowGeometry.push_back(std::move(geometry[i]));
                continue;
            }
            // Old and new bounds are reported separately: a box moved from x 0..1 to 5..6 leaves
            // the tiles between untouched.
            AddChange(geometry[i], changed);
        }
        nowGeometry.push_back(GeometryOf(entry.shape, entry.pose));
        nowEntries.push_back(std::move(entry));
        AddChange(nowGeometry.back(), changed);
    }
    // What is left was destroyed, disabled or stopped being a source. Kept entries must be
    // skipped, as their geometry may have been moved out.
    for (size_t i = 0; i < entries.size(); ++i)
        if (!kept[i])
            AddChange(geometry[i], changed);
    entries = std::move(nowEntries);
    geometry = std::move(nowGeometry);
}

} // namespace engine
