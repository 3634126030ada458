/*
 * Builds the dialog in which the player sets a product's selling price and connects it to the
 * PriceCustomizer that runs it. Build makes a switched-off root across the whole display, lays a
 * centred card on it through the small helpers, and then hands the finished widgets to the
 * customizer. At places a rectangle, Fill and Label put a graphic on one, and PushButton and
 * PriceSlider combine these into controls. The texts that show values start empty for the
 * customizer to fill. The root is switched on last, once the manager holds the customizer too.
 */
#include "content/hud/PricePanel.h"

#include "content/hud/HudSprites.h"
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
using engine::Vector2;
using namespace engine::ui;

// Less than half opaque, so the store stays visible but dimmed around the card.
const Color Backdrop{0.0f, 0.0f, 0.0f, 0.45f};
const Color Card{0.09f, 0.11f, 0.15f, 0.95f};
// Shared by the slider's groove and the neutral buttons (both steps and CANCEL), so a change here
// shows in all of them.
const Color Track{0.25f, 0.28f, 0.34f, 1.0f};
const Color Accent = Color::FromBytes(255, 180, 20);
const Color Confirm = Color::FromBytes(46, 170, 90);
const Color Muted{0.72f, 0.75f, 0.8f, 1.0f};

RectTransform& At(const std::string& name, engine::Transform& parent, Vector2 anchor, Vector2 position, Vector2 size) {
    engine::GameObject* go = engine::GameObject::Create(name, &parent);
    auto* rect = go->AddComponent<RectTransform>();
    rect->Place(anchor, position, size);
    return *rect;
}

// Pointer catching is off unless asked for, so a decorative graphic such as the slider's track
// does not take a press meant for the control around it.
Image& Fill(RectTransform& rect, Color color, bool catchesPointer = false) {
    auto* image = rect.GetGameObject().AddComponent<Image>();
    image->color = color;
    image->raycastTarget = catchesPointer;
    return *image;
}

// Texts let the pointer through; otherwise a caption, which is as large as its button, would cover
// the face that has to receive the press.
Text& Label(engine::Transform& parent, const std::string& name, Vector2 position, Vector2 size, float fontSize,
            TextAlignment alignment, FontStyle style = FontStyle::Regular, Color color = Color::white) {
    RectTransform& rect = At(name, parent, {0.5f, 0.5f}, position, size);
    auto* text = rect.GetGameObject().AddComponent<Text>();
    text->fontSize = fontSize;
    text->alignment = alignment;
    text->fontStyle = style;
    text->color = color;
    text->raycastTarget = false;
    return *text;
}

Button& PushButton(engine::Transform& parent, const std::string& name, const std::string& caption, Vector2 position,
                   Vector2 size, Color color) {
    RectTransform& rect = At(name, parent, {0.5f, 0.5f}, position, size);
    Image& face = Fill(rect, color, true);
    // The caption's font is half the button's height: 32 on the 64 high CONFIRM, 22 on the 44 high
    // step buttons.
    Label(rect.GetTransform(), "Caption", {0, 0}, size, size.y * 0.5f, TextAlignment::Center, FontStyle::Bold).text =
        caption;
    auto* button = rect.GetGameObject().AddComponent<Button>();
    button->targetGraphic = &face;
    return *button;
}

Slider& PriceSlider(engine::Transform& parent) {
    RectTransform& rect = At("PriceSlider", parent, {0.5f, 0.5f}, {0, -40}, {470, 44});
    // Fully transparent, yet it catches the pointer: the whole 44 high strip can be pressed and
    // dragged, although the visible track is only 12 high.
    Fill(rect, {0, 0, 0, 0}, true);
    RectTransform& track = At("Track", rect.GetTransform(), {0.5f, 0.5f}, {0, 0}, {470, 12});
    Fill(track, Track);
    RectTransform& fillArea = At("Fill Area", rect.GetTransform(), {0.5f, 0.5f}, {0, 0}, {470, 12});
    RectTransform& fill = At("Fill", fillArea.GetTransform(), {0.5f, 0.5f}, {0, 0}, {0, 0});
    fill.StretchToParent();
    Fill(fill, Accent);
    // The handle's area is 30 narrower than the 470 wide track, 15 at each end, which leaves room
    // there for the 36 wide knob.
    RectTransform& handleArea = At("Handle Area", rect.GetTransform(), {0.5f, 0.5f}, {0, 0}, {440, 44});
    RectTransform& handle = At("Handle", handleArea.GetTransform(), {0.5f, 0.5f}, {0, 0}, {36, 36});
    Image& knob = Fill(handle, Color::white, true);
    knob.sprite = HudSprites::Disc;
    auto* slider = rect.GetGameObject().AddComponent<Slider>();
    slider->fillRect = &fill;
    slider->handleRect = &handle;
    slider->targetGraphic = &knob;
    // The price moves in whole cents, whether dragged or stepped.
    slider->SetWholeNumbers(true);
    return *slider;
}

} // namespace

PriceCustomizer& PricePanel::Build(engine::Transform& hudRoot, UIManager& hud) {
    // Comes first because the slider's knob refers to its disc sprite, which has to be registered
    // by then.
    HudSprites::RegisterAll();
    // Built switched off, so the panel wakes (and hides itself) only once every reference below is set.
    engine::GameObject* root = engine::GameObject::Create(RootName, &hudRoot);
    root->SetActive(false);
    auto* rootRect = root->AddComponent<RectTransform>();
    rootRect->StretchToParent();
    // The backdrop covers the display and catches the pointer, so presses beside the card do not
    // reach the controls underneath.
    Fill(*rootRect, Backdrop, true);

    RectTransform& panel = At("MainPanel", root->GetTransform(), {0.5f, 0.5f}, {0, 0}, {560, 470});
    Fill(panel, Card, true);
    engine::Transform& p = panel.GetTransform();

    RectTransform& iconRect = At("ProductIcon", p, {0.5f, 0.5f}, {-200, 165}, {96, 96});
    Image& icon = Fill(iconRect, Color::white);
    Text& name = Label(p, "ProductName", {50, 185}, {380, 44}, 34, TextAlignment::Left, FontStyle::Bold);
    Label(p, "CurrentCaption", {-30, 145}, {220, 30}, 22, TextAlignment::Left, FontStyle::Regular, Muted).text =
        "Current price";
    Text& current = Label(p, "CurrentPrice", {170, 145}, {160, 30}, 24, TextAlignment::Right);
    Label(p, "MarketCaption", {-30, 110}, {220, 30}, 22, TextAlignment::Left, FontStyle::Regular, Muted).text =
        "Market price";
    Text& market = Label(p, "MarketPrice", {170, 110}, {160, 30}, 24, TextAlignment::Right);

    Text& custom = Label(p, "CustomPrice", {0, 35}, {360, 64}, 56, TextAlignment::Center, FontStyle::Bold, Accent);
    Slider& slider = PriceSlider(p);
    Button& decrease = PushButton(p, "Decrease", "-", {-245, -40}, {44, 44}, Track);
    Button& increase = PushButton(p, "Increase", "+", {245, -40}, {44, 44}, Track);
    Label(p, "ProfitCaption", {-100, -100}, {200, 34}, 24, TextAlignment::Right, FontStyle::Regular, Muted).text =
        "Profit per item";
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
    // The listener holds a checked reference rather than a raw pointer: if the customizer is gone
    // when the click arrives, Get gives null and nothing happens. The cancel button is wired here
    // because, unlike the step and confirm buttons, it is not handed to the customizer.
    engine::Ref<PriceCustomizer> self(customizer);
    close.onClick.AddListener([self] {
        if (PriceCustomizer* target = self.Get())
            target->Close();
    });
    // Set before the root is switched on, so anything that runs on waking already finds the
    // customizer through the manager.
    hud.priceCustomizer = customizer;
    root->SetActive(true);
    return *customizer;
}

} // namespace Quillmarsh::Aislewise
