#include "game/frontend/ScreenFader.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTweens.h"

namespace Quillmarsh::Aislewise {

void ScreenFader::Awake() {
    image = engine::Ref<engine::ui::Image>(GetComponent<engine::ui::Image>());
    if (engine::ui::Image* shown = image.Get())
        shown->color = {0.0f, 0.0f, 0.0f, 1.0f};
}

void ScreenFader::Start() {
    FadeOut(1.0f);
}

void ScreenFader::FadeOut(float duration, std::function<void()> action) {
    engine::ui::Image* shown = image.Get();
    if (!shown)
        return;
    // The newest fade wins: a fade into view left running would end by letting clicks through the darkening
    // screen of a later fade to black.
    engine::Tweens::Kill(shown);
    engine::Ref<engine::ui::Image> target = image;
    engine::ui::UiTweens::Fade(*shown, 0.0f, duration).OnComplete([target, action = std::move(action)] {
        if (action)
            action();
        if (engine::ui::Image* done = target.Get())
            done->raycastTarget = false;
    });
}

void ScreenFader::FadeIn(float duration, std::function<void()> action) {
    engine::ui::Image* shown = image.Get();
    if (!shown)
        return;
    engine::Tweens::Kill(shown);
    shown->raycastTarget = true;
    engine::ui::UiTweens::Fade(*shown, 1.0f, duration).OnComplete([action = std::move(action)] {
        if (action)
            action();
    });
}

} // namespace Quillmarsh::Aislewise
