#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/RectTransform.h"

#include <string>

namespace engine::ui {

/// The on-screen movement stick: pressing or dragging on its area pulls the handle toward the
/// pointer, at most `movementRange` from the centre, and feeds -1..1 into two input axes.
/// Releasing (or hiding it) recentres the handle and zeroes the axes. Works with mouse and touch.
class Joystick final : public Component, public IPointerDownHandler, public IPointerUpHandler, public IDragHandler {
public:
    Ref<RectTransform> handle;
    /// Canvas units from the centre to full deflection; half the area's width when 0.
    float movementRange = 0.0f;
    std::string horizontalAxis = "Horizontal";
    std::string verticalAxis = "Vertical";

    Vector2 Value() const { return value; }

    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    bool UsesDragThreshold() const override { return false; }

protected:
    void OnDisable() override { Recentre(); }

private:
    void Follow(const PointerEventData& eventData);
    void Recentre();
    void Apply(Vector2 v);
    float Range() const;

    static constexpr int NoPointer = -100;
    Vector2 value{0, 0};
    int activePointer = NoPointer;
};

} // namespace engine::ui
