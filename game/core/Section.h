#pragma once
#include "engine/serial/JsonAssetReader.h"

#include <cstdint>
#include <string_view>

namespace Quillmarsh::Aislewise {

/// The kind of display place a product belongs on and a furniture piece offers. The names are shown as text
/// on the order computer's listings.
enum class Section : int32_t { General = 0, Shelf = 1, Fridge = 2, Freezer = 3, Rack = 4, Box = 5 };

/// The section named by an asset field, spelled as the enumeration's members.
inline Section ReadSection(const engine::AssetReader& reader, std::string_view field, Section fallback) {
    return reader.Enum<Section>(field,
                                {{"General", Section::General},
                                 {"Shelf", Section::Shelf},
                                 {"Fridge", Section::Fridge},
                                 {"Freezer", Section::Freezer},
                                 {"Rack", Section::Rack},
                                 {"Box", Section::Box}},
                                fallback);
}

inline std::string_view SectionName(Section section) {
    switch (section) {
    case Section::Shelf:
        return "Shelf";
    case Section::Fridge:
        return "Fridge";
    case Section::Freezer:
        return "Freezer";
    case Section::Rack:
        return "Rack";
    case Section::Box:
        return "Box";
    default:
        return "General";
    }
}

} // namespace Quillmarsh::Aislewise
