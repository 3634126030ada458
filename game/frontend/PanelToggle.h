#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Types.h"
#include "engine/tween/Tween.h"
#include "engine/ui/PointerEvents.h"

#include <string>

namespace engine::ui {
class Image;
class RectTransform;
} // namespace engine::ui

namespace Quillmarsh::Aislewise {

/// A clickable tab that slides a heads-up display panel out of view and back, swapping its own icon.
class PanelToggle : public engine::Component, public engine::ui::IPointerClickHandler {
public:
    // Scene data.
    engine::Ref<engine::ui::RectTransform> panel;
    /// From the shown place to the hidden one: hidden = shown - slideOffset (canvas units).
    engine::Vector2 slideOffset{0, 0};
    bool startVisible = true;
    engine::Ref<engine::ui::Image> toggleImage;
    /// Sprite names.
    std::string visibleIcon;
    std::string hiddenIcon;
    /// Seconds.
    float animationDuration = 0.5f;

    bool IsPanelVisible() const { return isPanelVisible; }
    bool IsAnimating() const { return isAnimating; }

    void OnPointerClick(engine::ui::PointerEventData& eventData) override;

protected:
    void Awake() override;

private:
    void TogglePanel();
    void UpdateIcon();
    void OnToggleComplete();

    bool isAnimating = false;
    bool isPanelVisible = true;
    engine::Tween currentTween;
};

} // namespace Quillmarsh::Aislewise
