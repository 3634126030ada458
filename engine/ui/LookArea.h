#pragma once
#include "engine/core/Component.h"
#include "engine/ui/PointerEvents.h"

#include <string>

namespace engine::ui {

/// The on-screen area that turns the view: each frame's drag movement, in pixels times
/// `sensitivity`, goes into two input axes, which read zero in frames without movement. Presses on
/// it still count as presses on the world.
class LookArea final : public Component,
                       public IPointerDownHandler,
                       public IDragHandler,
                       public IWorldPointerPassThrough {
public:
    float sensitivity = 0.1f;
    std::string horizontalAxis = "Look X";
    std::string verticalAxis = "Look Y";

    void OnPointerDown(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    bool UsesDragThreshold() const override { return false; }

protected:
    // After every Update has read this frame's look, so the next frame starts at rest.
    void LateUpdate() override { Set({0, 0}); }
    void OnDisable() override { Set({0, 0}); }

private:
    void Set(Vector2 v);
};

} // namespace engine::ui
