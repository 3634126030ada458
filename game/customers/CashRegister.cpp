#include "game/customers/CashRegister.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"
#include "game/frontend/AudioManager.h"

namespace Quillmarsh::Aislewise {

namespace {
constexpr float SlideSeconds = 0.5f;
}

void CashRegister::Awake() {
    rect = engine::Ref<engine::ui::RectTransform>(GetComponent<engine::ui::RectTransform>());
    if (const engine::ui::RectTransform* r = rect.Get())
        originalPosY = r->anchoredPosition.y;
    const engine::Ref<CashRegister> self(this);
    if (engine::ui::Button* clear = clearButton.Get())
        clear->onClick.AddListener(*this, [self] {
            if (CashRegister* r = self.Get())
                r->OnClear.Raise();
        });
    if (engine::ui::Button* confirm = confirmButton.Get())
        confirm->onClick.AddListener(*this, [self] {
            if (CashRegister* r = self.Get())
                r->OnConfirm.Raise();
        });
}

void CashRegister::Draw(int32_t amount) {
    if (!allowDrawing)
        return;
    OnDraw.Raise(amount);
    if (AudioManager* audio = AudioManager::Instance())
        audio->PlaySFX(amount < 100 ? AudioID::Coin : AudioID::Draw, false);
}

void CashRegister::Open() {
    engine::ui::RectTransform* r = rect.Get();
    if (!r)
        return;
    engine::Tweens::Kill(r);
    const engine::Ref<CashRegister> self(this);
    engine::ui::UiTweens::AnchorPosY(*r, 0.0f, SlideSeconds).OnComplete([self] {
        if (CashRegister* reg = self.Get())
            reg->allowDrawing = true;
    });
}

void CashRegister::Close() {
    allowDrawing = false;
    engine::ui::RectTransform* r = rect.Get();
    if (!r)
        return;
    // An opening slide left running would open the register again once it ends, behind the player's back.
    engine::Tweens::Kill(r);
    engine::ui::UiTweens::AnchorPosY(*r, originalPosY, SlideSeconds);
}

} // namespace Quillmarsh::Aislewise
