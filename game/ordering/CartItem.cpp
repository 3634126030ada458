#include "game/ordering/CartItem.h"

#include "engine/base/NumberFormat.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ordering/PC.h"

#include <algorithm>
#include <string>

namespace Quillmarsh::Aislewise {

void CartItem::Initialize(const Purchasable& item, int count) {
    if (!item)
        return;
    if (engine::ui::Text* label = nameText.Get())
        label->text = item->Name();
    if (engine::ui::Text* label = amountText.Get())
        label->text = std::to_string(count);
    if (engine::ui::Image* icon = iconProduct.Get()) {
        const auto sprite = item->Icon();
        icon->sprite = sprite ? sprite->name : "";
    }
    const int32_t perUnit = PC::ItemsPerUnit(*item);
    if (engine::ui::Text* label = totalText.Get())
        label->text = "$" + engine::NumberFormat::N2(PC::UnitPrice(*item) * engine::Decimal(count));
    boxQuantity = perUnit * count;
    if (engine::ui::Text* label = perPack.Get())
        label->text = std::to_string(boxQuantity) + " pcs";

    engine::Ref<CartItem> self(this);
    if (engine::ui::Button* button = removeButton.Get())
        button->onClick.AddListener(*this, [self, item] {
            if (PC* computer = PC::Instance())
                computer->RemoveFromCart(item);
            if (CartItem* row = self.Get())
                row->DestroyRow();
        });
    if (engine::ui::Button* button = plusCartButton.Get())
        button->onClick.AddListener(*this, [self, item] {
            CartItem* row = self.Get();
            if (!row)
                return;
            row->UpdateAmount(+1, true);
            if (PC* computer = PC::Instance())
                computer->AddToCart(item, row->cartAmount);
        });
    if (engine::ui::Button* button = minCartButton.Get())
        button->onClick.AddListener(*this, [self, item, count] {
            CartItem* row = self.Get();
            if (!row)
                return;
            row->UpdateAmount(+1, true);
            const int step = row->cartAmount;
            PC* computer = PC::Instance();
            if (computer)
                computer->DecreaseCart(item, step);
            if (count != 1)
                return;
            if (computer)
                computer->RemoveFromCart(item);
            if (CartItem* replaced = self.Get())
                replaced->DestroyRow();
        });
}

void CartItem::UpdateAmount(int step, bool) {
    cartAmount = std::clamp(cartAmount + step, 1, 10);
    if (engine::ui::Text* label = amountText.Get())
        label->text = std::to_string(cartAmount);
}

void CartItem::DestroyRow() {
    // The cart panel has usually replaced this row already while handling the change.
    if (GetGameObject().IsAlive())
        engine::Destroy(&GetGameObject());
}

} // namespace Quillmarsh::Aislewise
