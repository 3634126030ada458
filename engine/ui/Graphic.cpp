/*
 * Finds a graphic's rect on its own object and combines its colour, in which canvas groups affect
 * only the alpha.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

RectTransform* Graphic::Rect() const {
    return GetComponent<RectTransform>();
}

Color Graphic::DrawColor() const {
    Color c{color.r * tint.r, color.g * tint.g, color.b * tint.b, color.a * tint.a};
    c.a *= CanvasGroup::EffectiveAlpha(GetGameObject());
    return c;
}

} // namespace engine::ui
