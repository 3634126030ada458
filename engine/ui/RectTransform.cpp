/*
 * Resolves anchors, pivots and size deltas into rects in three frames: the widget's own, the root
 * canvas's and the screen's. LocalRect and Mapping each recurse up the parent rects to the root
 * canvas, which supplies its own size; CanvasRect combines the two and ScreenRect converts its
 * result to pixels. Nothing is cached here, so a changed field shows at the next query.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"

#include <algorithm>

namespace engine::ui {

void RectTransform::StretchToParent(float left, float bottom, float right, float top) {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    sizeDelta = {-(left + right), -(bottom + top)};
    // The offset is measured from the pivot's share of the parent. With a parent 100 wide, left
    // 10, right 30 and pivot 0.5, the width is 60 and x is -10, so the rect runs from 10 to 70.
    anchoredPosition = {left * (1.0f - pivot.x) - right * pivot.x, bottom * (1.0f - pivot.y) - top * pivot.y};
    NoteMoved();
}

void RectTransform::Place(Vector2 anchor, Vector2 position, Vector2 size) {
    anchorMin = anchorMax = pivot = anchor;
    anchoredPosition = position;
    sizeDelta = size;
    NoteMoved();
}

RectTransform* RectTransform::ParentRect() const {
    for (Transform* t = GetTransform().Parent(); t; t = t->Parent())
        if (auto* rt = t->GetGameObject().GetComponent<RectTransform>())
            return rt;
    return nullptr;
}

Canvas* RectTransform::RootCanvas() const {
    Canvas* root = nullptr;
    // There is no early exit: the last canvas found is the outermost, so nested ones are passed
    // over.
    for (const Transform* t = &GetTransform(); t; t = t->Parent())
        if (auto* c = t->GetGameObject().GetComponent<Canvas>())
            root = c;
    return root;
}

Vector2 RectTransform::PivotInParent(const Rect& parentRect) const {
    Vector2 aMin = parentRect.Min() + anchorMin * parentRect.Size();
    Vector2 aMax = parentRect.Min() + anchorMax * parentRect.Size();
    return aMin + (aMax - aMin) * pivot + anchoredPosition;
}

Rect RectTransform::LocalRect() const {
    if (auto* canvas = GetGameObject().GetComponent<Canvas>(); canvas && canvas->IsRoot()) {
        Vector2 size = canvas->RootSize();
        return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
    }
    Vector2 parentSize(0.0f);
    if (RectTransform* parent = ParentRect())
        parentSize = parent->LocalRect().Size();
    Vector2 size = (anchorMax - anchorMin) * parentSize + sizeDelta;
    // A delta more negative than the anchors' span gives a size of zero, not a negative one.
    size = glm::max(size, Vector2(0.0f));
    return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

CanvasMapping RectTransform::Mapping() const {
    Vector3 scale3 = GetTransform().LocalScale();
    Vector2 scale(scale3.x, scale3.y);
    if (auto* canvas = GetGameObject().GetComponent<Canvas>(); canvas && canvas->IsRoot()) {
        // Screen canvases put their lower-left corner at the canvas origin; world canvases their pivot.
        if (canvas->renderMode == RenderMode::ScreenSpaceOverlay)
            return {pivot * canvas->RootSize(), {1, 1}};
        return {{0, 0}, {1, 1}};
    }
    // Without a parent rect the anchors collapse to the origin, and anchoredPosition alone places
    // the widget.
    RectTransform* parent = ParentRect();
    if (!parent)
        return {PivotInParent(Rect{}), scale};
    CanvasMapping up = parent->Mapping();
    Vector2 local = PivotInParent(parent->LocalRect());
    // The widget's own scale affects only the scale part, so its pivot stays put when it is
    // scaled.
    return {up.Apply(local), up.scale * scale};
}

Rect RectTransform::CanvasRect() const {
    CanvasMapping m = Mapping();
    Rect local = LocalRect();
    // A negative scale swaps the corners, hence the sorting per axis below.
    Vector2 a = m.Apply(local.Min()), b = m.Apply(local.Max());
    return Rect::MinMax(glm::min(a, b), glm::max(a, b));
}

Rect RectTransform::ScreenRect() const {
    Canvas* canvas = RootCanvas();
    if (!canvas)
        return {};
    Rect r = CanvasRect();
    if (canvas->renderMode == RenderMode::ScreenSpaceOverlay) {
        float s = canvas->ScaleFactor();
        return {r.x * s, r.y * s, r.width * s, r.height * s};
    }
    Camera* camera = canvas->EventCamera();
    if (!camera)
        return {};
    // The inverted start values let the first corner set both bounds. All four corners are needed,
    // as a tilted view can put any of them outermost.
    Vector2 lo(1e30f), hi(-1e30f);
    for (Vector2 corner : {r.Min(), r.Max(), Vector2(r.x, r.y + r.height), Vector2(r.x + r.width, r.y)}) {
        Vector3 s = camera->WorldToScreenPoint(canvas->CanvasToWorld(corner));
        lo = glm::min(lo, Vector2(s));
        hi = glm::max(hi, Vector2(s));
    }
    return Rect::MinMax(lo, hi);
}

void RectTransform::SetScreenPosition(Vector2 screenPoint) {
    Canvas* canvas = RootCanvas();
    RectTransform* parent = ParentRect();
    if (!canvas || !parent || canvas->renderMode != RenderMode::ScreenSpaceOverlay)
        return;
    Vector2 canvasPoint = screenPoint / canvas->ScaleFactor();
    Vector2 inParent = parent->Mapping().Inverse(canvasPoint);
    // Adding the difference between the wanted and the present pivot, both in the parent's frame,
    // leaves the anchors as they are.
    anchoredPosition += inParent - PivotInParent(parent->LocalRect());
    NoteMoved();
}

void RectTransform::SetCanvasSize(Vector2 size) {
    Vector2 parentSize(0.0f);
    if (RectTransform* parent = ParentRect())
        parentSize = parent->LocalRect().Size();
    // Solves LocalRect's size formula for the delta: width 120 with anchors 0 to 0.5 on a parent
    // 200 wide gives 20.
    sizeDelta = size - (anchorMax - anchorMin) * parentSize;
    NoteMoved();
}

} // namespace engine::ui
