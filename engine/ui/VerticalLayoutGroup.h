#pragma once
#include "engine/ui/LayoutGroup.h"

namespace engine::ui {

/// Stacks children top to bottom, each at its own height and stretched to the inner width.
class VerticalLayoutGroup final : public LayoutGroup {
public:
    float spacing = 0.0f;
    /// False keeps each child's own width (placed at the left).
    bool childForceExpandWidth = true;

    void Apply() override;

protected:
    void AppendSettings(std::vector<float>& out) const override;
};

} // namespace engine::ui
