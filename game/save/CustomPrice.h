#pragma once
#include <cstdint>

namespace Quillmarsh::Aislewise {

/// The selling price the player set for one product. Named ProductId, unlike the other records' ProductID:
/// the save file stores it under this name.
struct CustomPrice {
    int32_t ProductId = 0;
    int64_t PriceInCents = 0;
};

} // namespace Quillmarsh::Aislewise
