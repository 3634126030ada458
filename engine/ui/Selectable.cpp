/*
 * Keeps the hover and press flags of a control and turns them into a tint on its graphic. Pointer
 * handlers record state even while the control is not interactable; ApplyTint then lets disabled
 * win over pressed, and pressed over hovered. LateUpdate reapplies the tint, so changes to the
 * flag, groups or colours show without an event.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"

namespace engine::ui {

bool Selectable::IsInteractable() const {
    return interactable && IsActiveAndEnabled() && CanvasGroup::IsInteractable(GetGameObject());
}

void Selectable::OnPointerDown(PointerEventData&) {
    isPressed = true;
    ApplyTint();
}

void Selectable::OnPointerUp(PointerEventData&) {
    isPressed = false;
    ApplyTint();
}

void Selectable::OnPointerEnter(PointerEventData&) {
    isHovered = true;
    ApplyTint();
}

void Selectable::OnPointerExit(PointerEventData&) {
    isHovered = false;
    ApplyTint();
}

// Both flags are dropped so that a control enabled again does not come back looking pressed or
// hovered.
void Selectable::OnDisable() {
    isPressed = isHovered = false;
    ApplyTint();
}

void Selectable::ApplyTint() {
    Graphic* graphic = targetGraphic.Get();
    if (!graphic)
        graphic = GetComponent<Graphic>();
    if (!graphic)
        return;
    if (!IsInteractable())
        graphic->SetTint(colors.disabled);
    else if (isPressed)
        graphic->SetTint(colors.pressed);
    else if (isHovered)
        graphic->SetTint(colors.highlighted);
    else
        graphic->SetTint(colors.normal);
}

} // namespace engine::ui
