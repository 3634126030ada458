#pragma once
#include "game/save/SavedField.h"
#include <cstdint>

namespace Quillmarsh::Aislewise {

/// The selling price the player set for one product. Named ProductId, unlike the other records' ProductID:
/// the save file stores it under this name.
struct CustomPrice {
    int32_t ProductId = 0;
    int64_t PriceInCents = 0;

    static constexpr SavedClass Saved{"Quillmarsh.Aislewise.CustomPrice"};
    static constexpr auto SavedFields() {
        return std::tuple{Field("ProductId", &CustomPrice::ProductId),
                          Field("PriceInCents", &CustomPrice::PriceInCents)};
    }
};

} // namespace Quillmarsh::Aislewise
