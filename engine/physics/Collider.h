#pragma once
#include "engine/core/Component.h"
#include "engine/math/Bounds.h"
#include "engine/physics/ColliderShape.h"

namespace engine {

class Rigidbody;
class PhysicsWorld;
struct ColliderRecord;

/// Base of every collision volume. An enabled collider on an active object takes part in contacts
/// and queries; without a rigid body above it, it is static and follows its transform when moved.
class Collider : public Component {
public:
    bool IsTrigger() const { return isTrigger; }
    /// A trigger reports overlaps (OnTrigger*) and never blocks anything.
    void SetTrigger(bool value);
    /// World-space box around the collider as the physics world sees it (after any pending move);
    /// empty at the object's position while the collider is not registered.
    ::engine::Bounds Bounds() const;
    /// The nearest enabled rigid body on this object or an ancestor, or nullptr.
    Rigidbody* AttachedRigidbody() const;
    /// The shape in the object's local frame, before scale.
    virtual ColliderShape Shape() const = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class PhysicsWorld;
    ColliderRecord* record = nullptr;
    bool isTrigger = false;
};

} // namespace engine
