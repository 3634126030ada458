#pragma once

class PlayerController;

namespace Quillmarsh::Aislewise {

/// Everything the player can use by looking at it. The implementing component sits on the object the view
/// ray reports as hit, on the interactable layer.
class IInteractable {
public:
    virtual ~IInteractable() = default;

    /// Uses the object; `player` is the controller doing it (its state stack and hold point).
    virtual void Interact(PlayerController& player) = 0;
    /// The object became the focused one: shows its hint and any controls of its own.
    virtual void OnFocused() = 0;
    /// The object stopped being focused: hides what OnFocused showed.
    virtual void OnDefocused() = 0;
};

} // namespace Quillmarsh::Aislewise
