/*
 * Keeps a Bullet dynamics world and the scene in agreement: scene edits flow into the simulation,
 * and simulated poses flow back to the transforms. Adding a component creates a record, which
 * component and Bullet object both point to, and a collider then either becomes a child of the
 * nearest registered body's compound or stands alone as a static or kinematic object. Sync drains
 * the queue of moved transforms, polls fields when a new frame or a rule change calls for it, and
 * leaves changed bodies marked dirty until one rebuild at its end. StepPhysics depends on its
 * order: sync, fixed steps, copying poses back, then callbacks. Records carry a registration
 * order, and the lists are kept sorted by it.
 */
#include "engine/physics/PhysicsWorld.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/PhysicsWorldImpl.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Bullet asks this when two bounding boxes begin to overlap, and a refused pair gets no contact
// test. With a callback installed, Bullet's own group and mask check is not consulted. Accepted
// pairs stay cached while the boxes overlap, so a layer or trigger change takes effect by removing
// the object and adding it again.
struct PairFilter : btOverlapFilterCallback {
    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
        ObjectInfo a, b;
        if (!InfoOf(static_cast<const btCollisionObject*>(p0->m_clientObject), a))
            return false;
        if (!InfoOf(static_cast<const btCollisionObject*>(p1->m_clientObject), b))
            return false;
        return WantsPair(a, b);
    }
};

float MaxAbs(Vector3 v) {
    return std::max({std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)});
}

/// A scale read back from a turned object's matrix drifts in its last bits from frame to frame; only a
/// change beyond that is a new shape.
bool SameScale(Vector3 a, Vector3 b) {
    // The tolerance is absolute up to a scale of 1 and relative above it: 1e-5 at scale 0.5, but
    // 1e-3 at scale 100. Signs count, so going from 1 to -1 is a new scale.
    for (int i = 0; i < 3; ++i)
        if (std::fabs(a[i] - b[i]) > 1e-5f * std::max({1.0f, std::fabs(a[i]), std::fabs(b[i])}))
            return false;
    return true;
}

// Positions may differ by less than 1e-6 units, since the limit is on the squared distance. The
// absolute value of the dot product is needed because a quaternion and its negative describe the
// same rotation.
bool NearlyEqual(const btTransform& a, const btTransform& b) {
    return (a.getOrigin() - b.getOrigin()).length2() < 1e-12f &&
           std::fabs(std::fabs(a.getRotation().dot(b.getRotation())) - 1.0f) < 1e-7f;
}

} // namespace

// Scale is left out because a Bullet transform is rigid. BuildShape puts the scale into the shape
// and its offset instead.
btTransform PoseOf(const Transform& t) {
    btTransform x;
    x.setOrigin(ToBt(t.Position()));
    x.setRotation(ToBt(t.Rotation()));
    return x;
}

// Maps a Bullet object and child index back to a collider record. The user index tells which
// record type the user pointer holds, so it must be read before the cast. For a body, an index
// outside the child list falls back to the first collider, and a body without colliders gives
// nullptr.
ColliderRecord* ResolveCollider(const btCollisionObject* object, int index) {
    if (!object || !object->getUserPointer())
        return nullptr;
    if (object->getUserIndex() == static_cast<int>(RecordKind::Collider))
        return static_cast<ColliderRecord*>(object->getUserPointer());
    auto* b = static_cast<BodyRecord*>(object->getUserPointer());
    if (index >= 0 && index < static_cast<int>(b->colliders.size()))
        return b->colliders[static_cast<size_t>(index)];
    return b->colliders.empty() ? nullptr : b->colliders.front();
}

// --- Lifetime -------------------------------------------------------------------------------

PhysicsWorld::Impl::Impl()
    : config(std::make_unique<btDefaultCollisionConfiguration>()),
      dispatcher(std::make_unique<btCollisionDispatcher>(config.get())),
      broadphase(std::make_unique<btDbvtBroadphase>()), solver(std::make_unique<btSequentialImpulseConstraintSolver>()),
      filter(std::make_unique<PairFilter>()),
      world(std::make_unique<btDiscreteDynamicsWorld>(dispatcher.get(), broadphase.get(), solver.get(), config.get())) {
    // The pair cache stores a bare pointer, so the filter must live as long as the cache may call
    // it.
    world->getPairCache()->setOverlapFilterCallback(filter.get());
    // Only what moves needs its box refreshed each step; the sync refreshes what it moves by hand.
    world->setForceUpdateAllAabbs(false);
}

// Objects leave the Bullet world before their records are freed. Components that outlive this
// world get their record pointer cleared, so a later RemoveCollider or RemoveBody returns early
// instead of following a dangling pointer.
PhysicsWorld::Impl::~Impl() {
    for (auto& b : bodies) {
        if (b->inWorld)
            world->removeRigidBody(b->rb.get());
        if (Rigidbody* rb = b->ref.Get())
            rb->record = nullptr;
    }
    for (auto& c : colliders) {
        if (c->inWorld && c->object)
            world->removeCollisionObject(c->object.get());
        if (Collider* collider = c->ref.Get())
            collider->record = nullptr;
    }
}

PhysicsWorld::PhysicsWorld() : impl(std::make_unique<Impl>()) {}

PhysicsWorld* PhysicsWorld::Find() {
    World* world = World::CurrentOrNull();
    return world ? world->FindSystem<PhysicsWorld>() : nullptr;
}
PhysicsWorld::~PhysicsWorld() = default;

int64_t PhysicsWorld::StepCount() const {
    return impl->steps;
}

// --- Shapes and placement -------------------------------------------------------------------

bool PhysicsWorld::Impl::BuildShape(ColliderRecord& r) {
    // A false return leaves btShape empty, which is how InsertStandalone and AttachCollider
    // recognise a collider with nothing to simulate. Sizes use the absolute scale, while mesh
    // vertices and the centre use the signed one, so a mirrored object mirrors them.
    const ColliderShape& s = r.shape;
    Vector3 scale = glm::abs(r.scale);
    r.meshArray.reset();
    r.btShape.reset();
    switch (s.kind) {
    case ColliderShape::Kind::Box: {
        // Bullet wants half extents. Size (2, 0, 1) at scale (3, 1, 1) gives (3, 0.0001, 0.5): the
        // floor keeps a flat box from having zero thickness.
        Vector3 half = glm::max(glm::abs(s.size) * scale * 0.5f, Vector3(1e-4f));
        r.btShape = std::make_unique<btBoxShape>(ToBt(half));
        break;
    }
    case ColliderShape::Kind::Sphere:
        // A sphere cannot stretch, so the largest axis decides: radius 0.5 at scale (1, 3, 2)
        // becomes 1.5.
        r.btShape = std::make_unique<btSphereShape>(std::max(1e-4f, std::fabs(s.radius) * MaxAbs(scale)));
        break;
    case ColliderShape::Kind::Capsule: {
        // Directions 0, 1 and 2 mean X, Y and Z, and other values go to the nearest of these. The
        // radius then grows with the larger of the two scales across that axis, the length with
        // the scale along it.
        int axis = std::clamp(s.direction, 0, 2);
        float across = 0.0f;
        for (int i = 0; i < 3; ++i)
            if (i != axis)
                across = std::max(across, scale[i]);
        float radius = std::max(1e-4f, std::fabs(s.radius) * across);
        // The height includes both round caps, but Bullet takes just the straight part between
        // them. Height 2 and radius 0.5 along Y at scale (1, 2, 1) give 2 * 2 - 2 * 0.5 = 3. A
        // height below the diameter gives 0, which is a sphere.
        float cylinder = std::max(0.0f, std::fabs(s.height) * scale[axis] - 2.0f * radius);
        if (axis == 0)
            r.btShape = std::make_unique<btCapsuleShapeX>(radius, cylinder);
        else if (axis == 2)
            r.btShape = std::make_unique<btCapsuleShapeZ>(radius, cylinder);
        else
            r.btShape = std::make_unique<btCapsuleShape>(radius, cylinder);
        break;
    }
    case ColliderShape::Kind::Mesh: {
        if (!s.mesh || s.mesh->indices.size() < 3 || s.mesh->vertices.empty())
            return false;
        const TriangleMesh& mesh = *s.mesh;
        r.meshVertices.clear();
        for (Vector3 v : mesh.vertices) {
            Vector3 scaled = v * r.scale;
            r.meshVertices.insert(r.meshVertices.end(), {scaled.x, scaled.y, scaled.z});
        }
        r.meshIndices.clear();
        // Rounds down to whole triangles: 8 indices become 6, and the last two are ignored.
        size_t count = mesh.indices.size() / 3 * 3;
        for (size_t i = 0; i < count; ++i) {
            // One bad index rejects the whole mesh, because Bullet would use it to read vertices
            // without a range check.
            if (mesh.indices[i] >= mesh.vertices.size()) {
                Log::Error("MeshCollider on '{}': index {} is past the {} vertices", r.collider->GetGameObject().Name(),
                           mesh.indices[i], mesh.vertices.size());
                return false;
            }
            r.meshIndices.push_back(static_cast<int>(mesh.indices[i]));
        }
        // The array refers to the record's vertex and index vectors without copying them, so these
        // must not be resized or freed while the shape is in use.
        r.meshArray = std::make_unique<btTriangleIndexVertexArray>(
            static_cast<int>(r.meshIndices.size() / 3), r.meshIndices.data(), static_cast<int>(3 * sizeof(int)),
            static_cast<int>(mesh.vertices.size()), r.meshVertices.data(), static_cast<int>(3 * sizeof(btScalar)));
        r.btShape = std::make_unique<btBvhTriangleMeshShape>(r.meshArray.get(), true);
        break;
    }
    }
    r.offset.setIdentity();
    // The centre is scaled here but not rotated; multiplying the object's pose by this offset does
    // that. Centre (0, 1, 0) at scale 2 gives an offset of (0, 2, 0).
    r.offset.setOrigin(ToBt(s.center * r.scale));
    return true;
}

// A collider in a simulated body takes its pose from the simulation, which may be ahead of the
// transform between a step and the copy back. A standalone one uses its own object, and one with
// neither is computed from the transform.
btTransform PhysicsWorld::Impl::WorldOf(const ColliderRecord& r) const {
    if (r.body && r.body->inWorld && r.childIndex >= 0)
        return r.body->rb->getWorldTransform() * r.body->compound->getChildTransform(r.childIndex);
    if (r.object)
        return r.object->getWorldTransform();
    return PoseOf(*r.transform) * r.offset;
}

btTransform PhysicsWorld::Impl::ChildLocal(const BodyRecord& b, const ColliderRecord& r) const {
    // The collider's pose in the body's frame. With no rotation or offset, a body at x = 5 and a
    // collider at x = 7 give a local x of 2.
    return PoseOf(*b.transform).inverse() * PoseOf(*r.transform) * r.offset;
}

BodyRecord* PhysicsWorld::Impl::FindBodyFor(const Collider& c) const {
    // Triangle meshes cannot move dynamically, so they stay separate static colliders.
    if (c.record && c.record->shape.kind == ColliderShape::Kind::Mesh)
        return nullptr;
    // A character controller gets its own kinematic object in InsertStandalone, even when it sits
    // below a rigid body.
    if (dynamic_cast<const CharacterController*>(&c))
        return nullptr;
    // The walk starts at the collider's own object and goes up, so the nearest body wins. Bodies
    // without a record are passed over; when one registers later, AddBody claims its colliders.
    for (const Transform* t = &c.GetTransform(); t; t = t->Parent()) {
        for (Rigidbody* rb : t->GetGameObject().GetComponents<Rigidbody>())
            if (rb->record)
                return rb->record;
    }
    return nullptr;
}

void PhysicsWorld::Impl::InsertStandalone(ColliderRecord& r) {
    if (!r.btShape)
        return;
    if (!r.object)
        r.object = std::make_unique<btCollisionObject>();
    // The object is kept across removal and reinsertion, so its shape, pose, flags and activation
    // state are set anew here. The shape in particular may have been replaced by BuildShape in
    // between.
    btCollisionObject& o = *r.object;
    o.setCollisionShape(r.btShape.get());
    o.setWorldTransform(PoseOf(*r.transform) * r.offset);
    int flags = r.isController ? btCollisionObject::CF_KINEMATIC_OBJECT : btCollisionObject::CF_STATIC_OBJECT;
    if (r.trigger)
        flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    o.setCollisionFlags(flags);
    // A solid static collider sleeps, as the physics library keeps its own static bodies, so bodies at rest on
    // it cost nothing; triggers and the character controller stay awake to notice what comes to them.
    const bool isSolidStatic = !r.isController && !r.trigger;
    o.setActivationState(isSolidStatic ? ISLAND_SLEEPING : DISABLE_DEACTIVATION);
    // The pointer and the index must agree, because ResolveCollider picks its cast by the index.
    o.setUserPointer(&r);
    o.setUserIndex(static_cast<int>(RecordKind::Collider));
    world->addCollisionObject(&o);
    // Its box with the contact margin, as every step gave it before it slept; adding leaves that out.
    world->updateSingleAabb(&o);
    r.inWorld = true;
    if (isSolidStatic) {
        // Sleeping bodies it now reaches would not notice it otherwise.
        btVector3 lo, hi;
        r.btShape->getAabb(o.getWorldTransform(), lo, hi);
        WakeBodiesTouching(lo, hi, nullptr);
    }
}

// Activates sleeping dynamic bodies whose boxes come within five contact distances of the given
// box. It compares boxes rather than shapes, so it may wake a body that touches nothing, which
// then falls asleep again. The body passed as except is left alone.
void PhysicsWorld::Impl::WakeBodiesTouching(btVector3 lo, btVector3 hi, const BodyRecord* except) {
    const btVector3 reach(ContactDistance * 5, ContactDistance * 5, ContactDistance * 5);
    lo -= reach;
    hi += reach;
    for (auto& b : bodies) {
        if (!b->inWorld || !b->IsDynamic() || b->rb->isActive() || b.get() == except)
            continue;
        btVector3 bodyLo, bodyHi;
        b->rb->getAabb(bodyLo, bodyHi);
        if (TestAabbAgainstAabb2(lo, hi, bodyLo, bodyHi))
            b->rb->activate(true);
    }
}

// Harmless when the collider is not in the world. The Bullet object itself stays allocated for the
// next insertion.
void PhysicsWorld::Impl::RemoveStandalone(ColliderRecord& r) {
    if (r.inWorld && r.object)
        world->removeCollisionObject(r.object.get());
    r.inWorld = false;
}

// Rebuilds a body from its collider list and component settings by taking it out of the Bullet
// world and adding it back, which also makes the pair filter decide anew. It does not set the
// body's pose, which comes from AddBody, SyncBody or the simulation. Without child shapes the body
// stays out of the world, with its velocity kept on the component.
void PhysicsWorld::Impl::RebuildCompound(BodyRecord& b) {
    b.compoundDirty = false;
    Rigidbody& body = *b.body;
    // A new shape for a body at rest is no push: it sleeps on, and whatever really moves wakes it.
    const bool wasSleeping = b.inWorld && !b.rb->isKinematicObject() && b.rb->getActivationState() == ISLAND_SLEEPING;
    if (b.inWorld) {
        // Kept on the component while out of the world, so a rebuild loses no motion. A kinematic
        // body's velocity only says how its transform was moved, which must not carry over.
        if (!b.rb->isKinematicObject()) {
            body.velocity = FromBt(b.rb->getLinearVelocity());
            body.angularVelocity = FromBt(b.rb->getAngularVelocity());
        }
        world->removeRigidBody(b.rb.get());
    }
    b.inWorld = false;
    auto compound = std::make_unique<btCompoundShape>(true, static_cast<int>(b.colliders.size()));
    bool allTriggers = !b.colliders.empty();
    for (size_t i = 0; i < b.colliders.size(); ++i) {
        ColliderRecord* c = b.colliders[i];
        // The child index must equal the position in the collider list, since ResolveCollider and
        // WorldOf translate between the two.
        c->childIndex = static_cast<int>(i);
        compound->addChildShape(ChildLocal(b, *c), c->btShape.get());
        // No contact response is a flag of the whole object, not of one child. A single solid
        // collider therefore keeps it off, and so does an empty list.
        allTriggers = allTriggers && c->trigger;
    }
    btRigidBody& rb = *b.rb;
    // The body must point at the new compound before the next line destroys the old one.
    rb.setCollisionShape(compound.get());
    b.compound = std::move(compound);

    // Zero mass means immovable to Bullet, so a dynamic body gets at least 0.0001. SyncBody
    // applies the same floor before comparing; otherwise a mass of 0 would look changed at each
    // poll.
    b.mass = std::max(1e-4f, body.mass);
    int flags =
        rb.getCollisionFlags() & ~(btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_NO_CONTACT_RESPONSE |
                                   btCollisionObject::CF_STATIC_OBJECT);
    if (body.IsKinematic()) {
        flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
        rb.setMassProps(0.0f, btVector3(0, 0, 0));
        rb.setLinearVelocity(btVector3(0, 0, 0));
        rb.setAngularVelocity(btVector3(0, 0, 0));
        rb.setActivationState(DISABLE_DEACTIVATION);
    } else {
        btVector3 inertia(0, 0, 0);
        if (b.compound->getNumChildShapes() > 0)
            b.compound->calculateLocalInertia(b.mass, inertia);
        rb.setMassProps(b.mass, inertia);
        // Bullet's setActivationState does not replace DISABLE_DEACTIVATION, so a body that was
        // kinematic has to be forced out of it, or it could never sleep again.
        if (rb.getActivationState() == DISABLE_DEACTIVATION)
            rb.forceActivationState(ACTIVE_TAG);
        if (!wasSleeping)
            rb.activate(true);
    }
    if (allTriggers)
        flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    rb.setCollisionFlags(flags);
    // Adding a body would otherwise give it the Bullet world's own gravity.
    rb.setFlags(body.UseGravity() ? 0 : BT_DISABLE_WORLD_GRAVITY);
    float angular = body.IsRotationFrozen() ? 0.0f : 1.0f;
    rb.setAngularFactor(btVector3(angular, angular, angular));
    rb.updateInertiaTensor();
    b.layer = body.GetGameObject().Layer();
    if (b.compound->getNumChildShapes() == 0)
        return; // nothing to collide with until a collider joins
    world->addRigidBody(&rb);
    // This must follow addRigidBody, which sets gravity itself for dynamic bodies that do not opt
    // out.
    rb.setGravity(body.UseGravity() ? ToBt(Physics::gravity) : btVector3(0, 0, 0));
    if (!body.IsKinematic()) {
        rb.setLinearVelocity(ToBt(body.velocity));
        rb.setAngularVelocity(ToBt(body.angularVelocity));
    }
    // Puts the body back to sleep after the insertion. Steps skip the boxes of sleeping objects,
    // so its box is refreshed by hand.
    if (wasSleeping) {
        rb.setActivationState(ISLAND_SLEEPING);
        world->updateSingleAabb(&rb);
    }
    b.inWorld = true;
}

// A collider without a shape joins no body, and InsertStandalone then ignores it. Sorting by
// registration order makes the child order independent of when colliders were attached: one with
// order 3 that rejoins goes back in front of order 5.
void PhysicsWorld::Impl::AttachCollider(ColliderRecord& r) {
    BodyRecord* b = FindBodyFor(*r.collider);
    if (b && r.btShape) {
        r.body = b;
        b->colliders.push_back(&r);
        std::sort(b->colliders.begin(), b->colliders.end(),
                  [](const ColliderRecord* x, const ColliderRecord* y) { return x->order < y->order; });
        RebuildCompound(*b);
    } else {
        InsertStandalone(r);
    }
}

// The compound holds bare pointers to its child shapes, so it is rebuilt without this one before
// the caller may free the record.
void PhysicsWorld::Impl::DetachCollider(ColliderRecord& r) {
    if (BodyRecord* b = r.body) {
        b->colliders.erase(std::remove(b->colliders.begin(), b->colliders.end(), &r), b->colliders.end());
        r.body = nullptr;
        r.childIndex = -1;
        RebuildCompound(*b);
    } else {
        RemoveStandalone(r);
    }
}

// --- Registration ---------------------------------------------------------------------------

void PhysicsWorld::AddCollider(Collider& collider) {
    if (collider.record || !collider.IsAlive() || collider.GetGameObject().IsPrototype())
        return;
    auto owned = std::make_unique<ColliderRecord>();
    ColliderRecord& r = *owned;
    r.collider = &collider;
    r.ref = Ref<Collider>(&collider);
    r.transform = &collider.GetTransform();
    r.gameObject = &collider.GetGameObject();
    // Bodies and colliders draw from the same counter, and new records go to the end of their
    // list. Both lists therefore stay in ascending order, which Sync relies on.
    r.order = impl->nextOrder++;
    r.shape = collider.Shape();
    const Transform& t = collider.GetTransform();
    r.matrix = t.LocalToWorldMatrix();
    r.scale = t.LossyScale();
    r.layer = collider.GetGameObject().Layer();
    r.trigger = collider.IsTrigger();
    r.isController = dynamic_cast<CharacterController*>(&collider) != nullptr;
    // Must be set before AttachCollider: FindBodyFor reads the shape kind through this pointer to
    // keep meshes out of bodies.
    collider.record = &r;
    impl->colliders.push_back(std::move(owned));
    impl->Follow(r);
    // A mesh collider with no mesh assigned stays silent; the warning is for a mesh that was given
    // but could not be used.
    if (!impl->BuildShape(r) && r.shape.mesh)
        Log::Warning("MeshCollider on '{}' has no triangles: it collides with nothing",
                     collider.GetGameObject().Name());
    impl->AttachCollider(r);
}

void PhysicsWorld::RemoveCollider(Collider& collider) {
    ColliderRecord* r = collider.record;
    if (!r)
        return;
    // Exit callbacks run while the collider is still registered and attached, so they can still
    // use it.
    impl->EndPairsOf(collider);
    r = collider.record; // an exit callback may have removed it already
    if (!r)
        return;
    // Whatever rested on it must fall now rather than sleep in the air; what lies elsewhere sleeps on.
    btVector3 lo(0, 0, 0), hi(0, 0, 0);
    // The box has to be measured before detaching, because WorldOf needs the body or object the
    // collider is attached to. Waking comes after the removal.
    const bool hadShape = r->btShape && (r->inWorld || (r->body && r->body->inWorld));
    if (hadShape)
        r->btShape->getAabb(impl->WorldOf(*r), lo, hi);
    BodyRecord* own = r->body;
    impl->DetachCollider(*r);
    impl->Unfollow(*r);
    collider.record = nullptr;
    auto& list = impl->colliders;
    list.erase(std::remove_if(list.begin(), list.end(), [r](auto& c) { return c.get() == r; }), list.end());
    if (hadShape)
        impl->WakeBodiesTouching(lo, hi, own);
}

void PhysicsWorld::AddBody(Rigidbody& body) {
    if (body.record || body.isDuplicate || !body.IsAlive() || body.GetGameObject().IsPrototype())
        return;
    auto owned = std::make_unique<BodyRecord>();
    BodyRecord& b = *owned;
    b.body = &body;
    b.ref = Ref<Rigidbody>(&body);
    b.transform = &body.GetTransform();
    b.gameObject = &body.GetGameObject();
    b.order = impl->nextOrder++;
    b.matrix = body.GetTransform().LocalToWorldMatrix();
    b.compound = std::make_unique<btCompoundShape>();
    // There is no motion state, so Bullet does not report poses and StepPhysics copies them back
    // itself. Inertia stays zero until RebuildCompound computes it from the child shapes.
    btRigidBody::btRigidBodyConstructionInfo info(std::max(1e-4f, body.mass), nullptr, b.compound.get());
    b.rb = std::make_unique<btRigidBody>(info);
    b.rb->setWorldTransform(PoseOf(body.GetTransform()));
    // Bullet derives a kinematic body's velocity from the gap between these two poses. Starting
    // them equal avoids a jump from the origin in the first step.
    b.rb->setInterpolationWorldTransform(b.rb->getWorldTransform());
    b.rb->setUserPointer(&b);
    b.rb->setUserIndex(static_cast<int>(RecordKind::Body));
    body.record = &b;
    impl->bodies.push_back(std::move(owned));
    impl->Follow(b);

    // Colliders already registered below this body join it, unless a nearer body owns them.
    for (Collider* c : body.GetGameObject().GetComponentsInChildren<Collider>(true)) {
        ColliderRecord* cr = c->record;
        // FindBodyFor returns the nearest body, so a collider below another registered body in
        // between stays with that one. Meshes and character controllers get nullptr and are
        // skipped too.
        if (!cr || cr->body == &b || impl->FindBodyFor(*c) != &b || !cr->btShape)
            continue;
        if (cr->body) {
            BodyRecord* old = cr->body;
            old->colliders.erase(std::remove(old->colliders.begin(), old->colliders.end(), cr), old->colliders.end());
            // Marked rather than rebuilt here, so a body that loses five colliders is rebuilt
            // once, in the loop below.
            old->compoundDirty = true;
        } else {
            impl->RemoveStandalone(*cr);
        }
        cr->body = &b;
        b.colliders.push_back(cr);
    }
    std::sort(b.colliders.begin(), b.colliders.end(),
              [](const ColliderRecord* x, const ColliderRecord* y) { return x->order < y->order; });
    for (auto& other : impl->bodies)
        if (other->compoundDirty && other.get() != &b)
            impl->RebuildCompound(*other);
    impl->RebuildCompound(b);
}

void PhysicsWorld::RemoveBody(Rigidbody& body) {
    BodyRecord* b = body.record;
    if (!b)
        return;
    if (b->inWorld) {
        if (!b->rb->isKinematicObject()) {
            // Kept on the component, so a body that is added again resumes its motion when
            // RebuildCompound restores these values.
            body.velocity = FromBt(b->rb->getLinearVelocity());
            body.angularVelocity = FromBt(b->rb->getAngularVelocity());
        }
        impl->world->removeRigidBody(b->rb.get());
        b->inWorld = false;
    }
    // Cleared before the colliders are attached again, so FindBodyFor passes over this body. They
    // then join a body further up or become standalone.
    body.record = nullptr;
    impl->Unfollow(*b);
    // A copy, because the body's own list is emptied before the loop hands its colliders on.
    auto members = b->colliders;
    b->colliders.clear();
    for (ColliderRecord* cr : members) {
        cr->body = nullptr;
        cr->childIndex = -1;
        impl->AttachCollider(*cr);
    }
    auto& list = impl->bodies;
    list.erase(std::remove_if(list.begin(), list.end(), [b](auto& x) { return x.get() == b; }), list.end());
}

void PhysicsWorld::RefreshBody(Rigidbody& body) {
    if (BodyRecord* b = body.record) {
        // RebuildCompound leaves the body's pose alone, so pending transform changes have to be
        // applied first.
        impl->Sync(false);
        impl->RebuildCompound(*b);
    }
}

void PhysicsWorld::RefreshCollider(Collider& collider) {
    ColliderRecord* r = collider.record;
    if (!r)
        return;
    // Recorded at once so the next poll does not see a difference and reinsert the collider a
    // second time.
    r->trigger = collider.IsTrigger();
    if (r->body) {
        impl->RebuildCompound(*r->body);
    } else {
        impl->RemoveStandalone(*r);
        impl->InsertStandalone(*r);
    }
}

// --- Keeping up with the scene --------------------------------------------------------------

void PhysicsWorld::SyncTransforms() {
    impl->Sync(true);
}

void PhysicsWorld::Impl::Follow(BodyRecord& b) {
    followers[b.transform].bodies.push_back(&b);
    b.transform->AddFollower(TransformFollower::Physics);
}

void PhysicsWorld::Impl::Follow(ColliderRecord& r) {
    followers[r.transform].colliders.push_back(&r);
    r.transform->AddFollower(TransformFollower::Physics);
}

void PhysicsWorld::Impl::Unfollow(const BodyRecord& b) {
    DropFollower(*b.transform, [&](Followers& f) { std::erase(f.bodies, &b); });
}

void PhysicsWorld::Impl::Unfollow(const ColliderRecord& r) {
    DropFollower(*r.transform, [&](Followers& f) { std::erase(f.colliders, &r); });
}

// Balances one Follow call. Several records can share a transform, so the map entry goes when its
// last record does; Sync takes a missing entry as a sign that the transform is not followed by
// this world. The iterator must not be used after the erase.
void PhysicsWorld::Impl::DropFollower(Transform& t, const std::function<void(Followers&)>& drop) {
    auto it = followers.find(&t);
    if (it == followers.end())
        return;
    drop(it->second);
    if (it->second.bodies.empty() && it->second.colliders.empty())
        followers.erase(it);
    t.RemoveFollower(TransformFollower::Physics);
}

// Applies scene changes in three stages: gather the records of moved transforms, sync bodies and
// then colliders, and rebuild the bodies marked dirty. The early return makes repeated calls
// cheap, as when several queries run in one frame with no change between them.
void PhysicsWorld::Impl::Sync(bool force) {
    uint64_t version = Transform::GlobalVersion();
    uint64_t rules = Physics::LayerRulesVersion();
    // Field edits (sizes, centres, masses) do not bump the transform version, so a new frame resyncs too.
    if (!force && version == syncedVersion && Time::frameCount == syncedFrame && rules == syncedRules)
        return;
    const bool rulesChanged = rules != syncedRules;
    const uint64_t layers = GameObject::LayerVersion();
    // Fields cannot tell when they change, so they are polled once a frame; moves come from the transforms'
    // own queue, so a frame costs what moved rather than what the world holds.
    const bool poll = force || Time::frameCount != syncedFrame || rulesChanged || layers != syncedLayers;
    const bool layersChanged = force || rulesChanged || layers != syncedLayers;
    syncedVersion = version;
    syncedFrame = Time::frameCount;
    syncedRules = rules;
    syncedLayers = layers;

    // In registration order, bodies first, as a walk over everything would meet them.
    std::vector<BodyRecord*> movedBodies;
    std::vector<ColliderRecord*> movedColliders;
    for (Transform* t : Transform::TakeMovedFollowed(TransformFollower::Physics)) {
        auto it = followers.find(t);
        if (it == followers.end()) {
            if (t->IsFollowed(TransformFollower::Physics))
                t->RequeueMove(TransformFollower::Physics); // another world's
            continue;
        }
        movedBodies.insert(movedBodies.end(), it->second.bodies.begin(), it->second.bodies.end());
        movedColliders.insert(movedColliders.end(), it->second.colliders.begin(), it->second.colliders.end());
    }
    auto byOrder = [](const auto* x, const auto* y) { return x->order < y->order; };
    std::sort(movedBodies.begin(), movedBodies.end(), byOrder);
    std::sort(movedColliders.begin(), movedColliders.end(), byOrder);

    if (poll) {
        // Both lists ascend by registration order, so one pass with a single cursor finds the
        // moved ones. With bodies 1, 4 and 6 and only 4 moved, the cursor waits at 4 and steps on
        // when the walk gets there. A record listed twice would hold the cursor back and hide
        // later moves.
        auto moved = movedBodies.begin();
        for (auto& owned : bodies) {
            const bool isMoved = moved != movedBodies.end() && *moved == owned.get();
            if (isMoved)
                ++moved;
            SyncBody(*owned, isMoved, layersChanged, rulesChanged);
        }
        auto movedCollider = movedColliders.begin();
        for (auto& owned : colliders) {
            const bool isMoved = movedCollider != movedColliders.end() && *movedCollider == owned.get();
            if (isMoved)
                ++movedCollider;
            SyncCollider(*owned, isMoved, true, layersChanged, rulesChanged);
        }
    } else {
        // Without a poll, fields and layers are taken as unchanged and just the moved records are
        // visited.
        for (BodyRecord* b : movedBodies)
            SyncBody(*b, true, false, false);
        for (ColliderRecord* r : movedColliders)
            SyncCollider(*r, true, false, false, false);
    }

    // Runs after the colliders so that several changes to one body cost a single rebuild. It
    // cannot wait longer: BuildShape may have freed child shapes that the old compound still
    // points to.
    for (auto& b : bodies)
        if (b->compoundDirty)
            RebuildCompound(*b);
}

void PhysicsWorld::Impl::SyncBody(BodyRecord& b, bool moved, bool layersChanged, bool rulesChanged) {
    // When the layer rules change, a simulated body is reinserted even if its own layer did not,
    // so its cached pairs are judged by the new rules.
    if (layersChanged && (b.gameObject->Layer() != b.layer || (rulesChanged && b.inWorld)))
        b.compoundDirty = true;
    if (b.IsDynamic() && std::max(1e-4f, b.body->mass) != b.mass)
        b.compoundDirty = true;
    if (!moved)
        return;
    const Transform& t = *b.transform;
    const Matrix4& m = t.LocalToWorldMatrix();
    // StepPhysics stores the matrix it has just written to the transform. That write comes back
    // through the move queue, matches here and stops, so a simulated body is not teleported or
    // woken by its own motion.
    if (m == b.matrix)
        return;
    b.matrix = m;
    btRigidBody& rb = *b.rb;
    rb.setWorldTransform(PoseOf(t));
    // A dynamic body set by hand is teleported; a kinematic one moves there over the next step.
    if (b.IsDynamic()) {
        rb.setInterpolationWorldTransform(rb.getWorldTransform());
        rb.activate(true);
    }
    if (b.inWorld)
        world->updateSingleAabb(&rb);
}

void PhysicsWorld::Impl::SyncCollider(ColliderRecord& r, bool moved, bool poll, bool layersChanged, bool rulesChanged) {
    Collider& c = *r.collider;
    const Transform& t = *r.transform;
    bool rescaled = false;
    if (moved) {
        const Matrix4& m = t.LocalToWorldMatrix();
        // A queued move whose matrix ended up the same counts as no move.
        moved = m != r.matrix;
        if (moved) {
            r.matrix = m;
            // The scale the shape was built with stays the reference, so drift cannot creep past the tolerance.
            Vector3 scale = t.LossyScale();
            rescaled = !SameScale(scale, r.scale);
            if (rescaled)
                r.scale = scale;
        }
    }
    bool reshaped = rescaled;
    bool regrouped = false;
    if (poll) {
        ColliderShape shape = c.Shape();
        if (!(shape == r.shape)) {
            reshaped = true;
            r.shape = std::move(shape);
        }
        // SetTrigger refreshes the collider itself; layers are looked at only when one changed somewhere.
        regrouped = c.IsTrigger() != r.trigger || rulesChanged;
        r.trigger = c.IsTrigger();
        if (layersChanged) {
            int layer = r.gameObject->Layer();
            regrouped = regrouped || layer != r.layer;
            r.layer = layer;
        }
    }
    // A standalone object leaves the world before BuildShape frees the shape it uses. For a body,
    // the dirty mark is enough, as the rebuild at the end of Sync picks up the new shape.
    // Returning here loses no trigger or layer change, since reinsertion covers those as well.
    if (reshaped) {
        BodyRecord* body = r.body;
        if (body) {
            body->compoundDirty = true;
        } else {
            RemoveStandalone(r);
        }
        BuildShape(r);
        if (!body)
            InsertStandalone(r);
        return;
    }
    if (r.body) {
        if (regrouped)
            r.body->compoundDirty = true;
        // A body already marked dirty is skipped, because its rebuild recomputes the child poses.
        if (moved && r.childIndex >= 0 && !r.body->compoundDirty) {
            btTransform local = ChildLocal(*r.body, r);
            // A collider carried along by its body also counts as moved, but its local pose is the
            // same apart from rounding. This test keeps such colliders from updating the compound
            // on each move.
            if (!NearlyEqual(local, r.body->compound->getChildTransform(r.childIndex))) {
                r.body->compound->updateChildTransform(r.childIndex, local, true);
                if (r.body->inWorld)
                    world->updateSingleAabb(r.body->rb.get());
            }
        }
    } else if (regrouped) {
        RemoveStandalone(r);
        InsertStandalone(r);
    } else if (moved && r.inWorld) {
        // Sleeping things keep their boxes; a moved static collider must update its own and wake what it
        // leaves or reaches.
        btVector3 fromLo, fromHi, toLo, toHi;
        r.object->getCollisionShape()->getAabb(r.object->getWorldTransform(), fromLo, fromHi);
        r.object->setWorldTransform(PoseOf(t) * r.offset);
        world->updateSingleAabb(r.object.get());
        if (!r.isController && !r.trigger) {
            r.object->getCollisionShape()->getAabb(r.object->getWorldTransform(), toLo, toHi);
            // The old and new boxes are merged into one: a collider moved from x 0..2 to x 5..7
            // wakes sleeping bodies near 0..7, including those in the gap.
            fromLo.setMin(toLo);
            fromHi.setMax(toHi);
            WakeBodiesTouching(fromLo, fromHi, nullptr);
        }
    }
}

// --- Stepping -------------------------------------------------------------------------------

void PhysicsWorld::StepPhysics(float deltaTime) {
    // Written as a negated comparison so that NaN is turned away along with zero and negative
    // times.
    if (!(deltaTime > 0.0f))
        return;
    float step = Time::fixedDeltaTime > 0.0f ? Time::fixedDeltaTime : 0.02f;
    impl->accumulator += deltaTime;
    impl->Sync(false);
    // With a step of 0.02, a frame of 0.05 takes two steps and carries 0.01 over. A frame of 0.2
    // stops after four steps, and the remaining 0.12 is dropped.
    int taken = 0;
    // The tolerance keeps a frame of exactly one step from waiting for the next frame over rounding.
    while (impl->accumulator + 1e-6f >= step && taken < MaxSubSteps) {
        impl->SubStep(step);
        // May end slightly below zero because of the tolerance; the deficit carries into the next
        // frame, so no time is gained.
        impl->accumulator -= step;
        ++taken;
    }
    // A long frame drops the backlog instead of spiralling into ever more steps.
    if (impl->accumulator >= step)
        impl->accumulator = 0.0f;
    // With no step taken, there are no new poses to copy and no contacts to deliver.
    if (taken == 0)
        return;

    for (auto& owned : impl->bodies) {
        BodyRecord& b = *owned;
        // Kinematic bodies are skipped because their transform drives the simulation, and sleeping
        // ones because they have not moved.
        if (!b.inWorld || !b.IsDynamic() || !b.rb->isActive())
            continue;
        Transform& t = *b.transform;
        const btTransform& x = b.rb->getWorldTransform();
        // Normalizing removes the small length error that a rotation picks up in conversion and
        // integration.
        t.SetPositionAndRotation(FromBt(x.getOrigin()), glm::normalize(FromBt(x.getRotation())));
        b.matrix = t.LocalToWorldMatrix();
    }
    // Comes last so callbacks see the final transforms of the frame. They may also add or remove
    // bodies, which must not happen while the loop above walks the list.
    impl->Deliver();
}

} // namespace engine
