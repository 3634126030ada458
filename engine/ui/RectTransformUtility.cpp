/*
 * Takes a screen point to canvas units through the root canvas, then into the rect's own frame
 * through the inverse of its mapping. The containment test compares that result with LocalRect, so
 * it follows the scales of the rect and its parents.
 */
#include "engine/ui/RectTransformUtility.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

std::optional<Vector2> RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform& rect,
                                                                                Vector2 screenPoint,
                                                                                const Camera* camera) {
    Canvas* canvas = rect.RootCanvas();
    if (!canvas)
        return std::nullopt;
    if (!camera)
        camera = canvas->EventCamera();
    auto canvasPoint = canvas->ScreenToCanvas(screenPoint, camera);
    if (!canvasPoint)
        return std::nullopt;
    return rect.Mapping().Inverse(*canvasPoint);
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint,
                                                        const Camera* camera) {
    auto local = ScreenPointToLocalPointInRectangle(rect, screenPoint, camera);
    // A point that cannot be mapped, for instance because the rect has no canvas, counts as
    // outside.
    return local && rect.LocalRect().Contains(*local);
}

} // namespace engine::ui
