#pragma once
#include "engine/core/Component.h"
#include "engine/ui/PointerEvents.h"

#include <string>

namespace engine::ui {

/// Holds a named input button for as long as it is pressed (by mouse or touch).
class OnScreenButton final : public Component, public IPointerDownHandler, public IPointerUpHandler {
public:
    std::string buttonName = "Interact";

    bool IsHeld() const { return isHeld; }
    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;

protected:
    // Hidden while held must not leave the button stuck down.
    void OnDisable() override;

private:
    bool isHeld = false;
};

} // namespace engine::ui
