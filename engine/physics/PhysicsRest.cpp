// Bringing a body placed by hand (a pose read back from storage) to rest where it lies, without a simulated fall.
#include "engine/core/Transform.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/PhysicsWorldImpl.h"

#include <algorithm>

namespace engine {

namespace {

/// Below this a surface counts as a wall or a ceiling, not as something to rest on.
constexpr float MinSupportUp = 0.7f;
/// Sinking this little is the solver's own slack, not worth a lift.
constexpr float LiftTolerance = 2e-4f;

/// The solid surfaces under a body: how far it has sunk into them from above, and whether any touches it.
struct SupportCollector : btCollisionWorld::ContactResultCallback {
    const btCollisionObject* self;
    int layer;
    float lift = 0.0f;
    bool bears = false;

    SupportCollector(const btCollisionObject* self, int layer) : self(self), layer(layer) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        return o != self && o && o->getUserPointer();
    }

    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int index0,
                             const btCollisionObjectWrapper* w1, int, int index1) override {
        const bool selfFirst = w0->getCollisionObject() == self;
        const btCollisionObject* other = selfFirst ? w1->getCollisionObject() : w0->getCollisionObject();
        const int index = other->getUserIndex() == static_cast<int>(RecordKind::Body) ? (selfFirst ? index1 : index0)
                                                                                      : -1;
        const ColliderRecord* r = ResolveCollider(other, index);
        if (!r || r->trigger || r->isController || !r->collider->IsAlive() ||
            !Physics::GetLayerCollision(layer, r->layer))
            return 0;
        // The normal points from the second object toward the first: this one toward the body is "up" for it.
        const btVector3 towardSelf = selfFirst ? cp.m_normalWorldOnB : -cp.m_normalWorldOnB;
        if (towardSelf.y() < MinSupportUp)
            return 0;
        bears = true;
        lift = std::max(lift, -cp.getDistance() / towardSelf.y());
        return 0;
    }
};

} // namespace

bool PhysicsWorld::SettleAtRest(Rigidbody& body, float maxLift, float reach) {
    impl->Sync(false);
    BodyRecord* b = body.record;
    if (!b || !b->inWorld || !b->IsDynamic())
        return false;
    btRigidBody& rb = *b->rb;
    const btTransform saved = rb.getWorldTransform();
    btTransform pose = saved;
    auto collect = [&](const btTransform& at) {
        rb.setWorldTransform(at);
        SupportCollector found(&rb, b->layer);
        impl->world->contactTest(&rb, found);
        return found;
    };

    // A few passes, as the first lift may bring a surface further up into reach (a piece's ledge under the body).
    float lifted = 0.0f;
    bool sunkTooDeep = false;
    for (int pass = 0; pass < 4; ++pass) {
        const float lift = collect(pose).lift;
        if (lift <= LiftTolerance)
            break;
        if (lifted + lift > maxLift + LiftTolerance) {
            sunkTooDeep = true;
            break;
        }
        pose.getOrigin().setY(pose.getOrigin().y() + lift);
        lifted += lift;
    }
    // Deeper than a lift may take it is not a body that slipped a little: it stays where it was put.
    if (sunkTooDeep)
        pose = saved;
    btTransform below = pose;
    below.getOrigin().setY(below.getOrigin().y() - std::max(0.0f, reach));
    const bool bears = collect(below).bears;
    rb.setWorldTransform(pose);
    rb.setInterpolationWorldTransform(pose);

    Transform& t = *b->transform;
    if (!(pose.getOrigin() == saved.getOrigin())) {
        t.SetPosition(FromBt(pose.getOrigin()));
        // Known already, so the next sync takes it for no teleport, which would wake the body.
        b->matrix = t.LocalToWorldMatrix();
    }
    impl->world->updateSingleAabb(&rb);
    if (!bears)
        return false;
    rb.setLinearVelocity(btVector3(0, 0, 0));
    rb.setAngularVelocity(btVector3(0, 0, 0));
    body.velocity = body.angularVelocity = Vector3(0, 0, 0);
    rb.setActivationState(ISLAND_SLEEPING);
    return true;
}

} // namespace engine
