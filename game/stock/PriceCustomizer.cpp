/*
 * Runs one price edit at a time. Open fills the texts, sets the slider to the product's range and
 * current price and binds the three buttons again. From then on an edit passes through the slider:
 * its callback, registered once in Awake, rewrites the edited price and the two texts that depend
 * on it. The step buttons only move the slider. Confirming hands the edited price to DataManager
 * and then closes the panel, which forgets the product and the price.
 */
#include "game/stock/PriceCustomizer.h"

#include "engine/base/NumberFormat.h"
#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/core/DataManager.h"
#include "game/frontend/AudioManager.h"

#include <cmath>

namespace Quillmarsh::Aislewise {

namespace {
void SetText(const engine::Ref<engine::ui::Text>& label, std::string text) {
    if (engine::ui::Text* t = label.Get())
        t->text = std::move(text);
}

std::string Money(engine::Decimal amount) {
    return "$" + engine::NumberFormat::N2(amount);
}

void Click() {
    if (AudioManager* audio = AudioManager::Instance())
        audio->PlaySFX(AudioID::Click);
}

// Replaces the button's listeners instead of adding one, because Open binds again at each opening.
// Without the removal, one press would also run the actions of earlier openings, with their old
// bounds.
void Bind(const engine::Ref<engine::ui::Button>& button, std::function<void()> action) {
    if (engine::ui::Button* b = button.Get()) {
        b->onClick.RemoveAllListeners();
        b->onClick.AddListener(std::move(action));
    }
}
} // namespace

std::string PriceCustomizer::FormatProfit(engine::Decimal profit) {
    const char* color = profit.Sign() > 0 ? "green" : profit.Sign() < 0 ? "red" : "white";
    return std::string("<color=") + color + ">" + Money(profit);
}

void PriceCustomizer::Awake() {
    engine::Ref<PriceCustomizer> self(this);
    if (engine::ui::Slider* slider = priceSlider.Get())
        slider->onValueChanged.AddListener(GetGameObject(), [self](float value) {
            if (PriceCustomizer* panel = self.Get())
                panel->HandleValueChanged(value);
        });
    if (engine::ui::RectTransform* panel = mainPanel.Get())
        panel->anchoredPosition = {0.0f, 0.0f};
    GetGameObject().SetActive(false);
}

void PriceCustomizer::Open(std::shared_ptr<const Product> newProduct) {
    if (!newProduct) {
        // The shelf was emptied between offering the control and pressing it: there is nothing to price, and
        // the opener still waits for the close to give the player back the view.
        Close();
        return;
    }
    GetGameObject().SetActive(true);
    product = std::move(newProduct);
    // Product and price must be set before the slider is touched, since HandleValueChanged ignores
    // any value while either is missing. The 0 does not last: the call further down overwrites it
    // before Open returns.
    customPrice = CustomPrice{product->ProductID(), 0};
    if (engine::ui::Image* image = productIconImage.Get())
        image->sprite = product->Icon() ? product->Icon()->name : std::string();
    SetText(productNameText, product->Name());
    const DataManager* manager = DataManager::Instance();
    // Price() is the product's cost; it stands in for the selling price only when there is no
    // DataManager to ask.
    const engine::Decimal selling = manager ? manager->GetCustomProductPrice(*product) : product->Price();
    SetText(currentPriceText, Money(selling));
    SetText(marketPriceText, Money(product->MarketPrice()));

    const float cost = product->Price().ToFloat();
    // For a cost of 1.25 the bounds are floor(62.5) = 62 and floor(250) = 250 cents.
    lowerBound = std::floor(cost * 50.0f);
    upperBound = std::floor(cost * 200.0f);
    // Cents are counted exactly before they become a float: 0.53 as a float times 100 is 52.99997, which the
    // truncation below would turn into a price one cent lower than the one stored.
    const float sellingCents = (selling * engine::Decimal(100)).ToFloat();
    engine::ui::Slider* slider = priceSlider.Get();
    if (slider) {
        slider->SetMinValue(lowerBound);
        slider->SetMaxValue(upperBound);
        slider->SetValue(sellingCents);
    }
    // Also when the value did not change: the texts must belong to this product, not the last one.
    HandleValueChanged(slider ? slider->Value() : sellingCents);

    const float low = lowerBound;
    const float high = upperBound;
    engine::Ref<PriceCustomizer> self(this);
    Bind(decreaseButton, [self, low] {
        if (PriceCustomizer* panel = self.Get())
            if (engine::ui::Slider* s = panel->priceSlider.Get(); s && s->Value() > low)
                s->SetValue(s->Value() - 1.0f);
        Click();
    });
    Bind(increaseButton, [self, high] {
        if (PriceCustomizer* panel = self.Get())
            if (engine::ui::Slider* s = panel->priceSlider.Get(); s && s->Value() < high)
                s->SetValue(s->Value() + 1.0f);
        Click();
    });
    Bind(confirmButton, [self] {
        PriceCustomizer* panel = self.Get();
        if (!panel)
            return;
        // Must come before Close, which empties customPrice. Without a DataManager nothing is
        // stored, but the panel still closes.
        if (panel->customPrice)
            if (DataManager* data = DataManager::Instance())
                data->AddCustomProductPrice(*panel->customPrice);
        Click();
        panel->Close();
    });
}

void PriceCustomizer::HandleValueChanged(float value) {
    if (!customPrice || !product)
        return;
    // The cast drops any fraction of a cent: a slider value of 249.6 becomes 249, shown as $2.49,
    // and with a cost of 1.25 the profit is $1.24.
    customPrice->PriceInCents = static_cast<int64_t>(value);
    const engine::Decimal price = engine::Decimal(customPrice->PriceInCents) / engine::Decimal(100);
    SetText(customPriceText, Money(price));
    SetText(profitText, FormatProfit(price - product->Price()));
}

// The product and the price are cleared before the event, so its handlers already find the panel
// without either.
void PriceCustomizer::Close() {
    customPrice.reset();
    product.reset();
    OnClose.Invoke();
    GetGameObject().SetActive(false);
}

} // namespace Quillmarsh::Aislewise
