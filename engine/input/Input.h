#pragma once
#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"
#include "engine/math/Types.h"

#include <functional>
#include <string>
#include <string_view>

namespace engine {

/// The input of the current frame, sampled once at the start of the frame (phase 1), so every
/// reader in a frame sees the same values.
///
/// Named axes: "Horizontal" (D/right arrow minus A/left arrow), "Vertical" (W/up minus S/down),
/// "Mouse X"/"Mouse Y" (relative mouse motion of the frame, 0.1 per pixel times `mouseSensitivity`),
/// "Look X"/"Look Y" (only from the on-screen look area, through `SetVirtualAxis`), "Mouse ScrollWheel"
/// (wheel steps of the frame). An on-screen value set with `SetVirtualAxis` stays until set again
/// and wins over the devices when larger.
/// Named buttons: "Interact" (the on-screen interact button only: with mouse and keyboard the game
/// reads the left mouse button itself, and a tap on the look area must not interact), "Debug Money"
/// (on-screen or key O), "Debug Experience" (on-screen or key P). Any name an on-screen control has
/// set is a button or axis too. Unknown names read 0/false with one warning.
class Input {
public:
    /// The axis in [-1, 1] for keys (eased toward the keys at 3 units a second, snapping to 0 on a
    /// reversal); mouse and look axes are the frame's amounts, unbounded.
    static float GetAxis(std::string_view name);
    /// Like GetAxis without easing: keys give exactly -1, 0 or 1.
    static float GetAxisRaw(std::string_view name);
    static bool GetButton(std::string_view name);
    /// Went down in this frame.
    static bool GetButtonDown(std::string_view name);
    /// Went up in this frame.
    static bool GetButtonUp(std::string_view name);

    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);

    /// 0 left (also the primary touch), 1 right, 2 middle.
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    /// Pixels, origin at the bottom-left of the window, y up (like viewport coordinates).
    static Vector2 MousePosition();
    /// Wheel steps of this frame; y positive away from the user.
    static Vector2 MouseScrollDelta();
    /// Relative motion of the frame in pixels, y up (also while the cursor is locked).
    static Vector2 MouseDelta();

    static int TouchCount();
    /// The touch at index 0 to TouchCount() - 1; a default touch outside that range.
    static Touch GetTouch(int index);

    /// Text typed this frame, UTF-8; Backspace adds '\b' and Return adds '\n'.
    static const std::string& InputString();

    /// For on-screen controls: the value stays until set again.
    static void SetVirtualAxis(std::string_view name, float value);
    /// For on-screen buttons: a press and release between two frames still gives one down frame
    /// and then one up frame.
    static void SetVirtualButton(std::string_view name, bool held);

    /// Multiplies the mouse axes; 1 gives 0.1 axis units per pixel.
    static inline float mouseSensitivity = 1.0f;

    /// The UI installs this so scripted input can click a widget by object name; it returns false
    /// when no clickable widget has that name.
    static void SetWidgetClickHandler(std::function<bool(std::string_view objectName)> handler);
    static const std::function<bool(std::string_view)>& WidgetClickHandler();
};

} // namespace engine
