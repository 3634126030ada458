#pragma once
#include "engine/core/Component.h"
#include "engine/math/Types.h"

#include <vector>

namespace engine::ui {

class RectTransform;

struct Padding {
    float left = 0, right = 0, top = 0, bottom = 0;
};

/// Arranges the active children of its object from the top-left corner; rows instantiated into it
/// need no position of their own. Runs before the pointer and drawing passes of every frame.
class LayoutGroup : public Component {
public:
    Padding padding;
    /// Grows (or shrinks) its own rect along the layout's direction to hold every child, as a
    /// scroll list's content needs.
    bool fitContent = false;

    /// Arranges now.
    virtual void Apply() = 0;
    /// Every enabled group of the current world, innermost first so sizes flow outward.
    static void ApplyAll();

protected:
    std::vector<RectTransform*> LaidOutChildren() const;
    /// Puts a child's top-left corner at `topLeft` (measured from this rect's top-left, y down) with `size`.
    static void PlaceChild(RectTransform& child, Vector2 topLeft, Vector2 size);
};

} // namespace engine::ui
