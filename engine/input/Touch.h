#pragma once
#include "engine/math/Types.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

/// One finger on a touch screen this frame; positions in pixels, origin bottom-left.
struct Touch {
    int fingerId = 0;
    Vector2 position{0, 0};
    /// Movement since the previous frame, pixels.
    Vector2 deltaPosition{0, 0};
    TouchPhase phase = TouchPhase::Began;
};

} // namespace engine
