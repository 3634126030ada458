#pragma once
#include "game/save/Location.h"
#include "game/save/Orientation.h"
#include "game/save/SavedField.h"

#include <cstdint>
#include <string>

namespace Quillmarsh::Aislewise {

/// One loose box; a box stored on a rack is saved inside its rack's record instead.
struct BoxData {
    /// The box template's name, by which the loader finds the template again.
    std::string Name;
    ::Quillmarsh::Aislewise::Location Location;
    ::Quillmarsh::Aislewise::Orientation Orientation;
    /// 0 when the box holds no product.
    int32_t ProductID = 0;
    /// Number of product models in the box.
    int32_t Quantity = 0;
    bool IsOpen = false;

    bool IsEmpty() const { return ProductID == 0 || Quantity == 0; }

    static constexpr SavedClass Saved{"Quillmarsh.Aislewise.BoxData"};
    static constexpr auto SavedFields() {
        return std::tuple{Property("Name", &BoxData::Name),
                          Property("Location", &BoxData::Location),
                          Property("Orientation", &BoxData::Orientation),
                          Property("ProductID", &BoxData::ProductID),
                          Property("Quantity", &BoxData::Quantity),
                          Property("IsOpen", &BoxData::IsOpen)};
    }
};

} // namespace Quillmarsh::Aislewise
