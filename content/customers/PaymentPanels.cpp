/*
 * Builds the widgets for taking cash and card payments, plus the template for a customer's speech
 * bubble. Both payment panels come from one helper that parks them under the bottom edge, and each
 * gets its game component while its object is inactive. Button clicks go to that component: a
 * money key draws its value in cents, a terminal key appends its text. The returned references let
 * the caller hand the components to the UI manager.
 */
#include "content/customers/PaymentPanels.h"

#include "content/customers/MoneySprites.h"
#include "content/WidgetKit.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/customers/CashRegister.h"
#include "game/customers/ChatBubble.h"
#include "game/customers/PaymentTerminal.h"

#include <array>
#include <string>

namespace Quillmarsh::Aislewise {

namespace {

using engine::Color;
using engine::Vector2;
using namespace engine::ui;
using namespace WidgetKit;

constexpr float PanelWidth = 520.0f;
constexpr float RegisterHeight = 430.0f;
constexpr float TerminalHeight = 510.0f; // tall enough that Confirm sits below the last row of keys

/// A panel anchored on the bottom edge, resting (hidden) just below it; opening slides its y to 0.
RectTransform& BottomPanel(engine::Transform& parent, const char* name, float anchorX, float height) {
    engine::GameObject* go = engine::GameObject::Create(name, &parent);
    auto* rect = go->AddComponent<RectTransform>();
    // Equal anchors pin the panel to a single point, so sizeDelta is its actual size and not a
    // margin.
    rect->anchorMin = rect->anchorMax = {anchorX, 0.0f};
    rect->pivot = {0.5f, 0.0f};
    rect->sizeDelta = {PanelWidth, height};
    // With the pivot on the bottom edge, y is the height of that edge. The register, 430 tall,
    // rests at -470, which puts its top 40 units below the screen.
    rect->anchoredPosition = {0.0f, -height - 40.0f};
    Fill(*rect, Card, true);
    return *rect;
}

// Whole dollars drop any remainder, which suits the denominations used here: 2000 gives "$20" and
// 25 gives "25c".
std::string Caption(int32_t cents) {
    return cents >= 100 ? "$" + std::to_string(cents / 100) : std::to_string(cents) + "c";
}

void BuildChatBubble(engine::GameObject& root) {
    auto* rect = root.AddComponent<RectTransform>();
    // The pivot at bottom centre makes the bubble's position the point it stands on.
    rect->pivot = {0.5f, 0.0f};
    rect->sizeDelta = {340, 64};
    Fill(*rect, Color{1.0f, 1.0f, 0.97f, 0.92f});
    Text& line = Label(root.GetTransform(), "ChatText", {0, 0}, {320, 56}, 22, TextAlignment::Center,
                       FontStyle::Regular, Color::FromBytes(30, 34, 40));
    line.wrap = true;
    root.AddComponent<ChatBubble>();
}

} // namespace

void PaymentPanels::RegisterTemplates() {
    engine::World::RegisterTemplate(ChatBubbleTemplate, BuildChatBubble);
}

CashRegister& PaymentPanels::BuildCashRegister(engine::Transform& panels) {
    // The keys below refer to the sprites by name. Repeating the call costs nothing, and the panel
    // does not depend on who registered them first.
    MoneySprites::RegisterAll();
    RectTransform& panel = BottomPanel(panels, "CashRegister", 0.26f, RegisterHeight);
    engine::GameObject& go = panel.GetGameObject();
    // Kept inactive until the component has its button pointers, so it does not become active half
    // wired.
    go.SetActive(false);
    engine::Transform& p = panel.GetTransform();
    Label(p, "Title", {0, RegisterHeight * 0.5f - 34}, {480, 40}, 28, TextAlignment::Center, FontStyle::Bold).text =
        "CASH REGISTER";
    Label(p, "Hint", {0, RegisterHeight * 0.5f - 68}, {480, 28}, 18, TextAlignment::Center, FontStyle::Regular, Muted)
        .text = "Count out the change, then confirm";

    auto* reg = go.AddComponent<CashRegister>();
    // Listeners hold this reference and not the raw pointer; a click after the register is gone
    // finds null and does nothing.
    const engine::Ref<CashRegister> target(reg);
    constexpr std::array<int32_t, 10> denominations{5000, 2000, 1000, 500, 100, 50, 25, 10, 5, 1};
    for (size_t i = 0; i < denominations.size(); ++i) {
        const int32_t cents = denominations[i];
        // Five keys to a row, 98 apart and 88 wide, leaving gaps of 10. Index 0 (5000) sits at x =
        // -196, and index 5 (50) starts the second row at the same x.
        const float x = -196.0f + 98.0f * static_cast<float>(i % 5);
        const float y = i < 5 ? 50.0f : -50.0f;
        Button& key = PushButton(p, "Draw_" + std::to_string(cents), "", {x, y}, {88, 88}, Track);
        RectTransform& pictureRect =
            At("Money", key.GetTransform(), {0.5f, 0.5f}, {0, 10}, i < 5 ? Vector2{76, 32} : Vector2{40, 40});
        Fill(pictureRect, Color::white).sprite = MoneySprites::Name(cents);
        Label(key.GetTransform(), "Value", {0, -28}, {88, 26}, 20, TextAlignment::Center, FontStyle::Bold).text =
            Caption(cents);
        key.onClick.AddListener([target, cents] {
            if (CashRegister* r = target.Get())
                r->Draw(cents);
        });
    }
    reg->clearButton = &PushButton(p, "RegisterClear", "CLEAR", {-125, -150}, {220, 64}, Color::FromBytes(170, 60, 60));
    reg->confirmButton = &PushButton(p, "RegisterConfirm", "CONFIRM", {125, -150}, {220, 64}, Confirm);
    go.SetActive(true);
    return *reg;
}

PaymentTerminal& PaymentPanels::BuildPaymentTerminal(engine::Transform& panels) {
    // Same horizontal anchor as the cash register, so the two panels slide into the same place.
    RectTransform& panel = BottomPanel(panels, "PaymentTerminal", 0.26f, TerminalHeight);
    engine::GameObject& go = panel.GetGameObject();
    go.SetActive(false);
    engine::Transform& p = panel.GetTransform();
    Label(p, "Title", {0, TerminalHeight * 0.5f - 30}, {480, 36}, 26, TextAlignment::Center, FontStyle::Bold).text =
        "CARD TERMINAL";
    RectTransform& screen = At("Display", p, {0.5f, 0.5f}, {0, TerminalHeight * 0.5f - 90}, {440, 64});
    Fill(screen, Color::FromBytes(30, 58, 44));
    Text& display = AddText(At("DisplayText", screen.GetTransform(), {0.5f, 0.5f}, {0, 0}, {420, 60}), "$", 38,
                            TextAlignment::Right, FontStyle::Bold, Color::FromBytes(170, 250, 190));

    auto* terminal = go.AddComponent<PaymentTerminal>();
    terminal->displayText = &display;
    const engine::Ref<PaymentTerminal> target(terminal);
    // These strings are both the button names and what Append receives. "back" differs from the
    // rest: its key shows "<" while the word itself is passed on.
    const std::array<const char*, 12> keys{"1", "2", "3", "4", "5", "6", "7", "8", "9", ".", "0", "back"};
    for (size_t i = 0; i < keys.size(); ++i) {
        const std::string key = keys[i];
        const float x = -130.0f + 130.0f * static_cast<float>(i % 3);
        // Rows are 68 apart from y = 60, so the fourth row is centred at -144 and ends at -174.
        // Confirm is centred at -211 and its top is at -181, which leaves 7 units between them.
        const float y = 60.0f - 68.0f * static_cast<float>(i / 3);
        Button& button = PushButton(p, "Key_" + key, key == "back" ? "<" : key, {x, y}, {120, 60}, Track);
        button.onClick.AddListener([target, key] {
            if (PaymentTerminal* t = target.Get())
                t->Append(key);
        });
    }
    terminal->confirmButton =
        &PushButton(p, "TerminalConfirm", "CONFIRM", {0, -TerminalHeight * 0.5f + 44}, {380, 60}, Confirm);
    go.SetActive(true);
    return *terminal;
}

} // namespace Quillmarsh::Aislewise
