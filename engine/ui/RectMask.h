#pragma once
#include "engine/core/Component.h"
#include "engine/ui/Rect.h"

#include <optional>

namespace engine {
class GameObject;
}

namespace engine::ui {

/// Clips everything below it to its rect, for drawing and for the pointer (scroll viewports).
class RectMask final : public Component {
public:
    /// The intersection of the rects of every enabled mask above `object` (itself excluded),
    /// in root-canvas units; nothing when no mask applies.
    static std::optional<Rect> ClipFor(const GameObject& object);
};

} // namespace engine::ui
