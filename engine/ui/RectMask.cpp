/*
 * Walks from the parent to the root, narrowing one clip rect by each enabled mask's canvas rect.
 */
#include "engine/ui/RectMask.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

std::optional<Rect> RectMask::ClipFor(const GameObject& object) {
    std::optional<Rect> clip;
    for (const Transform* t = object.GetTransform().Parent(); t; t = t->Parent()) {
        const GameObject& go = t->GetGameObject();
        RectMask* mask = go.GetComponent<RectMask>();
        RectTransform* rt = go.GetComponent<RectTransform>();
        if (!mask || !mask->IsEnabled() || !rt)
            continue;
        Rect r = rt->CanvasRect();
        // Masks that do not meet leave a zero-sized rect, not an empty optional, which would mean
        // no clipping.
        clip = clip ? clip->Intersect(r) : r;
    }
    return clip;
}

} // namespace engine::ui
