/*
 * Bridges the component's settings to the simulated body behind `record`. While that body is in
 * the world the velocity getters read it directly; otherwise they answer from the member fields,
 * which the setters also fill. Velocity and force calls reach the body at once and wake it, while
 * kinematic, gravity and rotation changes go through RefreshBody. Enabling registers the body with
 * PhysicsWorld, and both disabling and destroying ask for its removal.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/PhysicsWorldInternal.h"

namespace engine {

void Rigidbody::Awake() {
    for (Rigidbody* other : GetGameObject().GetComponents<Rigidbody>()) {
        if (other != this) {
            Log::Error("'{}' already has a rigid body; the second one is removed", GetGameObject().Name());
            // OnEnable tests this flag, so a duplicate is not registered even if it gets enabled
            // before it is gone.
            isDuplicate = true;
            World::Current().Destroy(this);
            return;
        }
    }
}

void Rigidbody::OnEnable() {
    if (!isDuplicate)
        World::Current().System<PhysicsWorld>().AddBody(*this);
}

void Rigidbody::OnDisable() {
    if (auto* physics = PhysicsWorld::Find())
        physics->RemoveBody(*this);
}

void Rigidbody::OnDestroy() {
    if (auto* physics = PhysicsWorld::Find())
        physics->RemoveBody(*this);
}

void Rigidbody::SetKinematic(bool value) {
    if (isKinematic == value)
        return;
    isKinematic = value;
    // Clears the stored values because the setters ignore a kinematic body; an old speed would
    // otherwise still be there when it turns dynamic again.
    if (value)
        velocity = angularVelocity = Vector3(0, 0, 0);
    if (auto* physics = PhysicsWorld::Find(); physics && record)
        physics->RefreshBody(*this);
}

void Rigidbody::SetUseGravity(bool value) {
    if (useGravity == value)
        return;
    useGravity = value;
    if (auto* physics = PhysicsWorld::Find(); physics && record)
        physics->RefreshBody(*this);
}

void Rigidbody::SetFreezeRotation(bool value) {
    if (freezeRotation == value)
        return;
    freezeRotation = value;
    if (auto* physics = PhysicsWorld::Find(); physics && record)
        physics->RefreshBody(*this);
}

Vector3 Rigidbody::Velocity() const {
    if (record && record->inWorld)
        return FromBt(record->rb->getLinearVelocity());
    return velocity;
}

void Rigidbody::SetVelocity(Vector3 value) {
    if (isKinematic)
        return;
    velocity = value;
    if (record && record->inWorld) {
        record->rb->setLinearVelocity(ToBt(value));
        // Bullet does not wake a sleeping body when its velocity is set, so without this the new
        // speed would have no effect.
        record->rb->activate(true);
    }
}

Vector3 Rigidbody::AngularVelocity() const {
    if (record && record->inWorld)
        return FromBt(record->rb->getAngularVelocity());
    return angularVelocity;
}

void Rigidbody::SetAngularVelocity(Vector3 value) {
    if (isKinematic)
        return;
    angularVelocity = value;
    if (record && record->inWorld) {
        record->rb->setAngularVelocity(ToBt(value));
        record->rb->activate(true);
    }
}

void Rigidbody::AddForce(Vector3 value, ForceMode mode) {
    if (isKinematic)
        return;
    // The floor keeps the division below finite for a zero or negative mass.
    float m = mass > 1e-4f ? mass : 1e-4f;
    // An impulse of 10 on a mass of 2 adds 5 m/s to the stored velocity. Force and Acceleration
    // are dropped here, as they need a step to act over.
    if (!record || !record->inWorld) {
        // Not simulated yet: instant modes still change the velocity it will start with.
        if (mode == ForceMode::Impulse)
            velocity += value / m;
        else if (mode == ForceMode::VelocityChange)
            velocity += value;
        return;
    }
    btRigidBody& rb = *record->rb;
    switch (mode) {
    case ForceMode::Force:
        rb.applyCentralForce(ToBt(value));
        break;
    case ForceMode::Acceleration:
        // Bullet divides a force by the mass, so multiplying by it first leaves the acceleration
        // asked for.
        rb.applyCentralForce(ToBt(value * m));
        break;
    case ForceMode::Impulse:
        rb.applyCentralImpulse(ToBt(value));
        break;
    case ForceMode::VelocityChange:
        rb.setLinearVelocity(rb.getLinearVelocity() + ToBt(value));
        break;
    }
    rb.activate(true);
}

void Rigidbody::Sleep() {
    if (record && record->inWorld && !isKinematic) {
        // Speeds are zeroed first, so the body does not resume its old motion when something wakes
        // it.
        record->rb->setLinearVelocity(btVector3(0, 0, 0));
        record->rb->setAngularVelocity(btVector3(0, 0, 0));
        record->rb->setActivationState(ISLAND_SLEEPING);
    }
}

void Rigidbody::WakeUp() {
    if (record && record->inWorld)
        record->rb->activate(true);
}

bool Rigidbody::SettleAtRest(float maxLift, float reach) {
    auto* physics = PhysicsWorld::Find();
    return physics && record && physics->SettleAtRest(*this, maxLift, reach);
}

// A kinematic body, or one outside the world, reports false.
bool Rigidbody::IsSleeping() const {
    return record && record->inWorld && !isKinematic && !record->rb->isActive();
}

} // namespace engine
