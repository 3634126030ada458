#pragma once
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Types.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#include <string>

namespace engine {
class Transform;
}
namespace engine::ui {
class Image;
class RectTransform;
class Slider;
class Toggle;
} // namespace engine::ui

namespace Quillmarsh::Aislewise::WidgetKit {

/// The colours the store's panels share.
inline const engine::Color Card{0.09f, 0.11f, 0.15f, 0.95f};
inline const engine::Color Track{0.25f, 0.28f, 0.34f, 1.0f};
inline const engine::Color Accent = engine::Color::FromBytes(255, 180, 20);
inline const engine::Color Confirm = engine::Color::FromBytes(46, 170, 90);
inline const engine::Color Muted{0.72f, 0.75f, 0.8f, 1.0f};

/// A new widget object under `parent`, anchored (and pivoted) at `anchor`.
engine::ui::RectTransform& At(const std::string& name, engine::Transform& parent, engine::Vector2 anchor,
                              engine::Vector2 position, engine::Vector2 size);
/// A flat image; decoration unless it catches the pointer.
engine::ui::Image& Fill(engine::ui::RectTransform& rect, engine::Color color, bool catchesPointer = false);
/// Puts a label on an existing widget; it never catches the pointer.
engine::ui::Text& AddText(engine::ui::RectTransform& rect, const std::string& text, float fontSize,
                          engine::ui::TextAlignment alignment,
                          engine::ui::FontStyle style = engine::ui::FontStyle::Regular,
                          engine::Color color = engine::Color::white);
/// A label centred on `position` in the middle of `parent`; it never catches the pointer.
engine::ui::Text& Label(engine::Transform& parent, const std::string& name, engine::Vector2 position,
                        engine::Vector2 size, float fontSize, engine::ui::TextAlignment alignment,
                        engine::ui::FontStyle style = engine::ui::FontStyle::Regular,
                        engine::Color color = engine::Color::white);
/// A coloured button with a bold caption.
engine::ui::Button& PushButton(engine::Transform& parent, const std::string& name, const std::string& caption,
                               engine::Vector2 position, engine::Vector2 size, engine::Color color);
/// A horizontal slider from 0 to 1: a track, a gold fill and a round handle, the whole height catching the pointer.
engine::ui::Slider& HorizontalSlider(engine::Transform& parent, const std::string& name, engine::Vector2 position,
                                     float width);
/// Binds a button to an operation of a component, which may be gone by the time the button is pressed.
template <class Target, class Operation> void Bind(engine::ui::Button& button, Target& target, Operation operation) {
    engine::Ref<Target> reference(&target);
    button.onClick.AddListener([reference, operation] {
        if (Target* t = reference.Get())
            (t->*operation)();
    });
}
/// A square check box whose gold mark shows while it is on.
engine::ui::Toggle& CheckBox(engine::Transform& parent, const std::string& name, engine::Vector2 position, float side);

} // namespace Quillmarsh::Aislewise::WidgetKit
