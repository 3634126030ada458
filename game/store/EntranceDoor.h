#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Types.h"
#include "game/player/IInteractable.h"

namespace engine {
class BoxCollider;
}

namespace Quillmarsh::Aislewise {

/// One leaf of the two-leaf entrance: both swing together, open or shut, and never close by themselves.
class EntranceDoor : public engine::Component, public IInteractable {
public:
    // Scene data.
    /// Local rotation in degrees when open; closed is (0, 0, 0).
    engine::Vector3 openAngle{0, 0, 0};
    /// The other leaf; the two leaves name each other.
    engine::Ref<EntranceDoor> pairDoor;

    /// Toggles both leaves, with sound.
    void Interact(PlayerController& player) override;
    void OnFocused() override;
    void OnDefocused() override;
    /// Swings this leaf only.
    void Open();
    void Close();
    /// Opens both leaves without sound when this one is shut (a customer walking in).
    void OpenIfClosed();
    /// The state of the last completed swing.
    bool IsOpen() const { return isOpen; }

protected:
    void Awake() override;

private:
    /// Turns the leaf to `angle` over half a second with its collider off; `opens` is its state once there.
    void Swing(engine::Vector3 angle, bool opens);

    engine::Ref<engine::BoxCollider> boxCollider;
    bool isOpen = false;
};

} // namespace Quillmarsh::Aislewise
