/*
 * Copies live furniture, loose boxes, shelves and racks into plain save records without changing
 * the scene. The furniture overload drives the nested ones: each shelf of a shelving unit and each
 * rack of a storage rack goes through its own overload and lands in the piece's record. A product
 * ID is written just when a product is present; otherwise the field keeps its record's default.
 */
#include "game/save/SaveSnapshots.h"

#include "engine/core/GameObject.h"
#include "game/furniture/Rack.h"
#include "game/furniture/ShelvingUnit.h"
#include "game/furniture/StorageRack.h"
#include "game/stock/Box.h"
#include "game/stock/Shelf.h"

namespace Quillmarsh::Aislewise {

FurnitureData SaveSnapshots::Of(const Furniture* furniture) {
    FurnitureData data;
    // Tested left to right, so the game object is asked for only once the pointer and the piece
    // itself have passed.
    if (!furniture || !furniture->IsAlive() || !furniture->GetGameObject().IsAlive())
        return data;
    data.FurnitureID = furniture->FurnitureID();
    data.Name = furniture->Name();
    data.Location = Location(furniture->GetTransform().Position());
    data.Orientation = Orientation(furniture->GetTransform().Rotation());
    data.WasMoving = furniture->IsMoving();
    if (const auto* unit = dynamic_cast<const ShelvingUnit*>(furniture)) {
        std::vector<ShelfData> shelves;
        // Null entries are skipped, so a saved index counts only the shelves present: of A, null,
        // C the record holds A at 0 and C at 1.
        for (const auto& shelf : unit->Shelves())
            if (shelf)
                shelves.push_back(Of(*shelf));
        data.SavedShelves = std::move(shelves);
    }
    if (const auto* storage = dynamic_cast<const ::StorageRack*>(furniture)) {
        std::vector<RackData> racks;
        for (const auto& rack : storage->Racks())
            if (rack)
                racks.push_back(Of(*rack));
        // Set even when no rack was found; SavedStoreLimits looks into this list only when it is
        // there.
        data.SavedRacks = std::move(racks);
    }
    return data;
}

BoxData SaveSnapshots::Of(const ::Box& box) {
    BoxData data;
    data.Name = box.GetGameObject().Name();
    data.Location = Location(box.GetTransform().Position());
    data.Orientation = Orientation(box.GetTransform().Rotation());
    if (box.Product())
        data.ProductID = box.Product()->ProductID();
    data.Quantity = box.Quantity();
    data.IsOpen = box.IsOpen();
    return data;
}

ShelfData SaveSnapshots::Of(const ::Shelf& shelf) {
    ShelfData data;
    if (shelf.Product())
        data.ProductID = shelf.Product()->ProductID();
    data.Quantity = shelf.Quantity();
    return data;
}

RackData SaveSnapshots::Of(const ::Rack& rack) {
    RackData data;
    if (rack.Product())
        data.ProductID = rack.Product()->ProductID();
    // SavedStoreLimits counts each entry as one box, whatever its value: quantities 6, 6 and 2 are
    // three boxes.
    for (int quantity : rack.GetProductQuantities())
        data.Quantities.push_back(quantity);
    return data;
}

} // namespace Quillmarsh::Aislewise
