#include "game/save/SaveCollector.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/furniture/Rack.h"
#include "game/furniture/ShelvingUnit.h"
#include "game/furniture/StorageRack.h"
#include "game/ordering/PC.h"
#include "game/stock/Box.h"
#include "game/stock/Shelf.h"
#include "game/store/StoreManager.h"
#include "game/store/StoreTitle.h"
#include "game/store/TimeManager.h"

namespace Quillmarsh::Aislewise {

namespace {

/// Every alive component of the type, active or not, that has had its first frame, in creation order. One still
/// waiting for it has just been built and is not settled yet (a piece below the floor is only moved to the
/// delivery point then), so it waits for the next save, as it always has.
template <class T, class Visit> void ForEachStarted(Visit&& visit) {
    engine::World::Current().ForEachObjectOfType<T>(
        [&](T& component) {
            if (component.HasStarted())
                visit(component);
        },
        true);
}

} // namespace

void SaveCollector::Collect(GameData& data) {
    data.SavedFurnitures.clear();
    data.SavedBoxes.clear();
    ForEachStarted<Furniture>([&](const Furniture& piece) { data.SavedFurnitures.push_back(Of(piece)); });
    // A box stored on a rack is saved inside its rack's record. The trash can switches a box it swallows off
    // while it shrinks away: it is disposed of already, and counted for the missions, so it must not come back.
    ForEachStarted<::Box>([&](const ::Box& box) {
        if (!box.IsStored() && box.IsEnabled())
            data.SavedBoxes.push_back(Of(box));
    });
    if (const TimeManager* clock = TimeManager::Instance())
        data.TotalMinutes = clock->TotalMinutes();
    ForEachStarted<StoreTitle>([&](const StoreTitle& title) { title.SaveStoreName(data); });
    ForEachStarted<PC>([&](const PC& computer) { computer.SavePendingOrdersValue(data); });
    ForEachStarted<StoreManager>([&](const StoreManager& store) { store.SaveUnpaidProductsValue(data); });
}

FurnitureData SaveCollector::Of(const Furniture& piece) {
    FurnitureData data;
    data.FurnitureID = piece.FurnitureID();
    data.Name = piece.Name();
    data.Location = Location(piece.GetTransform().Position());
    data.Orientation = Orientation(piece.GetTransform().Rotation());
    data.WasMoving = piece.IsMoving();
    if (const auto* unit = dynamic_cast<const ShelvingUnit*>(&piece)) {
        std::vector<ShelfData> shelves;
        for (const auto& shelf : unit->Shelves())
            if (shelf)
                shelves.push_back(Of(*shelf));
        data.SavedShelves = std::move(shelves);
    }
    if (const auto* storage = dynamic_cast<const ::StorageRack*>(&piece)) {
        std::vector<RackData> racks;
        for (const auto& rack : storage->Racks())
            if (rack)
                racks.push_back(Of(*rack));
        data.SavedRacks = std::move(racks);
    }
    return data;
}

BoxData SaveCollector::Of(const ::Box& box) {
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

ShelfData SaveCollector::Of(const ::Shelf& shelf) {
    ShelfData data;
    if (shelf.Product())
        data.ProductID = shelf.Product()->ProductID();
    data.Quantity = shelf.Quantity();
    return data;
}

RackData SaveCollector::Of(const ::Rack& rack) {
    RackData data;
    if (rack.Product())
        data.ProductID = rack.Product()->ProductID();
    for (int quantity : rack.GetProductQuantities())
        data.Quantities.push_back(quantity);
    return data;
}

} // namespace Quillmarsh::Aislewise
