#pragma once
#include "game/save/BoxData.h"
#include "game/save/FurnitureData.h"
#include "game/save/GameData.h"
#include "game/save/RackData.h"
#include "game/save/ShelfData.h"

class Box;
class Shelf;
class Rack;

namespace Quillmarsh::Aislewise {

class Furniture;

/// Gathers a save from the live scene in one pass: every furniture piece and every box not stored on a rack,
/// in the order they were created, and the few values the store's services hold. A piece sold is no longer in
/// the scene, so it writes nothing.
class SaveCollector {
public:
    /// Rebuilds the furniture and box lists of `data` and writes the clock, the store's name and the money in
    /// transit; what the scene has no holder for (no clock, no board) keeps its value.
    static void Collect(GameData& data);

    static FurnitureData Of(const Furniture& furniture);
    static BoxData Of(const ::Box& box);
    static ShelfData Of(const ::Shelf& shelf);
    static RackData Of(const ::Rack& rack);
};

} // namespace Quillmarsh::Aislewise
