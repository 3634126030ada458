/*
 * Builds the card on which a product's price is changed and connects it to a PriceCustomizer. The
 * texts, slider and buttons are laid out first under an inactive root, then passed to the
 * customizer, which goes to the display before the root is switched on. The cancel button gets its
 * action here, while the step and confirm buttons are handed over as plain references.
 */
#include "content/stock/PricePanel.h"

#include "content/player/HudSprites.h"
#include "content/WidgetKit.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/player/UIManager.h"
#include "game/stock/PriceCustomizer.h"

#include <string>

namespace Quillmarsh::Aislewise {

namespace {

using engine::Color;
using namespace engine::ui;
using namespace WidgetKit;

const Color Backdrop{0.0f, 0.0f, 0.0f, 0.45f};

// With whole numbers the slider's value is a count of cents, so a price of 2.49 sits at 249 and
// one step is one cent.
Slider& PriceSlider(engine::Transform& parent) {
    Slider& slider = HorizontalSlider(parent, "PriceSlider", {0, -40}, 470);
    // The price moves in whole cents, whether dragged or stepped.
    slider.SetWholeNumbers(true);
    return slider;
}

} // namespace

PriceCustomizer& PricePanel::Build(engine::Transform& hudRoot, UIManager& hud) {
    // Keeps the panel independent of whether another builder has already registered the pictures;
    // a repeated call returns at once.
    HudSprites::RegisterAll();
    // Built switched off, so the panel wakes (and hides itself) only once every reference below is set.
    engine::GameObject* root = engine::GameObject::Create(RootName, &hudRoot);
    root->SetActive(false);
    auto* rootRect = root->AddComponent<RectTransform>();
    rootRect->StretchToParent();
    Fill(*rootRect, Backdrop, true);

    RectTransform& panel = At("MainPanel", root->GetTransform(), {0.5f, 0.5f}, {0, 0}, {560, 470});
    Fill(panel, Card, true);
    engine::Transform& p = panel.GetTransform();

    RectTransform& iconRect = At("ProductIcon", p, {0.5f, 0.5f}, {-200, 165}, {96, 96});
    Image& icon = Fill(iconRect, Color::white);
    // Texts whose value depends on the product are kept in variables for the customizer; captions
    // are written once and not kept. The name's left edge is 50 - 190 = -140, the same as that of
    // the captions below (-30 - 110), just right of the icon's edge at -152.
    Text& name = Label(p, "ProductName", {50, 185}, {380, 44}, 34, TextAlignment::Left, FontStyle::Bold);
    Label(p, "CurrentCaption", {-30, 145}, {220, 30}, 22, TextAlignment::Left, FontStyle::Regular, Muted).text =
        "Current price";
    Text& current = Label(p, "CurrentPrice", {170, 145}, {160, 30}, 24, TextAlignment::Right);
    Label(p, "MarketCaption", {-30, 110}, {220, 30}, 22, TextAlignment::Left, FontStyle::Regular, Muted).text =
        "Market price";
    Text& market = Label(p, "MarketPrice", {170, 110}, {160, 30}, 24, TextAlignment::Right);

    Text& custom = Label(p, "CustomPrice", {0, 35}, {360, 64}, 56, TextAlignment::Center, FontStyle::Bold, Accent);
    Slider& slider = PriceSlider(p);
    // The step buttons mirror each other at the slider's ends and reach 267 from the middle,
    // within the card's half width of 280.
    Button& decrease = PushButton(p, "Decrease", "-", {-245, -40}, {44, 44}, Track);
    Button& increase = PushButton(p, "Increase", "+", {245, -40}, {44, 44}, Track);
    Label(p, "ProfitCaption", {-100, -100}, {200, 34}, 24, TextAlignment::Right, FontStyle::Regular, Muted).text =
        "Profit per item";
    // The caption is right-aligned and ends at x = 0, and this text starts at 82 - 70 = 12, so the
    // two read as one line.
    Text& profit = Label(p, "Profit", {82, -100}, {140, 34}, 28, TextAlignment::Left, FontStyle::Bold);

    Button& confirm = PushButton(p, "Confirm", "CONFIRM", {-90, -180}, {250, 64}, Confirm);
    Button& close = PushButton(p, "Close", "CANCEL", {140, -180}, {180, 64}, Track);

    auto* customizer = root->AddComponent<PriceCustomizer>();
    customizer->mainPanel = &panel;
    customizer->productIconImage = &icon;
    customizer->productNameText = &name;
    customizer->currentPriceText = &current;
    customizer->marketPriceText = &market;
    customizer->profitText = &profit;
    customizer->customPriceText = &custom;
    customizer->priceSlider = &slider;
    customizer->decreaseButton = &decrease;
    customizer->increaseButton = &increase;
    customizer->confirmButton = &confirm;
    // The listener holds a Ref and asks it at each click instead of keeping the raw pointer, so a
    // click that comes when the customizer is gone does nothing.
    engine::Ref<PriceCustomizer> self(customizer);
    close.onClick.AddListener([self] {
        if (PriceCustomizer* target = self.Get())
            target->Close();
    });
    // The display's reference is in place before waking, as are those of the customizer above.
    hud.priceCustomizer = customizer;
    root->SetActive(true);
    return *customizer;
}

} // namespace Quillmarsh::Aislewise
