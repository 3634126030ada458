#pragma once
#include "game/save/SavedField.h"
#include <cstdint>

namespace Quillmarsh::Aislewise {

/// The contents of one shelf: the product physically on it (not its label's product) and how many models.
struct ShelfData {
    /// 0 when the shelf holds no product.
    int32_t ProductID = 0;
    int32_t Quantity = 0;

    bool IsEmpty() const { return ProductID == 0 || Quantity == 0; }

    static constexpr SavedClass Saved{"Quillmarsh.Aislewise.ShelfData"};
    static constexpr auto SavedFields() {
        return std::tuple{Property("ProductID", &ShelfData::ProductID), Property("Quantity", &ShelfData::Quantity)};
    }
};

} // namespace Quillmarsh::Aislewise
