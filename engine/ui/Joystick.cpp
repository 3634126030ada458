/*
 * Turns one pointer's position into a deflection of length at most 1, which moves the handle and
 * feeds two virtual axes. A press claims the stick for its pointer id, that pointer's drags go
 * through Follow to Apply, and its release goes through Recentre, which frees the stick and
 * applies zero.
 */
#include "engine/ui/Joystick.h"

#include "engine/core/GameObject.h"

#include "engine/input/Input.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine::ui {

float Joystick::Range() const {
    if (movementRange > 0)
        return movementRange;
    auto* rt = GetComponent<RectTransform>();
    // The floor of 1 keeps Follow from dividing by zero on a rect without width.
    return rt ? std::max(1.0f, rt->Size().x * 0.5f) : 1.0f;
}

void Joystick::Apply(Vector2 v) {
    value = v;
    if (RectTransform* h = handle.Get())
        h->anchoredPosition = v * Range();
    Input::SetVirtualAxis(horizontalAxis, v.x);
    Input::SetVirtualAxis(verticalAxis, v.y);
}

void Joystick::Follow(const PointerEventData& eventData) {
    auto* rt = GetComponent<RectTransform>();
    if (!rt)
        return;
    auto local = RectTransformUtility::ScreenPointToLocalPointInRectangle(*rt, eventData.position,
                                                                          eventData.pressEventCamera.Get());
    if (!local)
        return;
    Vector2 fromCentre = *local - rt->LocalRect().Center();
    Vector2 v = fromCentre / Range();
    float length = glm::length(v);
    // Scaling the whole vector keeps its direction: (0.9, 1.2) has length 1.5 and becomes (0.6,
    // 0.8).
    if (length > 1.0f)
        v /= length;
    Apply(v);
}

void Joystick::Recentre() {
    activePointer = NoPointer;
    Apply({0, 0});
}

void Joystick::OnPointerDown(PointerEventData& eventData) {
    // A later press takes the stick over, and the earlier pointer's drags and release are then
    // ignored.
    activePointer = eventData.pointerId;
    Follow(eventData);
}

void Joystick::OnDrag(PointerEventData& eventData) {
    if (eventData.pointerId == activePointer)
        Follow(eventData);
}

void Joystick::OnPointerUp(PointerEventData& eventData) {
    if (eventData.pointerId == activePointer)
        Recentre();
}

} // namespace engine::ui
