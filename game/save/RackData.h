#pragma once
#include "game/save/SavedField.h"
#include <cstdint>
#include <vector>

// The save file names this record without a namespace, so it lives in the global one here too.

/// The contents of one rack: its product and the model count of each stacked box, bottom first.
struct RackData {
    /// 0 when the rack holds no product.
    int32_t ProductID = 0;
    std::vector<int32_t> Quantities;

    bool IsEmpty() const { return ProductID == 0 || Quantities.empty(); }

    static constexpr Quillmarsh::Aislewise::SavedClass Saved{"RackData"};
    static constexpr auto SavedFields() {
        using Quillmarsh::Aislewise::Property;
        return std::tuple{Property("ProductID", &RackData::ProductID), Property("Quantities", &RackData::Quantities)};
    }
};
