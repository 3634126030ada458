/*
 * Static front end for physics queries, plus the table of which layers collide. Queries are
 * forwarded to the current world's physics system, so they need a current world. The layer table
 * and its version are process-wide instead: they are shared by all worlds and outlive each of them
 * until reset.
 */
#include "engine/physics/Physics.h"

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/math/Mathf.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"

#include <array>
#include <cmath>

namespace engine {

namespace {
// Row a holds the layers a collides with; kept symmetric.
std::array<uint32_t, 32> layerRules = [] {
    std::array<uint32_t, 32> rules{};
    rules.fill(0xFFFFFFFFu);
    return rules;
}();
// Grows with every accepted rule change or reset, even one that leaves the table as it was, so
// comparing it with a remembered value shows whether the rules may have changed.
uint64_t rulesVersion = 0;

PhysicsWorld& Current() {
    return World::Current().System<PhysicsWorld>();
}
} // namespace

bool Physics::Raycast(const Ray& ray, RaycastHit& out, float maxDistance, uint32_t layerMask, QueryTriggers triggers) {
    return Current().Raycast(ray, out, maxDistance, layerMask, triggers);
}

bool Physics::Raycast(Vector3 origin, Vector3 direction, RaycastHit& out, float maxDistance, uint32_t layerMask,
                      QueryTriggers triggers) {
    return Current().Raycast(Ray(origin, direction), out, maxDistance, layerMask, triggers);
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, uint32_t layerMask,
                                            QueryTriggers triggers) {
    return Current().RaycastAll(ray, maxDistance, layerMask, triggers);
}

std::vector<Collider*> Physics::OverlapBox(Vector3 center, Vector3 halfExtents, Quaternion orientation,
                                           uint32_t layerMask, QueryTriggers triggers) {
    return Current().OverlapBox(center, halfExtents, orientation, layerMask, triggers);
}

std::vector<Collider*> Physics::OverlapOthers(const BoxCollider& box, float margin, Vector3 offset) {
    const Transform& transform = box.GetTransform();
    // The absolute value keeps mirrored scales from giving negative extents, and the clamp stops a
    // large negative margin at zero. Size 2 with scale -3 and margin -0.5 gives 3 - 0.5 = 2.5.
    const Vector3 half = glm::max(glm::abs(box.size * transform.LossyScale()) * 0.5f + Vector3(margin), Vector3(0.0f));
    std::vector<Collider*> hits = Current().OverlapBox(transform.TransformPoint(box.center) + offset, half,
                                                       transform.Rotation(), AllLayers, QueryTriggers::Ignore);
    auto rootOf = [](const Transform* at) {
        while (at->Parent())
            at = at->Parent();
        return at;
    };
    const Transform* own = rootOf(&transform);
    // Comparing topmost ancestors drops the box itself along with its parents, children and
    // siblings, so two objects under one common root never report each other.
    std::erase_if(hits, [&](Collider* hit) { return rootOf(&hit->GetTransform()) == own; });
    return hits;
}

bool Physics::CheckBox(Vector3 center, Vector3 halfExtents, Quaternion orientation, uint32_t layerMask,
                       QueryTriggers triggers) {
    return !Current().OverlapBox(center, halfExtents, orientation, layerMask, triggers).empty();
}

std::vector<Collider*> Physics::OverlapSphere(Vector3 center, float radius, uint32_t layerMask,
                                              QueryTriggers triggers) {
    return Current().OverlapSphere(center, radius, layerMask, triggers);
}

void Physics::SetLayerCollision(int a, int b, bool collide) {
    if (a < 0 || a > 31 || b < 0 || b > 31)
        return;
    // Both rows change together to keep the table symmetric: for layers 3 and 5, row 3 changes bit
    // 5 and row 5 changes bit 3. Equal layers touch one bit of one row.
    uint32_t bitA = 1u << a, bitB = 1u << b;
    if (collide) {
        layerRules[a] |= bitB;
        layerRules[b] |= bitA;
    } else {
        layerRules[a] &= ~bitB;
        layerRules[b] &= ~bitA;
    }
    ++rulesVersion;
}

bool Physics::GetLayerCollision(int a, int b) {
    if (a < 0 || a > 31 || b < 0 || b > 31)
        return false;
    // One row is enough to answer for the pair because the table is symmetric.
    return (layerRules[a] & (1u << b)) != 0;
}

void Physics::ResetLayerCollisions() {
    layerRules.fill(0xFFFFFFFFu);
    ++rulesVersion;
}

uint64_t Physics::LayerRulesVersion() {
    return rulesVersion;
}

Ray Physics::RayFromPose(Vector3 position, Quaternion rotation, float verticalFovDegrees, float aspect,
                         Vector2 viewportPoint) {
    float tanHalf = std::tan(verticalFovDegrees * 0.5f * Mathf::Deg2Rad);
    // Maps viewport 0..1 to -1..1 on a plane one unit along local +Z, so (0.5, 0.5) looks straight
    // ahead. With a 90 degree field of view and aspect 2, point (1, 0.5) gives (2, 0, 1), which is
    // not unit length at this point.
    Vector3 local((viewportPoint.x * 2.0f - 1.0f) * tanHalf * aspect, (viewportPoint.y * 2.0f - 1.0f) * tanHalf, 1.0f);
    return Ray(position, rotation * local);
}

} // namespace engine
