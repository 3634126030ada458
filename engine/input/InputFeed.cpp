/*
 * Turns each report of an input source into a change of the shared state behind `State()`. Keys
 * and mouse buttons go through edge trackers, while motion, scroll, text and touches pile up in
 * pending fields until the state is sampled. Virtual controls are passed on to `Input`, and the
 * cursor position and close request are written at once.
 */
#include "engine/input/InputFeed.h"

#include "engine/input/Input.h"
#include "engine/input/InputState.h"

namespace engine {
using detail::State;

// A code without a slot, such as `KeyCode::None`, yields nullptr and is dropped.
void InputFeed::KeyDown(KeyCode key) {
    if (auto* k = State().Key(key))
        k->Press();
}
void InputFeed::KeyUp(KeyCode key) {
    if (auto* k = State().Key(key))
        k->Release();
}
void InputFeed::MouseButtonDown(int button) {
    if (auto* b = State().MouseButton(button))
        b->Press();
}
void InputFeed::MouseButtonUp(int button) {
    if (auto* b = State().MouseButton(button))
        b->Release();
}
void InputFeed::MousePosition(Vector2 position) {
    State().mousePosition = position;
}
void InputFeed::MouseMotion(Vector2 delta) {
    State().pendingMouseDelta += delta;
}
void InputFeed::Scroll(Vector2 steps) {
    State().pendingScroll += steps;
}
void InputFeed::Text(std::string_view utf8) {
    State().pendingText += utf8;
}
void InputFeed::VirtualAxis(std::string_view name, float value) {
    Input::SetVirtualAxis(name, value);
}
void InputFeed::VirtualButton(std::string_view name, bool held) {
    Input::SetVirtualButton(name, held);
}
void InputFeed::TouchEvent(const Touch& touch) {
    State().pendingTouches.push_back(touch);
}
void InputFeed::CloseRequested() {
    State().isCloseRequested = true;
}

} // namespace engine
