#include "game/ordering/CatalogueListing.h"

#include "engine/base/NumberFormat.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/frontend/AudioManager.h"
#include "game/ordering/PC.h"

#include <algorithm>
#include <string>

namespace Quillmarsh::Aislewise {

void CatalogueListing::InitializeCommon(const Purchasable& item) {
    if (engine::ui::Image* icon = iconImage.Get()) {
        const auto sprite = item->Icon();
        icon->sprite = sprite ? sprite->name : "";
    }
    if (engine::ui::Text* label = nameText.Get())
        label->text = item->Name();
    if (engine::ui::Text* label = priceText.Get())
        label->text = "$ " + engine::NumberFormat::N2(UnitPrice());
    UpdateAmount(+1, false);

    engine::Ref<CatalogueListing> self(this);
    if (engine::ui::Button* button = decreaseButton.Get())
        button->onClick.AddListener(*this, [self] {
            if (CatalogueListing* row = self.Get())
                row->UpdateAmount(-1, true);
        });
    if (engine::ui::Button* button = increaseButton.Get())
        button->onClick.AddListener(*this, [self] {
            if (CatalogueListing* row = self.Get())
                row->UpdateAmount(+1, true);
        });
    if (engine::ui::Button* button = addToCartButton.Get())
        button->onClick.AddListener(*this, [self, item] {
            CatalogueListing* row = self.Get();
            if (PC* computer = PC::Instance(); row && computer)
                computer->AddToCart(item, row->amount);
        });
}

void CatalogueListing::UpdateAmount(int step, bool playSound) {
    amount = std::clamp(amount + step, MinAmount, MaxAmount);
    if (engine::ui::Text* label = amountText.Get())
        label->text = std::to_string(amount);
    if (engine::ui::Text* label = totalText.Get())
        label->text = "$ " + engine::NumberFormat::N2(UnitPrice() * engine::Decimal(amount));
    if (playSound)
        if (AudioManager* audio = AudioManager::Instance())
            audio->PlaySFX(AudioID::Click);
}

} // namespace Quillmarsh::Aislewise
