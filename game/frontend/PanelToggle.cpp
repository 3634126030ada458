/*
 * Slides a panel between its shown and hidden places on each click of the tab. The visible flag
 * and the icon change as soon as a slide begins, while the animating flag is cleared by the
 * tween's completion callback.
 */
#include "game/frontend/PanelToggle.h"

#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"
#include "game/frontend/AudioManager.h"

namespace Quillmarsh::Aislewise {

void PanelToggle::Awake() {
    isPanelVisible = startVisible;
    // The scene places the panel where it is shown, so a hidden start shifts it at once, without a
    // tween: shown at x 50 with an offset of 200, it begins at -150.
    if (!isPanelVisible)
        if (engine::ui::RectTransform* rect = panel.Get())
            rect->anchoredPosition = rect->anchoredPosition - slideOffset;
    UpdateIcon();
}

void PanelToggle::OnPointerClick(engine::ui::PointerEventData&) {
    TogglePanel();
}

void PanelToggle::TogglePanel() {
    engine::ui::RectTransform* rect = panel.Get();
    if (!rect)
        return;
    if (isAnimating && currentTween.IsValid())
        currentTween.Kill(false);
    isAnimating = true;
    const engine::Vector2 target =
        isPanelVisible ? rect->anchoredPosition - slideOffset : rect->anchoredPosition + slideOffset;
    // The slide can outlive this component, so the callback checks a Ref instead of trusting a raw
    // pointer.
    engine::Ref<PanelToggle> self(this);
    currentTween = engine::ui::UiTweens::AnchorPos(*rect, target, animationDuration)
                       .SetEase(engine::Ease::InOutQuad)
                       .OnComplete([self] {
                           if (self)
                               self->OnToggleComplete();
                       });
    isPanelVisible = !isPanelVisible;
    UpdateIcon();
    if (AudioManager* audio = AudioManager::Instance())
        audio->PlaySFX(AudioID::Click);
}

void PanelToggle::UpdateIcon() {
    if (engine::ui::Image* icon = toggleImage.Get())
        icon->sprite = isPanelVisible ? visibleIcon : hiddenIcon;
}

void PanelToggle::OnToggleComplete() {
    isAnimating = false;
}

} // namespace Quillmarsh::Aislewise
