/*
 * Places the children one below the other by a running y measured from the top, then, with
 * fitContent, sets its own height from where y ends.
 */
#include "engine/ui/VerticalLayoutGroup.h"

#include "engine/core/GameObject.h"

#include "engine/ui/RectTransform.h"

namespace engine::ui {

void VerticalLayoutGroup::Apply() {
    auto* self = GetComponent<RectTransform>();
    if (!self)
        return;
    float innerWidth = self->Size().x - padding.left - padding.right;
    float y = padding.top;
    bool first = true;
    for (RectTransform* child : LaidOutChildren()) {
        // Spacing goes only between children: a top padding of 10, heights of 20 and 30 and a
        // spacing of 5 place them at 10 and 35 and end at 65.
        if (!first)
            y += spacing;
        first = false;
        Vector2 size = child->Size();
        if (childForceExpandWidth)
            size.x = innerWidth;
        PlaceChild(*child, {padding.left, y}, size);
        y += size.y;
    }
    if (fitContent) {
        Vector2 size = self->Size();
        self->SetCanvasSize({size.x, y + padding.bottom});
    }
}

void VerticalLayoutGroup::AppendSettings(std::vector<float>& out) const {
    out.insert(out.end(), {spacing, childForceExpandWidth ? 1.0f : 0.0f});
}

} // namespace engine::ui
