#pragma once
#include "engine/core/Component.h"
#include "game/player/IInteractable.h"

namespace Quillmarsh::Aislewise {

/// Stops the view ray so that what lies behind cannot be focused, while offering nothing itself.
class InteractionBlocker : public engine::Component, public IInteractable {
public:
    void Interact(PlayerController&) override {}
    /// Hides the interact button: a blocker never offers a tap.
    void OnFocused() override;
    void OnDefocused() override {}

protected:
    void Awake() override;
};

} // namespace Quillmarsh::Aislewise
