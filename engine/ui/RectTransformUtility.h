#pragma once
#include "engine/math/Types.h"

#include <optional>

namespace engine {
class Camera;
}

namespace engine::ui {

class RectTransform;

/// Screen-point questions about widgets, for game code that handles raw pointer positions.
struct RectTransformUtility {
    /// Whether the screen point lies in the rect (edges included). `camera` is the one a world-space
    /// canvas is seen through (nullptr: the canvas's own); ignored for screen-space canvases.
    static bool RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint,
                                             const Camera* camera = nullptr);
    /// The screen point in the rect's own frame (origin at its pivot); nothing when it misses the canvas plane.
    static std::optional<Vector2> ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screenPoint,
                                                                     const Camera* camera = nullptr);
};

} // namespace engine::ui
