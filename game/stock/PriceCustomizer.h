#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/UiEvent.h"
#include "game/core/Product.h"
#include "game/save/CustomPrice.h"

#include <memory>
#include <optional>
#include <string>

namespace engine::ui {
class Button;
class Image;
class RectTransform;
class Slider;
class Text;
} // namespace engine::ui

namespace Quillmarsh::Aislewise {

/// The heads-up panel on which the player sets the selling price of one product: a slider in whole cents
/// between half and twice the product's cost, one cent less or more, and the profit per item in colour.
/// Confirming stores the price as the product's custom price; any other close discards the edit.
class PriceCustomizer : public engine::Component {
public:
    // Scene data.
    engine::Ref<engine::ui::RectTransform> mainPanel;
    engine::Ref<engine::ui::Image> productIconImage;
    engine::Ref<engine::ui::Text> productNameText;
    engine::Ref<engine::ui::Text> currentPriceText;
    engine::Ref<engine::ui::Text> marketPriceText;
    engine::Ref<engine::ui::Text> profitText;
    engine::Ref<engine::ui::Text> customPriceText;
    /// The price in cents.
    engine::Ref<engine::ui::Slider> priceSlider;
    engine::Ref<engine::ui::Button> decreaseButton;
    engine::Ref<engine::ui::Button> increaseButton;
    engine::Ref<engine::ui::Button> confirmButton;

    /// Raised when the panel closes; the opener binds its own close handler here before opening.
    engine::ui::UiEvent<> OnClose;

    /// Shows the panel for `product`. Without a product (the shelf was emptied since the control was offered)
    /// nothing opens and the panel closes at once, so the opener's close handler still runs.
    void Open(std::shared_ptr<const Product> product);
    /// Forgets the edited price, raises OnClose and hides the panel.
    void Close();

    /// The product being priced; null while closed.
    const std::shared_ptr<const Product>& CurrentProduct() const { return product; }
    /// The price being edited; empty while closed.
    const std::optional<Quillmarsh::Aislewise::CustomPrice>& EditedPrice() const { return customPrice; }
    /// The slider's bounds of this opening, in cents: half and twice the cost, each floored.
    float LowerBound() const { return lowerBound; }
    float UpperBound() const { return upperBound; }

    /// The profit text: "<color=green>$0.25", red for a loss ("$-0.01"), white for none.
    static std::string FormatProfit(engine::Decimal profit);

protected:
    void Awake() override;

private:
    void HandleValueChanged(float value);

    std::shared_ptr<const Product> product;
    std::optional<Quillmarsh::Aislewise::CustomPrice> customPrice;
    float lowerBound = 0.0f;
    float upperBound = 0.0f;
};

} // namespace Quillmarsh::Aislewise
