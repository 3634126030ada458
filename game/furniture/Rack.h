#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Types.h"
#include "game/core/Product.h"

#include <memory>
#include <vector>

class Box;
class PlayerController;
class StorageRack;

namespace engine {
class BoxCollider;
}

/// One slot of a storage rack: stacks boxes of one product, last stored on top.
class Rack : public engine::Component {
public:
    /// Height of the lowest layer of boxes above the slot's origin.
    float stackOffset = 0.01f;

    const std::shared_ptr<const Quillmarsh::Aislewise::Product>& Product() const { return product; }
    int BoxQuantity() const { return static_cast<int>(boxes.size()); }
    /// Items in all stored boxes.
    int ProductQuantity() const;
    bool IsFull() const { return BoxQuantity() >= boxCapacity; }
    int BoxCapacity() const { return boxCapacity; }
    bool IsTargeted() const { return isTargeted; }
    void SetIsTargeted(bool value) { isTargeted = value; }
    /// The nearest storage rack above the slot.
    StorageRack* GetStorageRack() const;

    /// Fixes the product and how many of its boxes fit the slot (counted without gaps).
    void Initialize(std::shared_ptr<const Quillmarsh::Aislewise::Product> newProduct);
    /// When there is room, pushes the box and gives its local position in the gapped grid; a full slot says
    /// "Rack is full!" when the player stores.
    bool CanStoreBox(Box& box, engine::Vector3& boxPosition, bool isPlayer);
    /// Item counts of the stored boxes, bottom box first.
    std::vector<int> GetProductQuantities() const;
    /// Re-creates saved boxes (item counts bottom first) on the slot; a box the slot cannot take stays a loose
    /// box under it.
    void RestoreBoxes(std::shared_ptr<const Quillmarsh::Aislewise::Product> newProduct,
                      const std::vector<int>& quantities);
    /// Hands the top box to the player, who then holds it.
    void RetrieveBox(PlayerController& player);

protected:
    void Awake() override;

private:
    engine::BoxCollider* Collider() const;

    mutable engine::Ref<engine::BoxCollider> boxCollider;
    mutable engine::Ref<StorageRack> storageRack;
    std::vector<engine::Ref<Box>> boxes;
    std::shared_ptr<const Quillmarsh::Aislewise::Product> product;
    float stackHeight = 0.0f;
    int boxCapacity = 0;
    bool isTargeted = false;
};
