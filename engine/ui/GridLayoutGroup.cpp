/*
 * Places children in equal cells, row by row from the top left, with a column count that is fixed
 * or worked out from the rect's width.
 */
#include "engine/ui/GridLayoutGroup.h"

#include "engine/core/GameObject.h"

#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace engine::ui {

int GridLayoutGroup::Columns() const {
    if (columnCount > 0)
        return columnCount;
    auto* self = GetComponent<RectTransform>();
    if (!self)
        return 1;
    float inner = self->Size().x - padding.left - padding.right;
    // N columns have only N - 1 gaps, hence the added spacing: 320 inner width with cells of 100
    // and gaps of 10 gives 330 / 110 = 3. The small extra keeps an exact fit from rounding down.
    int fit = static_cast<int>(std::floor((inner + spacing.x + 1e-3f) / (cellSize.x + spacing.x)));
    return std::max(1, fit);
}

void GridLayoutGroup::Apply() {
    auto* self = GetComponent<RectTransform>();
    if (!self)
        return;
    int columns = Columns();
    auto children = LaidOutChildren();
    for (size_t i = 0; i < children.size(); ++i) {
        int col = static_cast<int>(i) % columns;
        int row = static_cast<int>(i) / columns;
        Vector2 topLeft(padding.left + col * (cellSize.x + spacing.x), padding.top + row * (cellSize.y + spacing.y));
        PlaceChild(*children[i], topLeft, cellSize);
    }
    if (fitContent) {
        // Rounds up, so 7 children in 3 columns take 3 rows; without children only the padding
        // remains.
        int rows = (static_cast<int>(children.size()) + columns - 1) / columns;
        float height = padding.top + padding.bottom + rows * cellSize.y + std::max(0, rows - 1) * spacing.y;
        self->SetCanvasSize({self->Size().x, height});
    }
}

void GridLayoutGroup::AppendSettings(std::vector<float>& out) const {
    out.insert(out.end(), {cellSize.x, cellSize.y, spacing.x, spacing.y, static_cast<float>(columnCount)});
}

} // namespace engine::ui
