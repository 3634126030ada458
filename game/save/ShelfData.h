#pragma once
#include <cstdint>

namespace Quillmarsh::Aislewise {

/// The contents of one shelf: the product physically on it (not its label's product) and how many models.
struct ShelfData {
    /// 0 when the shelf holds no product.
    int32_t ProductID = 0;
    int32_t Quantity = 0;

    bool IsEmpty() const { return ProductID == 0 || Quantity == 0; }
};

} // namespace Quillmarsh::Aislewise
