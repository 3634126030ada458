#pragma once
#include "engine/core/Component.h"
#include "engine/math/Types.h"

namespace engine {

class PhysicsWorld;
struct BodyRecord;

enum class ForceMode {
    /// Newtons, applied over the next physics step.
    Force,
    /// m/s^2, applied over the next physics step regardless of mass.
    Acceleration,
    /// N*s, an instant change of momentum.
    Impulse,
    /// m/s, an instant change of velocity regardless of mass.
    VelocityChange,
};

/// Makes the colliders on its object and below it one moving body. A dynamic body writes its pose to
/// the transform after every physics step, and setting that transform teleports it; a kinematic body
/// follows its transform and pushes dynamic ones. One per object: a second one stays inert.
class Rigidbody : public Component {
public:
    /// Kilograms (> 0); changes are seen by the next step.
    float mass = 1.0f;

    bool IsKinematic() const { return isKinematic; }
    void SetKinematic(bool value);
    bool UseGravity() const { return useGravity; }
    void SetUseGravity(bool value);
    /// World-space m/s.
    Vector3 Velocity() const;
    void SetVelocity(Vector3 value);
    /// World-space radians per second.
    Vector3 AngularVelocity() const;
    void SetAngularVelocity(Vector3 value);
    /// Ignored on a kinematic body, as in a body that does not respond to forces.
    void AddForce(Vector3 value, ForceMode mode = ForceMode::Force);
    /// Rotation stays as it is under contacts and torques.
    bool IsRotationFrozen() const { return freezeRotation; }
    void SetFreezeRotation(bool value);
    void Sleep();
    void WakeUp();
    bool IsSleeping() const;
    /// For a body placed where it once lay: lifted by up to `maxLift` metres onto the surface it has sunk into,
    /// then asleep if something solid bears it; false when nothing does and it is left awake to fall.
    bool SettleAtRest(float maxLift, float reach = 0.01f);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class PhysicsWorld;
    BodyRecord* record = nullptr;
    bool isKinematic = false;
    bool useGravity = true;
    bool freezeRotation = false;
    bool isDuplicate = false;
    // Kept while the body is not in the world, so values set early survive registration.
    Vector3 velocity{0, 0, 0};
    Vector3 angularVelocity{0, 0, 0};
};

} // namespace engine
