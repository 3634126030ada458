// Ray, overlap and sweep queries of PhysicsWorld.
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/PhysicsWorldImpl.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace engine {

namespace {

// Rays longer than this are cut: the library works in single precision.
constexpr float MaxRayLength = 1.0e5f;

/// Object-level prefilter; a body's children are filtered one by one when they are hit.
bool ObjectMayPass(const btBroadphaseProxy* proxy, uint32_t mask, QueryTriggers triggers) {
    // Overlap probes live on the stack with no user pointer, and an object without one has no
    // record to judge, so it is turned away here.
    auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    if (!o || !o->getUserPointer())
        return false;
    if (o->getUserIndex() != static_cast<int>(RecordKind::Collider))
        return true;
    return AcceptsQuery(*static_cast<const ColliderRecord*>(o->getUserPointer()), mask, triggers);
}

// Gives ResolveCollider the child that was hit, or -1 when the object is not a body's compound or
// the library sent no shape info.
int ChildIndexOf(const btCollisionObject* o, const btCollisionWorld::LocalShapeInfo* info) {
    // Only a body's compound reports child indices; a mesh reports triangles, which mean nothing here.
    if (!info || o->getUserIndex() != static_cast<int>(RecordKind::Body))
        return -1;
    return info->m_triangleIndex;
}

// Works in two modes. For the nearest hit, `hits` holds at most one entry and m_closestHitFraction
// shrinks with each better one, so the library can skip what lies further along. With collectAll
// the fraction never changes, so everything along the ray is reported.
struct RayCollector : btCollisionWorld::RayResultCallback {
    const PhysicsWorld::Impl& impl;
    uint32_t mask;
    QueryTriggers triggers;
    Vector3 origin;
    float length;
    bool collectAll;
    std::vector<RaycastHit> hits;

    RayCollector(const PhysicsWorld::Impl& impl, uint32_t mask, QueryTriggers triggers, Vector3 origin, float length,
                 bool all)
        : impl(impl), mask(mask), triggers(triggers), origin(origin), length(length), collectAll(all) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override { return ObjectMayPass(proxy, mask, triggers); }

    // The library cuts the ray at the returned fraction. Returning m_closestHitFraction unchanged
    // therefore drops a result without hiding what lies behind it.
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override {
        const btCollisionObject* o = result.m_collisionObject;
        ColliderRecord* r = ResolveCollider(o, ChildIndexOf(o, result.m_localShapeInfo));
        // This must come before anything shortens the ray: a trigger or layer the caller excluded,
        // or a collider around the origin, would otherwise mask a valid hit further on.
        if (!r || !AcceptsQuery(*r, mask, triggers) || ContainsPoint(impl, *r, origin))
            return m_closestHitFraction;
        // At equal fractions the hit found first stays.
        if (!collectAll && result.m_hitFraction >= m_closestHitFraction)
            return m_closestHitFraction;
        // Some shapes report the normal in the object's own frame, so it is rotated into world
        // space when the flag says so.
        btVector3 n =
            normalInWorldSpace ? result.m_hitNormalLocal : o->getWorldTransform().getBasis() * result.m_hitNormalLocal;
        RaycastHit hit;
        hit.collider = r->collider;
        hit.gameObject = &r->collider->GetGameObject();
        hit.transform = &r->collider->GetTransform();
        // The fraction runs from 0 at the origin to 1 at the end of the cut ray: 0.25 on a ray of
        // length 20 gives 5.
        hit.distance = result.m_hitFraction * length;
        // A degenerate normal of length zero stays zero, since normalizing it would divide by
        // zero.
        hit.normal = n.length2() > 0 ? FromBt(n.normalized()) : Vector3(0, 0, 0);
        hit.point = origin; // completed by the caller, which knows the direction
        if (collectAll) {
            // A ray through a shared mesh edge meets both triangles: keep one hit per collider.
            for (RaycastHit& h : hits) {
                if (h.collider != hit.collider)
                    continue;
                // A nearer hit takes the old one's slot, which leaves the list out of order until
                // RaycastAll sorts it.
                if (hit.distance < h.distance)
                    h = hit;
                return m_closestHitFraction;
            }
            hits.push_back(hit);
            return m_closestHitFraction;
        }
        // Replaces the earlier, farther hit. Lowering the fraction below then makes the test above
        // refuse anything that is not nearer still.
        hits.assign(1, hit);
        m_collisionObject = o;
        m_closestHitFraction = result.m_hitFraction;
        return m_closestHitFraction;
    }
};

// One collider can yield many contact points, so a set keeps each record once. Its order is by
// address, which is why SortedColliders must run before results leave this file.
struct OverlapCollector : btCollisionWorld::ContactResultCallback {
    const btCollisionObject* probe;
    uint32_t mask;
    QueryTriggers triggers;
    std::set<ColliderRecord*> found;

    OverlapCollector(const btCollisionObject* probe, uint32_t mask, QueryTriggers triggers)
        : probe(probe), mask(mask), triggers(triggers) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override { return ObjectMayPass(proxy, mask, triggers); }

    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int index0,
                             const btCollisionObjectWrapper* w1, int, int index1) override {
        // Touching counts as overlapping, as it does for bounds.
        if (cp.getDistance() > 1e-4f)
            return 0;
        // The library may pass the probe as either object, so it is recognised by address. The
        // other object and its child index must be taken from the same side.
        bool probeFirst = w0->getCollisionObject() == probe;
        const btCollisionObject* other = probeFirst ? w1->getCollisionObject() : w0->getCollisionObject();
        int index = other->getUserIndex() == static_cast<int>(RecordKind::Body) ? (probeFirst ? index1 : index0) : -1;
        ColliderRecord* r = ResolveCollider(other, index);
        if (r && AcceptsQuery(*r, mask, triggers))
            found.insert(r);
        return 0;
    }
};

// What blocks a moving capsule: live, solid colliders whose layer collides with `layer` and that
// are not under ignoreRoot, so a character is not stopped by its own parts. The sweep and the
// penetration test share it and so agree on what is an obstacle.
struct SweepFilter {
    const Transform* ignoreRoot;
    int layer;

    bool Accepts(const ColliderRecord& r) const {
        if (r.trigger || !r.collider->IsAlive())
            return false;
        if (!Physics::GetLayerCollision(layer, r.layer))
            return false;
        return !r.collider->GetTransform().IsChildOf(*ignoreRoot);
    }
    bool ObjectMayPass(const btBroadphaseProxy* proxy) const {
        auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        if (!o || !o->getUserPointer())
            return false;
        if (o->getUserIndex() == static_cast<int>(RecordKind::Collider))
            return Accepts(*static_cast<const ColliderRecord*>(o->getUserPointer()));
        // A body is refused as a whole only for its place in the hierarchy. Its colliders carry
        // their own layer and trigger flag, so Accepts judges each one when it is hit.
        auto* b = static_cast<const BodyRecord*>(o->getUserPointer());
        return !b->body->GetTransform().IsChildOf(*ignoreRoot);
    }
};

struct SweepCollector : btCollisionWorld::ConvexResultCallback {
    SweepFilter filter;
    // Unit length, so its dot product with a surface normal is a cosine. Moving along +x, a wall
    // facing -x gives -1 and blocks, while a floor facing +y gives 0 and is passed over.
    btVector3 direction;
    PhysicsWorld::SweepHit best;

    SweepCollector(SweepFilter filter, btVector3 direction) : filter(filter), direction(direction) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override { return filter.ObjectMayPass(proxy); }

    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool normalInWorldSpace) override {
        const btCollisionObject* o = result.m_hitCollisionObject;
        ColliderRecord* r = ResolveCollider(o, ChildIndexOf(o, result.m_localShapeInfo));
        if (!r || !filter.Accepts(*r))
            return m_closestHitFraction;
        btVector3 n =
            normalInWorldSpace ? result.m_hitNormalLocal : o->getWorldTransform().getBasis() * result.m_hitNormalLocal;
        // Surfaces the move leaves or grazes do not stop it; that is how a touching capsule gets free.
        if (n.dot(direction) >= -1e-6f)
            return m_closestHitFraction;
        // Reached only by surfaces that face the move, so a grazed one never shortens the sweep
        // and hides a real obstacle.
        if (result.m_hitFraction >= m_closestHitFraction)
            return m_closestHitFraction;
        m_closestHitFraction = result.m_hitFraction;
        best.hit = true;
        best.fraction = result.m_hitFraction;
        // Taken as world space as it comes, unlike the normal, which may need rotating first.
        best.point = FromBt(result.m_hitPointLocal);
        best.normal = FromBt(n.normalized());
        return m_closestHitFraction;
    }
};

struct PenetrationCollector : btCollisionWorld::ContactResultCallback {
    const btCollisionObject* probe;
    SweepFilter filter;
    btVector3 push{0, 0, 0};

    PenetrationCollector(const btCollisionObject* probe, SweepFilter filter) : probe(probe), filter(filter) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override { return filter.ObjectMayPass(proxy); }

    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int index0,
                             const btCollisionObjectWrapper* w1, int, int index1) override {
        // Contact distance is negative when shapes overlap: -0.03 is a depth of 0.03. Shapes that
        // merely touch or are apart need no push.
        float depth = -cp.getDistance();
        if (depth <= 0)
            return 0;
        bool probeFirst = w0->getCollisionObject() == probe;
        const btCollisionObject* other = probeFirst ? w1->getCollisionObject() : w0->getCollisionObject();
        int index = other->getUserIndex() == static_cast<int>(RecordKind::Body) ? (probeFirst ? index1 : index0) : -1;
        ColliderRecord* r = ResolveCollider(other, index);
        if (!r || !filter.Accepts(*r))
            return 0;
        // The normal points from the second object toward the first.
        btVector3 away = probeFirst ? cp.m_normalWorldOnB : -cp.m_normalWorldOnB;
        // Keep the deepest push per direction rather than summing several points of one contact.
        for (int axis = 0; axis < 3; ++axis) {
            float want = away[axis] * depth;
            if (want > 0)
                push[axis] = std::max(push[axis], want);
            else
                push[axis] = std::min(push[axis], want);
        }
        return 0;
    }
};

// Sorting by `order` gives callers the same sequence on each run, which the set's address order
// would not.
std::vector<Collider*> SortedColliders(const std::set<ColliderRecord*>& found) {
    std::vector<ColliderRecord*> records(found.begin(), found.end());
    std::sort(records.begin(), records.end(), [](auto* a, auto* b) { return a->order < b->order; });
    std::vector<Collider*> result;
    result.reserve(records.size());
    for (ColliderRecord* r : records)
        result.push_back(r->collider);
    return result;
}

// `height` is the full height with both caps, while the library wants only the straight part
// between the cap centres: height 1.8 with radius 0.4 gives 1.0. A height under two radii gives 0,
// which is a sphere.
btCapsuleShape MakeCapsule(float radius, float height) {
    return btCapsuleShape(radius, std::max(0.0f, height - 2.0f * radius));
}

} // namespace

// The per-collider test behind ray and overlap queries, for lone colliders before the narrow test
// and for a body's children once hit.
bool AcceptsQuery(const ColliderRecord& r, uint32_t mask, QueryTriggers triggers) {
    if (r.trigger && triggers == QueryTriggers::Ignore)
        return false;
    // Layer 3 tests bit value 8. Masking with 31 keeps the shift within the 32 bits, as a larger
    // shift is undefined.
    if ((mask & (1u << static_cast<unsigned>(r.layer & 31))) == 0)
        return false;
    return r.collider->IsAlive();
}

// Lets a ray skip the collider it starts in. Points on the surface count as inside. Only boxes,
// spheres and capsules are tested; other shapes report false, so a ray starting within one can
// still hit it.
bool ContainsPoint(const PhysicsWorld::Impl& impl, const ColliderRecord& r, Vector3 point) {
    if (!r.btShape)
        return false;
    // Moves the point into the shape's own frame, where the shape is centred on the origin and
    // aligned with its axes.
    btVector3 local = impl.WorldOf(r).invXform(ToBt(point));
    switch (r.btShape->getShapeType()) {
    case BOX_SHAPE_PROXYTYPE: {
        btVector3 half = static_cast<const btBoxShape*>(r.btShape.get())->getHalfExtentsWithMargin();
        return std::fabs(local.x()) <= half.x() && std::fabs(local.y()) <= half.y() && std::fabs(local.z()) <= half.z();
    }
    case SPHERE_SHAPE_PROXYTYPE:
        return local.length() <= static_cast<const btSphereShape*>(r.btShape.get())->getRadius();
    case CAPSULE_SHAPE_PROXYTYPE: {
        auto* capsule = static_cast<const btCapsuleShape*>(r.btShape.get());
        int axis = capsule->getUpAxis();
        float half = capsule->getHalfHeight();
        btVector3 onAxis(0, 0, 0);
        // Finds the nearest point on the segment between the cap centres. With half 0.5, a local
        // point 0.8 along the axis is clamped to 0.5, and what remains is compared with the
        // radius.
        onAxis[axis] = std::clamp(local[axis], -half, half);
        return (local - onAxis).length() <= capsule->getRadius();
    }
    default:
        return false;
    }
}

bool PhysicsWorld::Raycast(const Ray& ray, RaycastHit& out, float maxDistance, uint32_t layerMask,
                           QueryTriggers triggers) {
    // Must precede the ray test, or the query would run against poses from before the latest
    // transform changes.
    impl->Sync(false);
    float length = std::clamp(maxDistance, 0.0f, MaxRayLength);
    // Written as a negation so that a NaN distance is refused along with zero and negative ones,
    // which the clamp turned into 0.
    if (!(length > 0.0f))
        return false;
    RayCollector collector(*impl, layerMask, triggers, ray.origin, length, false);
    impl->world->rayTest(ToBt(ray.origin), ToBt(ray.GetPoint(length)), collector);
    if (collector.hits.empty())
        return false;
    // `out` is written only on a hit; after a miss it keeps whatever the caller had in it.
    out = collector.hits.front();
    out.point = ray.GetPoint(out.distance);
    return true;
}

std::vector<RaycastHit> PhysicsWorld::RaycastAll(const Ray& ray, float maxDistance, uint32_t layerMask,
                                                 QueryTriggers triggers) {
    impl->Sync(false);
    float length = std::clamp(maxDistance, 0.0f, MaxRayLength);
    if (!(length > 0.0f))
        return {};
    RayCollector collector(*impl, layerMask, triggers, ray.origin, length, true);
    impl->world->rayTest(ToBt(ray.origin), ToBt(ray.GetPoint(length)), collector);
    auto& hits = collector.hits;
    for (RaycastHit& h : hits)
        h.point = ray.GetPoint(h.distance);
    // Being stable, the sort leaves hits at equal distance in the order they were found.
    std::stable_sort(hits.begin(), hits.end(),
                     [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
    return hits;
}

std::vector<Collider*> PhysicsWorld::OverlapBox(Vector3 center, Vector3 halfExtents, Quaternion orientation,
                                                uint32_t layerMask, QueryTriggers triggers) {
    impl->Sync(false);
    // Negative extents are mirrored and flat ones get a minimal thickness: (-1, 0, 2) becomes (1,
    // 0.0001, 2).
    btBoxShape shape(ToBt(glm::max(glm::abs(halfExtents), Vector3(1e-4f))));
    // The probe is never added to the world. It only points at `shape`, which must therefore
    // outlive the contact test.
    btCollisionObject probe;
    probe.setCollisionShape(&shape);
    btTransform pose(ToBt(glm::normalize(orientation)), ToBt(center));
    probe.setWorldTransform(pose);
    OverlapCollector collector(&probe, layerMask, triggers);
    impl->world->contactTest(&probe, collector);
    return SortedColliders(collector.found);
}

std::vector<Collider*> PhysicsWorld::OverlapSphere(Vector3 center, float radius, uint32_t layerMask,
                                                   QueryTriggers triggers) {
    impl->Sync(false);
    // A zero or negative radius becomes a tiny sphere, so the query acts as a point test.
    btSphereShape shape(std::max(1e-4f, radius));
    btCollisionObject probe;
    probe.setCollisionShape(&shape);
    probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), ToBt(center)));
    OverlapCollector collector(&probe, layerMask, triggers);
    impl->world->contactTest(&probe, collector);
    return SortedColliders(collector.found);
}

Bounds PhysicsWorld::ColliderBounds(const Collider& collider) {
    impl->Sync(false);
    const ColliderRecord* r = collider.record;
    // A collider with no record or shape still gets an answer: an empty box at its transform's
    // position.
    if (!r || !r->btShape)
        return Bounds(collider.GetTransform().Position(), Vector3(0, 0, 0));
    btVector3 min, max;
    // The box is aligned to the world axes, so for a rotated shape it is larger than the shape
    // itself.
    r->btShape->getAabb(impl->WorldOf(*r), min, max);
    return Bounds::FromMinMax(FromBt(min), FromBt(max));
}

PhysicsWorld::SweepHit PhysicsWorld::SweepCapsule(float radius, float height, Vector3 from, Vector3 to,
                                                  const Transform& ignoreRoot, int layer) {
    impl->Sync(false);
    SweepHit none;
    btVector3 delta = ToBt(to - from);
    // Moves shorter than a millionth of a unit report no hit. This also keeps delta.normalized()
    // below from dividing by zero.
    if (delta.length2() < 1e-12f)
        return none;
    btCapsuleShape shape = MakeCapsule(radius, height);
    // Both poses carry no rotation, so the capsule stays upright for the whole sweep.
    btTransform start(btQuaternion::getIdentity(), ToBt(from));
    btTransform end(btQuaternion::getIdentity(), ToBt(to));
    SweepCollector collector(SweepFilter{&ignoreRoot, layer}, delta.normalized());
    impl->world->convexSweepTest(&shape, start, end, collector, 0.0f);
    // The fraction is a share of the way from `from` to `to`: 0.25 on a move of 2 metres means
    // contact after 0.5. With no obstacle, `best` keeps its defaults.
    return collector.best;
}

Vector3 PhysicsWorld::CapsulePenetration(float radius, float height, Vector3 position, const Transform& ignoreRoot,
                                         int layer) {
    impl->Sync(false);
    btCapsuleShape shape = MakeCapsule(radius, height);
    btCollisionObject probe;
    probe.setCollisionShape(&shape);
    // `position` is the middle of the capsule, not its foot.
    probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), ToBt(position)));
    PenetrationCollector collector(&probe, SweepFilter{&ignoreRoot, layer});
    impl->world->contactTest(&probe, collector);
    return FromBt(collector.push);
}

} // namespace engine
