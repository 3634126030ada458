/*
 * Assembles the panels' widgets in layers: At creates and places an object, Fill or AddText puts a
 * graphic on it, and the composite builders add a Button, Slider or Toggle that points at those
 * graphics. Each further graphic goes on a child object of its own, as a button's caption does.
 * The returned references are to components that belong to the new game objects.
 */
#include "content/WidgetKit.h"

#include "content/player/HudSprites.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"

namespace Quillmarsh::Aislewise::WidgetKit {

using engine::Color;
using engine::Vector2;
using namespace engine::ui;

RectTransform& At(const std::string& name, engine::Transform& parent, Vector2 anchor, Vector2 position, Vector2 size) {
    engine::GameObject* go = engine::GameObject::Create(name, &parent);
    auto* rect = go->AddComponent<RectTransform>();
    rect->Place(anchor, position, size);
    return *rect;
}

Image& Fill(RectTransform& rect, Color color, bool catchesPointer) {
    auto* image = rect.GetGameObject().AddComponent<Image>();
    image->color = color;
    image->raycastTarget = catchesPointer;
    return *image;
}

Text& AddText(RectTransform& rect, const std::string& text, float fontSize, TextAlignment alignment, FontStyle style,
              Color color) {
    auto* label = rect.GetGameObject().AddComponent<Text>();
    label->text = text;
    label->fontSize = fontSize;
    label->alignment = alignment;
    label->fontStyle = style;
    label->color = color;
    label->raycastTarget = false;
    return *label;
}

Text& Label(engine::Transform& parent, const std::string& name, Vector2 position, Vector2 size, float fontSize,
            TextAlignment alignment, FontStyle style, Color color) {
    // The text starts out empty; callers set it through the returned reference, as PushButton does
    // with its caption.
    return AddText(At(name, parent, {0.5f, 0.5f}, position, size), "", fontSize, alignment, style, color);
}

Button& PushButton(engine::Transform& parent, const std::string& name, const std::string& caption, Vector2 position,
                   Vector2 size, Color color) {
    RectTransform& rect = At(name, parent, {0.5f, 0.5f}, position, size);
    Image& face = Fill(rect, color, true);
    // The caption fills the whole face at half its height, so a button 60 high gets a font size of
    // 30. Since labels let the pointer through, a press on the words still reaches the face behind
    // them.
    Label(rect.GetTransform(), "Caption", {0, 0}, size, size.y * 0.5f, TextAlignment::Center, FontStyle::Bold).text =
        caption;
    auto* button = rect.GetGameObject().AddComponent<Button>();
    button->targetGraphic = &face;
    return *button;
}

Slider& HorizontalSlider(engine::Transform& parent, const std::string& name, Vector2 position, float width) {
    // Called here so that the disc picture for the knob is registered before a slider uses it,
    // whatever was built earlier.
    HudSprites::RegisterAll();
    RectTransform& rect = At(name, parent, {0.5f, 0.5f}, position, {width, 44});
    // Fully transparent, yet it catches the pointer: the area to hit is 44 high while the visible
    // track is only 12.
    Fill(rect, {0, 0, 0, 0}, true);
    RectTransform& track = At("Track", rect.GetTransform(), {0.5f, 0.5f}, {0, 0}, {width, 12});
    Fill(track, Track);
    RectTransform& fillArea = At("Fill Area", rect.GetTransform(), {0.5f, 0.5f}, {0, 0}, {width, 12});
    // The size of zero is a placeholder, since the rect is stretched to its parent next. The
    // slider then works on this rect within the fill area, which keeps the full width of the
    // track.
    RectTransform& fill = At("Fill", fillArea.GetTransform(), {0.5f, 0.5f}, {0, 0}, {0, 0});
    fill.StretchToParent();
    Fill(fill, Accent);
    // The handle's travel stops short of the ends, so the whole knob stays on the track.
    RectTransform& handleArea = At("Handle Area", rect.GetTransform(), {0.5f, 0.5f}, {0, 0}, {width - 30, 44});
    RectTransform& handle = At("Handle", handleArea.GetTransform(), {0.5f, 0.5f}, {0, 0}, {36, 36});
    Image& knob = Fill(handle, Color::white, true);
    knob.sprite = HudSprites::Disc;
    // The slider comes last because it needs the fill, handle and knob built above.
    auto* slider = rect.GetGameObject().AddComponent<Slider>();
    slider->fillRect = &fill;
    slider->handleRect = &handle;
    slider->targetGraphic = &knob;
    return *slider;
}

Toggle& CheckBox(engine::Transform& parent, const std::string& name, Vector2 position, float side) {
    RectTransform& rect = At(name, parent, {0.5f, 0.5f}, position, {side, side});
    Image& box = Fill(rect, Track, true);
    // The mark covers 60 percent of the side, so a box of 40 gets a mark of 24. It does not catch
    // the pointer, which leaves presses to the box around it.
    RectTransform& markRect = At("Checkmark", rect.GetTransform(), {0.5f, 0.5f}, {0, 0}, {side * 0.6f, side * 0.6f});
    Image& mark = Fill(markRect, Accent);
    auto* toggle = rect.GetGameObject().AddComponent<Toggle>();
    toggle->targetGraphic = &box;
    toggle->graphic = &mark;
    return *toggle;
}

} // namespace Quillmarsh::Aislewise::WidgetKit
