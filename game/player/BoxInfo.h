#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <string>

class Box;

namespace engine::ui {
class Image;
class Text;
} // namespace engine::ui

namespace Quillmarsh::Aislewise {

/// The box-information panel: product, fill level and outer size of a box. The labels beside the three lines
/// are scene data; each line of the text starts with ": ".
class BoxInfo : public engine::Component {
public:
    /// Scene data: shows the product's icon, or the icon authored on it for a box without a product.
    engine::Ref<engine::ui::Image> iconImage;
    /// Scene data: the three lines.
    engine::Ref<engine::ui::Text> infoText;

    /// Fills the panel from the box (the display shows the panel first).
    void UpdateInfo(const Box& box);
    /// The panel's three lines for a box: product, fill and size in centimetres (width x depth x height).
    static std::string InfoText(const Box& box);

protected:
    void Awake() override;

private:
    std::string emptyIcon;
};

} // namespace Quillmarsh::Aislewise
