#pragma once
#include "engine/base/Decimal.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/ordering/OrderCart.h"

namespace engine::ui {
class Button;
class Image;
class Text;
} // namespace engine::ui

namespace Quillmarsh::Aislewise {

/// What the product and furniture rows of the order program share: an amount selector from 1 to 10 with its
/// total, and a button that adds that many units of the row's item to the computer's cart.
class CatalogueListing : public engine::Component {
public:
    static constexpr int MinAmount = 1;
    static constexpr int MaxAmount = 10;

    // Scene data of the row template.
    engine::Ref<engine::ui::Image> iconImage;
    engine::Ref<engine::ui::Text> nameText;
    engine::Ref<engine::ui::Text> sectionText;
    engine::Ref<engine::ui::Text> priceText;
    engine::Ref<engine::ui::Text> amountText;
    engine::Ref<engine::ui::Text> totalText;
    engine::Ref<engine::ui::Button> decreaseButton;
    engine::Ref<engine::ui::Button> increaseButton;
    engine::Ref<engine::ui::Button> addToCartButton;

    /// Moves the amount by `step` within 1..10 and shows it with its total; `playSound` clicks.
    void UpdateAmount(int step, bool playSound);
    /// Units the add button puts in the cart.
    int Amount() const { return amount; }

protected:
    /// The price of one unit of the row's item.
    virtual engine::Decimal UnitPrice() const = 0;
    /// Shows the shared parts, starts the amount at 1 and binds the buttons to `item`.
    void InitializeCommon(const Purchasable& item);

    int amount = 0;
};

} // namespace Quillmarsh::Aislewise
