#pragma once

class UIManager;

namespace engine {
class Transform;
}

namespace Quillmarsh::Aislewise {

class PriceCustomizer;

/// Builds the price setting panel under the display's root and hands it to the display: product icon and name,
/// the current and market prices, a slider in whole cents with one-cent buttons either side, the price and
/// profit it gives, and a confirm and a close button. The panel starts hidden.
class PricePanel {
public:
    static constexpr const char* RootName = "PriceCustomizer";

    static PriceCustomizer& Build(engine::Transform& hudRoot, UIManager& hud);
};

} // namespace Quillmarsh::Aislewise
