#pragma once
#include "engine/core/WorldSystem.h"
#include "engine/math/Bounds.h"
#include "engine/physics/Physics.h"

#include <memory>
#include <vector>

namespace engine {

class Collider;
class GameObject;
class Rigidbody;
struct Collision;
class Transform;

/// The world's physics: owns the simulation, keeps it in step with the transforms, runs the fixed
/// 50 Hz steps (at most 4 per frame) and delivers contact and trigger callbacks after them.
/// Created on first use through `World::Current().System<PhysicsWorld>()`.
class PhysicsWorld : public WorldSystem {
public:
    static constexpr int MaxSubSteps = 4;

    PhysicsWorld();
    ~PhysicsWorld() override;

    /// The current world's physics if it has been created (nullptr otherwise, or without a world).
    static PhysicsWorld* Find();

    void StepPhysics(float deltaTime) override;

    /// Brings the simulation up to date with transforms, layers and collider fields changed since
    /// the last sync; queries and steps call it themselves.
    void SyncTransforms();
    /// Fixed steps taken since the world began.
    int64_t StepCount() const;

    // Registration, called by the components' enable hooks. Adding twice is harmless.
    void AddCollider(Collider& collider);
    /// Ends the collider's contacts at once (their exit callbacks run before this returns).
    void RemoveCollider(Collider& collider);
    void AddBody(Rigidbody& body);
    void RemoveBody(Rigidbody& body);
    /// Kinematic, gravity, rotation-freeze or trigger flags changed.
    void RefreshBody(Rigidbody& body);
    void RefreshCollider(Collider& collider);

    bool Raycast(const Ray& ray, RaycastHit& out, float maxDistance, uint32_t layerMask, QueryTriggers triggers);
    std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance, uint32_t layerMask, QueryTriggers triggers);
    std::vector<Collider*> OverlapBox(Vector3 center, Vector3 halfExtents, Quaternion orientation, uint32_t layerMask,
                                      QueryTriggers triggers);
    std::vector<Collider*> OverlapSphere(Vector3 center, float radius, uint32_t layerMask, QueryTriggers triggers);
    Bounds ColliderBounds(const Collider& collider);

    /// First solid thing an upright capsule meets moving from `from` to `to`, skipping colliders under
    /// `ignoreRoot` and what `layer` does not collide with.
    struct SweepHit {
        bool hit = false;
        /// 0 to 1 along the move.
        float fraction = 1.0f;
        Vector3 point{0, 0, 0};
        /// Points away from what was hit.
        Vector3 normal{0, 0, 0};
    };
    SweepHit SweepCapsule(float radius, float height, Vector3 from, Vector3 to, const Transform& ignoreRoot, int layer);
    /// The smallest push (approximately) that moves the capsule out of what it overlaps.
    Vector3 CapsulePenetration(float radius, float height, Vector3 position, const Transform& ignoreRoot, int layer);

    /// Raises a dynamic body by up to `maxLift` metres out of the solids it has sunk into from above, then puts it
    /// to sleep when something solid bears it within `reach` metres below. False (and awake, to fall) when nothing
    /// does, or when the body is not simulated.
    bool SettleAtRest(Rigidbody& body, float maxLift, float reach);

    struct Impl;

private:
    /// Calls the contact hook of that phase (0 enter, 1 stay, 2 exit) on each component of the object that has one.
    static void Notify(GameObject& go, bool trigger, int phase, Collider& other, const Collision& collision);
    /// The rigid body the collider belongs to (Collider::AttachedRigidbody, as the simulation knows it).
    static Rigidbody* BodyOf(const Collider& collider);

    std::unique_ptr<Impl> impl;
};

} // namespace engine
