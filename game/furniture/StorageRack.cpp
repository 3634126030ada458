#include "game/furniture/StorageRack.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/core/DataManager.h"

using namespace Quillmarsh::Aislewise;

void StorageRack::Awake() {
    Furniture::Awake();
    racks.clear();
    for (Rack* rack : GetComponentsInChildren<Rack>(true))
        racks.emplace_back(rack);
}

engine::Vector3 StorageRack::Front() const {
    return GetTransform().TransformPoint({0.0f, 0.0f, 1.0f});
}

void StorageRack::RestoreBoxesOnRacks(const std::vector<RackData>& savedRacks) {
    const DataManager* manager = DataManager::Instance();
    for (size_t i = 0; i < savedRacks.size(); ++i) {
        const RackData& record = savedRacks[i];
        if (record.IsEmpty())
            continue;
        if (i >= racks.size() || !racks[i]) {
            engine::Log::Warning("{}: the save has boxes for rack {}, which the storage rack does not have; skipped",
                                 GetGameObject().Name(), i);
            continue;
        }
        auto product = manager ? manager->GetProductById(record.ProductID) : nullptr;
        if (!product) {
            engine::Log::Warning("{}: rack {} holds product {}, which is not in the catalogue; left empty",
                                 GetGameObject().Name(), i, record.ProductID);
            continue;
        }
        racks[i]->RestoreBoxes(product, record.Quantities);
    }
}
