#include "game/customers/PanelSlide.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"

namespace Quillmarsh::Aislewise::PanelSlide {

namespace {
constexpr float SlideSeconds = 0.5f;
}

void In(engine::ui::RectTransform& rect, std::function<void()> onOpened) {
    engine::Tweens::Kill(&rect);
    engine::ui::UiTweens::AnchorPosY(rect, 0.0f, SlideSeconds).OnComplete(std::move(onOpened));
}

void Out(engine::ui::RectTransform& rect, float restingY) {
    // An opening slide left running would open the panel again once it ends, behind the player's back.
    engine::Tweens::Kill(&rect);
    engine::ui::UiTweens::AnchorPosY(rect, restingY, SlideSeconds);
}

} // namespace Quillmarsh::Aislewise::PanelSlide
