#pragma once

namespace engine {

enum class CursorLockMode {
    None,
    /// Held at the window centre and hidden; the mouse reports motion only.
    Locked,
    /// Kept inside the window.
    Confined
};

/// The game's wishes for the system cursor; the windowed input source applies them every frame.
struct Cursor {
    static inline CursorLockMode lockState = CursorLockMode::None;
    static inline bool visible = true;
};

} // namespace engine
