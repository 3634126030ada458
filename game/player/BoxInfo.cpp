#include "game/player/BoxInfo.h"

#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/stock/Box.h"

#include <fmt/format.h>

namespace Quillmarsh::Aislewise {

namespace {
/// A general number of up to seven significant digits: a 0.3 m side floored to tenths prints 30, not 30.000002.
std::string Centimetres(float metres) {
    return fmt::format("{:.7g}", metres * 100.0f);
}
} // namespace

void BoxInfo::Awake() {
    if (const engine::ui::Image* icon = iconImage.Get())
        emptyIcon = icon->sprite;
}

std::string BoxInfo::InfoText(const Box& box) {
    const auto& product = box.Product();
    const engine::Vector3 size = box.Size();
    std::string text = product ? ": " + product->Name() : std::string(": Empty");
    text += product ? fmt::format("\n: {}/{}", box.Quantity(), box.Capacity()) : fmt::format("\n: {}", box.Capacity());
    text += fmt::format("\n: {}x{}x{}", Centimetres(size.x), Centimetres(size.z), Centimetres(size.y));
    return text;
}

void BoxInfo::UpdateInfo(const Box& box) {
    if (engine::ui::Text* info = infoText.Get())
        info->text = InfoText(box);
    if (engine::ui::Image* icon = iconImage.Get()) {
        const auto& product = box.Product();
        const auto productIcon = product ? product->Icon() : nullptr;
        // A product without an icon shows the empty-box icon rather than a blank square.
        icon->sprite = productIcon ? productIcon->name : emptyIcon;
    }
}

} // namespace Quillmarsh::Aislewise
