#pragma once
#include "engine/core/Ref.h"
#include "game/save/BoxData.h"
#include "game/save/FurnitureData.h"
#include "game/save/GameData.h"
#include "game/save/IRestoreCatalogue.h"
#include "game/save/SaveNotice.h"

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

class Box;

namespace Quillmarsh::Aislewise {

class Furniture;

/// Rebuilds the store's furniture and loose boxes from a loaded save. What this scene cannot place (an unknown
/// template or product, a place off the site) is kept aside and written back into every later save as it was.
class SaveRestorer {
public:
    /// How far below a surface a saved box may lie and still be put back on it: a box at rest is saved a little
    /// sunk into what bears it, by as much as the solver lets a stack sink.
    static constexpr float MaxRestingLift = 0.05f;

    /// Replaces the scene's furniture with the saved pieces, shelves and racks filled, and places the saved loose
    /// boxes; boxes already in the scene stay. A warning for the player when some records could not be placed.
    SaveNotice Restore(const GameData& data, const IRestoreCatalogue& catalogue);
    /// Restored loose boxes, and pieces saved standing on something, come to rest where they were saved, lowest
    /// first so that stacks build up in order: one sunk a little into what bears it is lifted onto it, and they
    /// sleep until something moves them; a piece nothing bears still falls. Run once at the first frame, before
    /// the pieces' own starts.
    void SettleRestored();
    /// Puts the records that could not be placed back into the freshly collected lists where they stood.
    void WriteBackUnplacedRecords(GameData& data) const;

private:
    void RestoreFurniture(const GameData& data, const IRestoreCatalogue& catalogue);
    void RestoreBoxes(const GameData& data, const IRestoreCatalogue& catalogue);

    /// Saved records this scene could not place, with their index in the loaded list.
    std::vector<std::pair<size_t, FurnitureData>> unplacedFurnitures;
    std::vector<std::pair<size_t, BoxData>> unplacedBoxes;
    /// Loose boxes and pieces placed by the restore, until they are settled at the first frame.
    std::vector<engine::Ref<::Box>> restoredBoxes;
    std::vector<engine::Ref<Furniture>> restoredPieces;
};

} // namespace Quillmarsh::Aislewise
