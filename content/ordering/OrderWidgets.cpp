/*
 * Creates the small widgets that the order program's rows are assembled from. Box and BoxFromRight
 * place an empty rectangle against a top corner of the parent; TextAt, Icon and MakeButton use
 * WidgetKit to turn a rectangle into something visible.
 */
#include "content/ordering/OrderWidgets.h"

#include "content/WidgetKit.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace Quillmarsh::Aislewise {

using engine::Color;
using engine::Vector2;
using namespace engine::ui;

const Color OrderWidgets::Screen{0.10f, 0.13f, 0.18f, 1.0f};
const Color OrderWidgets::Row{0.16f, 0.19f, 0.25f, 1.0f};
const Color OrderWidgets::HeaderBar{0.05f, 0.07f, 0.10f, 1.0f};
const Color OrderWidgets::Danger = Color::FromBytes(190, 62, 70);

RectTransform& OrderWidgets::Box(const std::string& name, engine::Transform& parent, Vector2 topLeft, Vector2 size) {
    engine::GameObject* go = engine::GameObject::Create(name, &parent);
    auto* rect = go->AddComponent<RectTransform>();
    rect->anchorMin = rect->anchorMax = rect->pivot = {0, 1};
    // Callers count y downward while the canvas counts it upward, hence the sign: {20, 14} becomes
    // {20, -14}.
    rect->anchoredPosition = {topLeft.x, -topLeft.y};
    rect->sizeDelta = size;
    return *rect;
}

RectTransform& OrderWidgets::BoxFromRight(const std::string& name, engine::Transform& parent, Vector2 fromRight,
                                          Vector2 size) {
    engine::GameObject* go = engine::GameObject::Create(name, &parent);
    auto* rect = go->AddComponent<RectTransform>();
    // Anchor and pivot on the right edge keep the gap there fixed whatever the parent's width.
    // {16, 30} becomes {-16, -30}.
    rect->anchorMin = rect->anchorMax = rect->pivot = {1, 1};
    rect->anchoredPosition = {-fromRight.x, -fromRight.y};
    rect->sizeDelta = size;
    return *rect;
}

Text& OrderWidgets::TextAt(const std::string& name, engine::Transform& parent, Vector2 topLeft, Vector2 size,
                           float fontSize, TextAlignment alignment, FontStyle style, Color color) {
    return WidgetKit::AddText(Box(name, parent, topLeft, size), "", fontSize, alignment, style, color);
}

Button& OrderWidgets::MakeButton(RectTransform& rect, const std::string& caption, Color color, float fontSize) {
    Image& face = WidgetKit::Fill(rect, color, true);
    // The caption copies the rectangle's size at this moment, so `rect` must have its final size
    // first; resizing it later leaves the caption's box as it was.
    RectTransform& label = WidgetKit::At("Caption", rect.GetTransform(), {0.5f, 0.5f}, {0, 0}, rect.sizeDelta);
    WidgetKit::AddText(label, caption, fontSize, TextAlignment::Center, FontStyle::Bold);
    auto* button = rect.GetGameObject().AddComponent<Button>();
    button->targetGraphic = &face;
    return *button;
}

Image& OrderWidgets::Icon(const std::string& name, engine::Transform& parent, Vector2 topLeft, float side) {
    return WidgetKit::Fill(Box(name, parent, topLeft, {side, side}), Color::white);
}

} // namespace Quillmarsh::Aislewise
