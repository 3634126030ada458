#include "game/furniture/ShelvingUnit.h"

#include "engine/core/Log.h"
#include "game/core/DataManager.h"
#include "game/stock/Shelf.h"

namespace Quillmarsh::Aislewise {

void ShelvingUnit::Awake() {
    Furniture::Awake();
    shelves.clear();
    for (::Shelf* shelf : GetComponentsInChildren<::Shelf>(true)) {
        shelf->ShelvingUnit = engine::Ref<ShelvingUnit>(this);
        shelves.emplace_back(shelf);
    }
}

engine::Vector3 ShelvingUnit::Front() const {
    return GetTransform().TransformPoint({0.0f, 0.0f, 1.0f});
}

void ShelvingUnit::Open(bool, bool) {}

void ShelvingUnit::Close(bool, bool) {}

void ShelvingUnit::RestoreProductsOnShelves(const std::vector<ShelfData>& savedShelves) {
    const DataManager* manager = DataManager::Instance();
    for (size_t i = 0; i < savedShelves.size(); ++i) {
        const ShelfData& record = savedShelves[i];
        if (record.ProductID == 0 || record.Quantity == 0)
            continue;
        if (i >= shelves.size() || !shelves[i]) {
            engine::Log::Warning("{}: the save has products for shelf {}, which the unit does not have; skipped",
                                 GetGameObject().Name(), i);
            continue;
        }
        auto product = manager ? manager->GetProductById(record.ProductID) : nullptr;
        if (!product) {
            engine::Log::Warning("{}: shelf {} holds product {}, which is not in the catalogue; left empty",
                                 GetGameObject().Name(), i, record.ProductID);
            continue;
        }
        shelves[i]->RestoreProducts(product, std::max(0, record.Quantity));
    }
}

} // namespace Quillmarsh::Aislewise
