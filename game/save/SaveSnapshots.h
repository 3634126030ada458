#pragma once
#include "game/save/BoxData.h"
#include "game/save/FurnitureData.h"
#include "game/save/RackData.h"
#include "game/save/ShelfData.h"

class Box;
class Shelf;
class Rack;

namespace Quillmarsh::Aislewise {

class Furniture;

/// The save records of live scene objects, as each save collects them.
class SaveSnapshots {
public:
    /// A missing or destroyed piece gives the all-default record (id 0) that loading skips.
    static FurnitureData Of(const Furniture* furniture);
    static BoxData Of(const ::Box& box);
    static ShelfData Of(const ::Shelf& shelf);
    static RackData Of(const ::Rack& rack);
};

} // namespace Quillmarsh::Aislewise
