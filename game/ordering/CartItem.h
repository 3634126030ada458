#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/ordering/OrderCart.h"

#include <cstdint>

namespace engine::ui {
class Button;
class Image;
class Text;
} // namespace engine::ui

namespace Quillmarsh::Aislewise {

/// A row of the cart panel for one cart entry: its units and price, and buttons that add a unit, take one away
/// or remove the entry. The panel replaces every row on each change of the cart.
class CartItem : public engine::Component {
public:
    // Scene data of the row template.
    engine::Ref<engine::ui::Text> nameText;
    engine::Ref<engine::ui::Text> perPack;
    engine::Ref<engine::ui::Text> amountText;
    engine::Ref<engine::ui::Text> totalText;
    engine::Ref<engine::ui::Image> iconProduct;
    engine::Ref<engine::ui::Button> removeButton;
    engine::Ref<engine::ui::Button> plusCartButton;
    engine::Ref<engine::ui::Button> minCartButton;

    void Initialize(const Purchasable& item, int count);
    /// Moves the step of the plus and minus buttons within 1..10 and shows it; the flag is not used (no sound).
    void UpdateAmount(int step, bool playSound);

    int CartAmount() const { return cartAmount; }
    /// Items in the entry: boxes times items per box for a product, pieces for furniture.
    int32_t BoxQuantity() const { return boxQuantity; }

private:
    void DestroyRow();

    int cartAmount = 0;
    int32_t boxQuantity = 0;
};

} // namespace Quillmarsh::Aislewise
