/*
 * Mirrors press and release into a named virtual button; isHeld lets OnDisable release it only if
 * this widget still holds it.
 */
#include "engine/ui/OnScreenButton.h"

#include "engine/input/Input.h"

namespace engine::ui {

void OnScreenButton::OnPointerDown(PointerEventData&) {
    isHeld = true;
    Input::SetVirtualButton(buttonName, true);
}

void OnScreenButton::OnPointerUp(PointerEventData&) {
    isHeld = false;
    Input::SetVirtualButton(buttonName, false);
}

void OnScreenButton::OnDisable() {
    if (!isHeld)
        return;
    isHeld = false;
    Input::SetVirtualButton(buttonName, false);
}

} // namespace engine::ui
