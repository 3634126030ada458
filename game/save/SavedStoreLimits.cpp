/*
 * Counts the furniture pieces and boxes of a loaded save and words a reason when either is over
 * its limit; pieces are tested first, so they are what is reported when both are over.
 */
#include "game/save/SavedStoreLimits.h"

#include <fmt/format.h>

namespace Quillmarsh::Aislewise {

std::string SavedStoreLimits::OversizeReason(const GameData& data) {
    size_t boxes = data.SavedBoxes.size();
    for (const FurnitureData& piece : data.SavedFurnitures)
        if (piece.SavedRacks)
            for (const RackData& rack : *piece.SavedRacks)
                boxes += rack.Quantities.size();
    if (data.SavedFurnitures.size() > MaxSavedFurnitures)
        return fmt::format("it holds {} furniture pieces, more than the {} a store can take",
                           data.SavedFurnitures.size(), MaxSavedFurnitures);
    // 9,990 loose boxes and 11 rack entries make 10,001 and are refused; exactly 10,000 pass.
    if (boxes > MaxSavedBoxes)
        return fmt::format("it holds {} boxes, more than the {} a store can take", boxes, MaxSavedBoxes);
    return {};
}

} // namespace Quillmarsh::Aislewise
