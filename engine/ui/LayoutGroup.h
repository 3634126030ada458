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
/// need no position of their own. Runs before the pointer and drawing passes of every frame, and arranges
/// only when something it reads (its settings, its rect's size, its children and their rects) differs from
/// what it left the last time, so a still layout costs a comparison.
class LayoutGroup : public Component {
public:
    Padding padding;
    /// Grows (or shrinks) its own rect along the layout's direction to hold every child, as a
    /// scroll list's content needs.
    bool fitContent = false;

    /// Arranges now.
    virtual void Apply() = 0;
    /// Arranges at the next ApplyAll whatever it finds.
    void SetDirty() { applied.clear(); }
    /// Every enabled group of the current world that needs it, innermost first so sizes flow outward.
    static void ApplyAll();

protected:
    std::vector<RectTransform*> LaidOutChildren() const;
    /// Puts a child's top-left corner at `topLeft` (measured from this rect's top-left, y down) with `size`.
    static void PlaceChild(RectTransform& child, Vector2 topLeft, Vector2 size);
    /// The subclass's own settings as numbers, so a change to any of them re-arranges.
    virtual void AppendSettings(std::vector<float>& out) const = 0;

private:
    /// Everything the arrangement reads and writes, as it stands now.
    std::vector<float> Inputs() const;
    std::vector<float> applied;
};

} // namespace engine::ui
