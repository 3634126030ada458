#pragma once
#include "engine/core/Component.h"
#include "game/player/IInteractable.h"

namespace Quillmarsh::Aislewise {

/// The open/closed sign at the entrance: a tap flips it and opens or closes the store for customers. Authored at
/// its closed turn (yaw 90); open is yaw 270.
class StoreSign : public engine::Component, public IInteractable {
public:
    /// Ignored while a flip is still turning the sign.
    void Interact(PlayerController& player) override;
    void OnFocused() override;
    void OnDefocused() override;
    /// Turns the sign to the side of its state, with a flip sound; nothing when it already shows it.
    void UpdateSignRotation();
    bool IsOpen() const { return isOpen; }

protected:
    void Awake() override;

private:
    bool isOpen = false;
};

} // namespace Quillmarsh::Aislewise
