/*
 * Slides the register panel and turns button presses into events. Awake stores the resting height
 * that Close slides back to, and allowDrawing, set when the opening slide ends, gates Draw.
 */
#include "game/customers/CashRegister.h"

#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/customers/PanelSlide.h"
#include "game/frontend/AudioManager.h"

namespace Quillmarsh::Aislewise {

void CashRegister::Awake() {
    rect = engine::Ref<engine::ui::RectTransform>(GetComponent<engine::ui::RectTransform>());
    // Must be read before the first slide moves the panel, or Close would return it to the wrong
    // height.
    if (const engine::ui::RectTransform* r = rect.Get())
        originalPosY = r->anchoredPosition.y;
    const engine::Ref<CashRegister> self(this);
    // Clear and Confirm do not look at allowDrawing; only draws do.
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
    // Amounts are cents: 25 plays the coin sound, 100 and above the note sound.
    if (AudioManager* audio = AudioManager::Instance())
        audio->PlaySFX(amount < 100 ? AudioID::Coin : AudioID::Draw, false);
}

void CashRegister::Open() {
    const engine::Ref<CashRegister> self(this);
    if (engine::ui::RectTransform* r = rect.Get())
        PanelSlide::In(*r, [self] {
            if (CashRegister* reg = self.Get())
                reg->allowDrawing = true;
        });
}

void CashRegister::Close() {
    // Cleared before the slide starts, so a press during the slide out is already ignored.
    allowDrawing = false;
    if (engine::ui::RectTransform* r = rect.Get())
        PanelSlide::Out(*r, originalPosY);
}

} // namespace Quillmarsh::Aislewise
