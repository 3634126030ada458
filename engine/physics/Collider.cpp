/*
 * Ties a collider's life cycle to the physics world: enabling registers it, disabling or
 * destroying removes it. The record pointer marks a registered collider, and both the trigger
 * switch and the bounds query check it before involving the physics world.
 */
#include "engine/physics/Collider.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

void Collider::SetTrigger(bool value) {
    if (isTrigger == value)
        return;
    isTrigger = value;
    // Unregistered, so there is no physics state to refresh; the flag is simply stored.
    if (!record)
        return;
    if (World* world = World::CurrentOrNull())
        if (auto* physics = world->FindSystem<PhysicsWorld>())
            physics->RefreshCollider(*this);
}

Bounds Collider::Bounds() const {
    if (!record)
        return ::engine::Bounds(GetTransform().Position(), Vector3(0, 0, 0));
    return World::Current().System<PhysicsWorld>().ColliderBounds(*this);
}

Rigidbody* Collider::AttachedRigidbody() const {
    // The search starts at this object, and a disabled body does not end it: an enabled one higher
    // up can still be returned.
    for (const Transform* t = &GetTransform(); t; t = t->Parent())
        for (Rigidbody* body : t->GetGameObject().GetComponents<Rigidbody>())
            if (body->IsEnabled())
                return body;
    return nullptr;
}

void Collider::OnEnable() {
    World::Current().System<PhysicsWorld>().AddCollider(*this);
}

void Collider::OnDisable() {
    if (auto* physics = PhysicsWorld::Find())
        physics->RemoveCollider(*this);
}

void Collider::OnDestroy() {
    if (auto* physics = PhysicsWorld::Find())
        physics->RemoveCollider(*this);
}

} // namespace engine
