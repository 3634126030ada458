#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

/// A viewport onto a larger content rect, moved by dragging or the mouse wheel and kept so the
/// content covers the viewport (content shorter than it sits at its top-left).
class ScrollRect final : public Component, public IDragHandler, public IScrollHandler {
public:
    Ref<RectTransform> content;
    /// The visible window; this object's rect when empty.
    Ref<RectTransform> viewport;
    bool horizontal = false;
    bool vertical = true;
    /// Canvas units per wheel step.
    float scrollSensitivity = 40.0f;

    /// 1 shows the top of the content, 0 its bottom.
    float VerticalNormalizedPosition() const;
    void SetVerticalNormalizedPosition(float t);
    /// Moves the content by a canvas-unit offset, then keeps it in bounds.
    void ScrollBy(Vector2 canvasDelta);

    void OnDrag(PointerEventData& eventData) override;
    void OnScroll(PointerEventData& eventData) override;

protected:
    void LateUpdate() override { Clamp(); }

private:
    RectTransform* View() const;
    void Clamp();
    void MoveContent(Vector2 canvasDelta);
    float PixelsPerCanvasUnit() const;
};

} // namespace engine::ui
