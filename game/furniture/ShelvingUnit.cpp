/*
 * Keeps a piece of furniture, its child shelves and the store manager's set of units in step.
 * Awake collects the shelves into a list, and drawing a shelf, toggling interaction, selling and
 * restoring a save all walk that list. Start and Place ask the store to validate the unit, while
 * the start of a move and a sale take it out. Without a store manager those calls are skipped and
 * the furniture behaviour still runs.
 */
#include "game/furniture/ShelvingUnit.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "game/core/DataManager.h"
#include "game/player/Hud.h"
#include "game/player/UIManager.h"
#include "game/stock/Shelf.h"
#include "game/store/StoreManager.h"

namespace Quillmarsh::Aislewise {

void ShelvingUnit::Awake() {
    Furniture::Awake();
    shelves.clear();
    for (::Shelf* shelf : GetComponentsInChildren<::Shelf>(true)) {
        shelf->ShelvingUnit = engine::Ref<ShelvingUnit>(this);
        shelves.emplace_back(shelf);
    }
}

void ShelvingUnit::Start() {
    Furniture::Start();
    if (StoreManager* store = StoreManager::Instance())
        store->ValidateShelvingUnit(*this);
}

engine::Vector3 ShelvingUnit::Front() const {
    // The offset is in the unit's own space, so the point turns with it: an unrotated, unscaled
    // unit at (4, 0, 2) gives (4, 0, 3).
    return GetTransform().TransformPoint({0.0f, 0.0f, 1.0f});
}

::Shelf* ShelvingUnit::GetShelf() const {
    std::vector<::Shelf*> stocked;
    for (const auto& shelf : shelves)
        if (shelf && shelf->Product())
            stocked.push_back(shelf.Get());
    if (stocked.empty())
        return nullptr;
    // The index needs a draw below the size: with three stocked shelves it must be 0, 1 or 2.
    return stocked[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(stocked.size())))];
}

void ShelvingUnit::Open(bool, bool) {}

void ShelvingUnit::Close(bool, bool) {}

void ShelvingUnit::SetMovingState(bool moving) {
    Furniture::SetMovingState(moving);
    for (const auto& shelf : shelves)
        if (shelf)
            shelf->ToggleInteraction(!moving);
    // Ending a move registers nothing here; Place does that.
    if (moving)
        if (StoreManager* store = StoreManager::Instance())
            store->UnregisterShelvingUnit(*this);
}

void ShelvingUnit::Place() {
    Furniture::Place();
    if (StoreManager* store = StoreManager::Instance())
        store->ValidateShelvingUnit(*this);
}

void ShelvingUnit::SellFurniture() {
    // The whole list is checked before anything changes, so a refused sale leaves the registration
    // intact.
    for (const auto& shelf : shelves) {
        if (shelf && shelf->Product()) {
            Hud::Log("Shelves still have products!", Message::LogType::Error, 2.0f);
            return;
        }
    }
    if (StoreManager* store = StoreManager::Instance())
        store->UnregisterShelvingUnit(*this);
    Furniture::SellFurniture();
}

void ShelvingUnit::RestoreProductsOnShelves(const std::vector<ShelfData>& savedShelves) {
    const DataManager* manager = DataManager::Instance();
    for (size_t i = 0; i < savedShelves.size(); ++i) {
        const ShelfData& record = savedShelves[i];
        // Tested before the bounds check, so surplus empty records raise no warning.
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
        // A negative count (a damaged save) is the shelf's to refuse: it must not keep the product without models.
        shelves[i]->RestoreProducts(product, record.Quantity);
    }
}

} // namespace Quillmarsh::Aislewise
