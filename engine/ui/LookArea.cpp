/*
 * Feeds the pointer's movement, times the sensitivity, into two virtual axes; a new press zeroes
 * them first.
 */
#include "engine/ui/LookArea.h"

#include "engine/input/Input.h"

namespace engine::ui {

void LookArea::Set(Vector2 v) {
    Input::SetVirtualAxis(horizontalAxis, v.x);
    Input::SetVirtualAxis(verticalAxis, v.y);
}

void LookArea::OnPointerDown(PointerEventData&) {
    Set({0, 0});
}

void LookArea::OnDrag(PointerEventData& eventData) {
    Set(eventData.delta * sensitivity);
}

} // namespace engine::ui
