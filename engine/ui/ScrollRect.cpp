/*
 * Scrolls a content rect inside a viewport by changing the content's anchored position. Drag and
 * wheel input become canvas-unit deltas for ScrollBy, which drops locked axes, moves the content
 * and clamps it; setting a normalized position follows the same move-then-clamp path. Edges are
 * compared in canvas space with y pointing up, so Max().y is the top. LateUpdate clamps too, which
 * catches content that was resized or moved by other code.
 */
#include "engine/ui/ScrollRect.h"

#include "engine/core/GameObject.h"

#include "engine/math/Mathf.h"
#include "engine/ui/Canvas.h"

namespace engine::ui {

RectTransform* ScrollRect::View() const {
    if (RectTransform* v = viewport.Get())
        return v;
    return GetComponent<RectTransform>();
}

float ScrollRect::PixelsPerCanvasUnit() const {
    auto* rt = GetComponent<RectTransform>();
    Canvas* canvas = rt ? rt->RootCanvas() : nullptr;
    return canvas ? canvas->ScaleFactor() : 1.0f;
}

void ScrollRect::MoveContent(Vector2 canvasDelta) {
    RectTransform* c = content.Get();
    if (!c)
        return;
    // The anchored position counts in the parent's units, so 30 canvas units under a parent scale
    // of 2 become 15.
    RectTransform* parent = c->ParentRect();
    Vector2 scale = parent ? parent->Mapping().scale : Vector2(1.0f);
    c->anchoredPosition += canvasDelta / scale;
    RectTransform::NoteMoved();
}

void ScrollRect::Clamp() {
    RectTransform* c = content.Get();
    RectTransform* v = View();
    if (!c || !v)
        return;
    Canvas::ForceUpdateCanvases();
    Rect cr = c->CanvasRect(), vr = v->CanvasRect();
    Vector2 shift(0.0f);
    // Short content is pinned by its top edge; taller content only has a gap closed at either end.
    // A viewport top of 100 and a content top of 80 give a shift of +20.
    if (cr.height <= vr.height)
        shift.y = vr.Max().y - cr.Max().y;
    else if (cr.Max().y < vr.Max().y)
        shift.y = vr.Max().y - cr.Max().y;
    else if (cr.y > vr.y)
        shift.y = vr.y - cr.y;
    if (cr.width <= vr.width)
        shift.x = vr.x - cr.x;
    else if (cr.x > vr.x)
        shift.x = vr.x - cr.x;
    else if (cr.Max().x < vr.Max().x)
        shift.x = vr.Max().x - cr.Max().x;
    if (shift != Vector2(0.0f))
        MoveContent(shift);
}

void ScrollRect::ScrollBy(Vector2 canvasDelta) {
    if (!horizontal)
        canvasDelta.x = 0;
    if (!vertical)
        canvasDelta.y = 0;
    MoveContent(canvasDelta);
    Clamp();
}

float ScrollRect::VerticalNormalizedPosition() const {
    RectTransform* c = content.Get();
    RectTransform* v = View();
    if (!c || !v)
        return 1.0f;
    Rect cr = c->CanvasRect(), vr = v->CanvasRect();
    float range = cr.height - vr.height;
    if (range <= 0)
        return 1.0f;
    return Mathf::Clamp01(1.0f - (cr.Max().y - vr.Max().y) / range);
}

void ScrollRect::SetVerticalNormalizedPosition(float t) {
    RectTransform* c = content.Get();
    RectTransform* v = View();
    if (!c || !v)
        return;
    Rect cr = c->CanvasRect(), vr = v->CanvasRect();
    float range = std::max(0.0f, cr.height - vr.height);
    // With content 300 high in a view of 100 the range is 200, so t = 0.25 puts the content's top
    // 150 above the view's.
    float wantedTop = vr.Max().y + (1.0f - Mathf::Clamp01(t)) * range;
    MoveContent({0.0f, wantedTop - cr.Max().y});
    Clamp();
}

void ScrollRect::OnDrag(PointerEventData& eventData) {
    ScrollBy(eventData.delta / PixelsPerCanvasUnit());
}

void ScrollRect::OnScroll(PointerEventData& eventData) {
    // A wheel step away from the user shows what lies above, as in any list.
    Vector2 steps = eventData.scrollDelta;
    if (!vertical && horizontal)
        steps = {steps.y, 0.0f};
    ScrollBy(Vector2(-steps.x, -steps.y) * scrollSensitivity);
}

} // namespace engine::ui
