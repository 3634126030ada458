/*
 * Manages a set of rack slots as one piece of furniture and reports its comings and goings to the
 * current storage rack index. Awake gathers the slots and gives each a reference back, and the
 * resulting order pairs slots with saved records. Start and Place have the index judge the
 * position, while a move or a sale removes the entry.
 */
#include "game/furniture/StorageRack.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/core/DataManager.h"
#include "game/furniture/IStorageRackIndex.h"
#include "game/player/Hud.h"

using namespace Quillmarsh::Aislewise;

void StorageRack::Awake() {
    Furniture::Awake();
    racks.clear();
    for (Rack* rack : GetComponentsInChildren<Rack>(true)) {
        racks.emplace_back(rack);
        rack->SetStorageRack(engine::Ref<StorageRack>(this));
    }
}

void StorageRack::Start() {
    Furniture::Start();
    if (IStorageRackIndex* warehouse = IStorageRackIndex::Current())
        warehouse->ValidateStorageRack(*this);
}

engine::Vector3 StorageRack::Front() const {
    return GetTransform().TransformPoint({0.0f, 0.0f, 1.0f});
}

void StorageRack::SetMovingState(bool moving) {
    // The base class changes state first, whether or not an index exists.
    Furniture::SetMovingState(moving);
    IStorageRackIndex* warehouse = IStorageRackIndex::Current();
    if (!warehouse) {
        engine::Log::Error("StorageRack: WarehouseManager.Instance is NULL");
        return;
    }
    for (const auto& rack : racks) {
        if (!rack)
            engine::Log::Error("StorageRack: One of the Racks is NULL");
        else
            rack->ToggleInteraction(!moving);
    }
    // Leaving at the start of a move keeps the index from offering slots of a rack in motion;
    // Place has it checked again.
    if (moving)
        warehouse->UnregisterStorageRack(*this);
}

void StorageRack::SellFurniture() {
    for (const auto& rack : racks) {
        // The slot's product decides, not an item count, and one such slot is enough to stop the
        // sale before the index is touched.
        if (rack && rack->Product()) {
            Hud::Log("Shelves still have products!", Message::LogType::Error, 2.0f);
            return;
        }
    }
    if (IStorageRackIndex* warehouse = IStorageRackIndex::Current())
        warehouse->UnregisterStorageRack(*this);
    Furniture::SellFurniture();
}

void StorageRack::Place() {
    Furniture::Place();
    if (IStorageRackIndex* warehouse = IStorageRackIndex::Current())
        warehouse->ValidateStorageRack(*this);
}

void StorageRack::RestoreBoxesOnRacks(const std::vector<RackData>& savedRacks) {
    const DataManager* manager = DataManager::Instance();
    for (size_t i = 0; i < savedRacks.size(); ++i) {
        const RackData& record = savedRacks[i];
        // Skipping empty records first keeps the numbering: with records empty, A, empty, only
        // slot 1 is filled.
        if (record.IsEmpty())
            continue;
        if (i >= racks.size() || !racks[i]) {
            engine::Log::Warning("{}: the save has boxes for rack {}, which the storage rack does not have; skipped",
                                 GetGameObject().Name(), i);
            continue;
        }
        // Without a data manager the product stays null, so each non-empty record with a slot is
        // warned about and left out.
        auto product = manager ? manager->GetProductById(record.ProductID) : nullptr;
        if (!product) {
            engine::Log::Warning("{}: rack {} holds product {}, which is not in the catalogue; left empty",
                                 GetGameObject().Name(), i, record.ProductID);
            continue;
        }
        racks[i]->RestoreBoxes(product, record.Quantities);
    }
}
