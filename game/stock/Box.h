#pragma once
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "game/stock/ProductContainer.h"

namespace engine {
class Rigidbody;
class BoxCollider;
} // namespace engine

/// The box products are delivered in: a product container with four lids. Loose boxes save themselves and are
/// re-created by their template's name when the store loads; a box stored on a rack is saved by the rack.
class Box : public Quillmarsh::Aislewise::ProductContainer {
public:
    engine::Ref<engine::GameObject> lidFront, lidBack, lidLeft, lidRight;
    /// Seconds impacts sound after a throw.
    float collisionCheckDuration = 3.0f;

    /// The box collider's local size floored to tenths: what sets the grid, box quantities and rack stacking.
    engine::Vector3 Size() const override;

    /// The box lies on a storage rack.
    bool IsStored() const { return isStored; }
    void SetIsStored(bool value) { isStored = value; }
    /// The lids are open (or opening).
    bool IsOpen() const { return isOpen; }

    /// True: a dynamic body and an enabled collider; false: kinematic and no collider.
    void SetActivePhysics(bool value);
    /// Puts all four lids in their open pose at once, with no sound, and marks the box open.
    void SetLidsOpen();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine WaitForLoadedStore();
    void HandleOnSave();

    engine::Ref<engine::Rigidbody> body;
    engine::EventToken saveToken;
    bool isStored = false;
    bool isOpen = false;
};
