#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Bounds.h"
#include "engine/math/Types.h"
#include "game/core/Product.h"
#include "game/core/Section.h"
#include "game/furniture/IStorageRackIndex.h"

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

class Rack;
class StorageRack;

/// The index of the storage racks that stand in the warehouse: racks register as they are placed inside its
/// bounds and leave as they are moved or sold, and the index answers what is in stock there.
class WarehouseManager : public engine::Component, public IStorageRackIndex {
public:
    /// Products with their stored item counts, in the order the racks first hold them.
    using ProductStock = std::vector<std::pair<std::shared_ptr<const Quillmarsh::Aislewise::Product>, int32_t>>;

    /// The warehouse region in world space. Scene data.
    engine::Bounds warehouseBounds;

    /// The scene's index; the last one created wins.
    static WarehouseManager* Instance();

    /// Registers the storage rack when its root stands inside the warehouse, otherwise unregisters it.
    void ValidateStorageRack(StorageRack& storageRack) override;
    /// No effect when it is registered already.
    void RegisterStorageRack(StorageRack& storageRack);
    /// No effect when it is not registered.
    void UnregisterStorageRack(StorageRack& storageRack) override;
    bool IsRegistered(const StorageRack& storageRack) const;

    /// Items of each product of `section` stored on the registered racks, racks in registration order and
    /// slots in rack order; a slot holding only empty boxes still lists its product.
    ProductStock GetProducts(Quillmarsh::Aislewise::Section section) const;
    bool IsWithinWarehouse(engine::Vector3 position) const;
    /// A slot not claimed by an employee that is empty or holds `product` with room; null when none.
    Rack* GetAvailableRack(const std::shared_ptr<const Quillmarsh::Aislewise::Product>& product) const;
    /// The first slot holding `product` (the first empty one for none); null when none.
    Rack* GetRackWithProduct(const std::shared_ptr<const Quillmarsh::Aislewise::Product>& product) const;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    /// Every slot of the registered racks that are still there, in the index's order.
    std::vector<Rack*> Slots() const;

    /// Registration order keeps the index's answers the same from run to run.
    std::vector<engine::Ref<StorageRack>> storageRacks;

    static inline engine::Ref<WarehouseManager> instance;
};
