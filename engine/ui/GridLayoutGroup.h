#pragma once
#include "engine/ui/LayoutGroup.h"

namespace engine::ui {

/// Places children in cells of one size, left to right and then down.
class GridLayoutGroup final : public LayoutGroup {
public:
    Vector2 cellSize{100.0f, 100.0f};
    Vector2 spacing{0.0f, 0.0f};
    /// Columns per row; 0 fits as many as the inner width holds (at least one).
    int columnCount = 0;

    int Columns() const;
    void Apply() override;

protected:
    void AppendSettings(std::vector<float>& out) const override;
};

} // namespace engine::ui
