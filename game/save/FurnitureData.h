#pragma once
#include "game/save/Location.h"
#include "game/save/Orientation.h"
#include "game/save/RackData.h"
#include "game/save/SavedField.h"
#include "game/save/ShelfData.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Quillmarsh::Aislewise {

/// One placed furniture piece. Saves made before sold pieces stopped writing anything hold, for each piece sold
/// in that session, a record left at its defaults (id 0, no name, both lists absent); the loader skips it.
struct FurnitureData {
    /// Catalogue id of the piece.
    int32_t FurnitureID = 0;
    /// Catalogue display name; stored, never read back.
    std::optional<std::string> Name;
    ::Quillmarsh::Aislewise::Location Location;
    ::Quillmarsh::Aislewise::Orientation Orientation;
    /// The piece was in move mode.
    bool WasMoving = false;
    /// Present only for a shelving unit, fridge or freezer: one record per shelf, in the unit's shelf order.
    std::optional<std::vector<ShelfData>> SavedShelves;
    /// Present only for a storage rack: one record per rack, in the rack list's order.
    std::optional<std::vector<RackData>> SavedRacks;

    static constexpr SavedClass Saved{"Quillmarsh.Aislewise.FurnitureData"};
    static constexpr auto SavedFields() {
        return std::tuple{Property("FurnitureID", &FurnitureData::FurnitureID),
                          Property("Name", &FurnitureData::Name),
                          Property("Location", &FurnitureData::Location),
                          Property("Orientation", &FurnitureData::Orientation),
                          Property("WasMoving", &FurnitureData::WasMoving),
                          Property("SavedShelves", &FurnitureData::SavedShelves),
                          Property("SavedRacks", &FurnitureData::SavedRacks)};
    }
};

} // namespace Quillmarsh::Aislewise
