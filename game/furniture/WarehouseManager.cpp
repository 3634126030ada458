/*
 * Holds the list of storage racks standing in the warehouse and answers stock questions by walking
 * their slots. Validation adds or removes a rack by its position, and registration refuses
 * duplicates so that no stock is counted twice. The queries go through Slots, which flattens the
 * list afresh on each call, so they see the current contents without a cache to maintain.
 */
#include "game/furniture/WarehouseManager.h"

#include "engine/core/GameObject.h"
#include "game/furniture/Rack.h"
#include "game/furniture/StorageRack.h"

#include <algorithm>

using Quillmarsh::Aislewise::Product;
using Quillmarsh::Aislewise::Section;

namespace {
// Products match by id even when they are separate objects. Two nulls also match, which is how a
// search for no product finds an empty slot.
bool IsSame(const std::shared_ptr<const Product>& a, const std::shared_ptr<const Product>& b) {
    if (!a || !b)
        return a == b;
    return a == b || a->ProductID() == b->ProductID();
}
} // namespace

WarehouseManager* WarehouseManager::Instance() {
    return instance.Get();
}

void WarehouseManager::Awake() {
    instance = engine::Ref<WarehouseManager>(this);
    current = engine::Ref<IStorageRackIndex>(this);
}

void WarehouseManager::OnDestroy() {
    // Only the manager that is still the published one clears the reference, so destroying an
    // older one leaves its successor in place.
    if (instance.Raw() == this)
        instance.Reset();
    if (current.Raw() == this)
        current.Reset();
}

void WarehouseManager::ValidateStorageRack(StorageRack& storageRack) {
    if (IsWithinWarehouse(storageRack.GetTransform().Position()))
        RegisterStorageRack(storageRack);
    else
        UnregisterStorageRack(storageRack);
}

void WarehouseManager::RegisterStorageRack(StorageRack& storageRack) {
    if (!IsRegistered(storageRack))
        storageRacks.emplace_back(&storageRack);
}

void WarehouseManager::UnregisterStorageRack(StorageRack& storageRack) {
    std::erase(storageRacks, engine::Ref<StorageRack>(&storageRack));
}

bool WarehouseManager::IsRegistered(const StorageRack& storageRack) const {
    return std::any_of(storageRacks.begin(), storageRacks.end(),
                       [&](const engine::Ref<StorageRack>& entry) { return entry.Get() == &storageRack; });
}

bool WarehouseManager::IsWithinWarehouse(engine::Vector3 position) const {
    return warehouseBounds.Contains(position);
}

std::vector<Rack*> WarehouseManager::Slots() const {
    std::vector<Rack*> slots;
    // Racks and slots whose references no longer resolve are passed over, so callers can use the
    // returned pointers without a null check.
    for (const auto& storageRack : storageRacks)
        if (const StorageRack* piece = storageRack.Get())
            for (const auto& rack : piece->Racks())
                if (Rack* slot = rack.Get())
                    slots.push_back(slot);
    return slots;
}

WarehouseManager::ProductStock WarehouseManager::GetProducts(Section section) const {
    ProductStock stock;
    for (const Rack* slot : Slots()) {
        const std::shared_ptr<const Product>& product = slot->Product();
        if (!product || product->Section() != section)
            continue;
        // A linear search keeps first-seen order: slots with 6 of A, 4 of B and 3 of A give A 9,
        // then B 4.
        auto entry = std::find_if(stock.begin(), stock.end(), [&](const auto& e) { return IsSame(e.first, product); });
        if (entry == stock.end())
            stock.emplace_back(product, slot->ProductQuantity());
        else
            entry->second += slot->ProductQuantity();
    }
    return stock;
}

Rack* WarehouseManager::GetAvailableRack(const std::shared_ptr<const Product>& product) const {
    for (Rack* slot : Slots()) {
        if (slot->IsTargeted())
            continue;
        // The first fit wins, so an empty slot is chosen over a partly filled one of the same
        // product further on.
        if (!slot->Product() || (IsSame(slot->Product(), product) && !slot->IsFull()))
            return slot;
    }
    return nullptr;
}

// Claims and item counts play no part here, unlike in GetAvailableRack.
Rack* WarehouseManager::GetRackWithProduct(const std::shared_ptr<const Product>& product) const {
    for (Rack* slot : Slots())
        if (IsSame(slot->Product(), product))
            return slot;
    return nullptr;
}
