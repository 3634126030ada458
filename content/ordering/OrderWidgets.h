#pragma once
#include "engine/math/Color.h"
#include "engine/math/Types.h"
#include "engine/ui/Text.h"

#include <string>

namespace engine {
class Transform;
}
namespace engine::ui {
class Button;
class Image;
class RectTransform;
} // namespace engine::ui

namespace Quillmarsh::Aislewise {

/// The order program's look: its colours and the few widget shapes its panel and rows are made of. Positions
/// are measured from the parent's top-left corner, y downward, in canvas units.
class OrderWidgets {
public:
    static const engine::Color Screen;
    static const engine::Color Row;
    static const engine::Color HeaderBar;
    static const engine::Color Danger;

    /// A widget whose top-left corner sits at `topLeft`.
    static engine::ui::RectTransform& Box(const std::string& name, engine::Transform& parent, engine::Vector2 topLeft,
                                          engine::Vector2 size);
    /// A widget whose top-right corner sits `fromRight` left of the parent's right edge.
    static engine::ui::RectTransform& BoxFromRight(const std::string& name, engine::Transform& parent,
                                                   engine::Vector2 fromRight, engine::Vector2 size);
    static engine::ui::Text& TextAt(const std::string& name, engine::Transform& parent, engine::Vector2 topLeft,
                                    engine::Vector2 size, float fontSize, engine::ui::TextAlignment alignment,
                                    engine::ui::FontStyle style = engine::ui::FontStyle::Regular,
                                    engine::Color color = engine::Color::white);
    /// A coloured button with a bold caption on `rect`.
    static engine::ui::Button& MakeButton(engine::ui::RectTransform& rect, const std::string& caption,
                                          engine::Color color, float fontSize);
    /// An icon picture; the rows set its sprite.
    static engine::ui::Image& Icon(const std::string& name, engine::Transform& parent, engine::Vector2 topLeft,
                                   float side);
};

} // namespace Quillmarsh::Aislewise
