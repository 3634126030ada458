#pragma once
#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"
#include "engine/math/Types.h"

#include <string_view>

namespace engine {

/// What an input source reports while the frame is sampled. Presses and releases are counted, so
/// a press and a release within one frame still show as a down frame followed by an up frame.
class InputFeed {
public:
    void KeyDown(KeyCode key);
    void KeyUp(KeyCode key);
    /// 0 left, 1 right, 2 middle; other buttons are ignored.
    void MouseButtonDown(int button);
    void MouseButtonUp(int button);
    /// Pixels, origin bottom-left; does not count as motion (locked cursors move without moving).
    void MousePosition(Vector2 position);
    /// Relative motion in pixels, y up; adds up over the frame.
    void MouseMotion(Vector2 delta);
    void Scroll(Vector2 steps);
    void Text(std::string_view utf8);
    /// The same as the on-screen controls' `Input::SetVirtualAxis` / `SetVirtualButton`.
    void VirtualAxis(std::string_view name, float value);
    void VirtualButton(std::string_view name, bool held);
    /// A finger event; the touch list of the frame keeps the latest phase per finger.
    void TouchEvent(const Touch& touch);
    /// The user asked to close the window.
    void CloseRequested();
};

} // namespace engine
