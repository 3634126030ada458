#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Types.h"
#include "game/core/Product.h"
#include "game/stock/IBoxStack.h"
#include "game/stock/IEmployeeTarget.h"

#include <memory>
#include <utility>
#include <vector>

class Box;
class PlayerController;
class StorageRack;

namespace engine {
class BoxCollider;
class GameObject;
class SpriteRenderer;
namespace ui {
class WorldText;
}
} // namespace engine

/// One slot of a storage rack: stacks boxes of one product, last stored on top, and shows the product's icon
/// and item count on its label while it holds one. The first box stored fixes the product; taking the last
/// one frees the slot for another.
class Rack : public engine::Component, public Quillmarsh::Aislewise::IEmployeeTarget, public IBoxStack {
public:
    // Set in the template.
    /// Height of the lowest layer of boxes above the slot's origin.
    float stackOffset = 0.01f;
    /// Shown only while the slot holds a product.
    engine::Ref<engine::GameObject> label;
    engine::Ref<engine::SpriteRenderer> iconRenderer;
    /// The items (not boxes) on the slot.
    engine::Ref<engine::ui::WorldText> amountText;

    /// None until a box fixes it, and none again once the last box is taken.
    const std::shared_ptr<const Quillmarsh::Aislewise::Product>& Product() const override;
    int BoxQuantity() const;
    /// Items in all stored boxes.
    int ProductQuantity() const;
    bool IsFull() const { return BoxQuantity() >= boxCapacity; }
    /// The most boxes of the current product the slot takes; 0 before the first Initialize.
    int BoxCapacity() const { return boxCapacity; }
    bool IsTargeted() const override { return isTargeted; }
    void SetIsTargeted(bool value) override { isTargeted = value; }
    /// The storage rack the slot belongs to; null until one takes the slot.
    StorageRack* GetStorageRack() const { return storageRack.Get(); }
    /// Called by the storage rack that holds the slot, as it is created.
    void SetStorageRack(engine::Ref<StorageRack> owner) { storageRack = std::move(owner); }

    /// Fixes the product and how many of its boxes fit the slot (counted without gaps).
    void Initialize(std::shared_ptr<const Quillmarsh::Aislewise::Product> newProduct) override;
    /// When there is room, pushes the box and gives its local position in the gapped grid; a full slot says
    /// "Rack is full!" when the player stores.
    bool CanStoreBox(Box& box, engine::Vector3& boxPosition, bool isPlayer) override;
    engine::Transform& StackTransform() override { return GetTransform(); }
    /// Item counts of the stored boxes, bottom box first.
    std::vector<int> GetProductQuantities() const;
    /// Re-creates saved boxes (item counts bottom first) on the slot; a box the slot cannot take stays a loose
    /// box under it.
    void RestoreBoxes(std::shared_ptr<const Quillmarsh::Aislewise::Product> newProduct,
                      const std::vector<int>& quantities);
    /// Hands the top box to the player, who picks it up as if they had used it; nothing on an empty slot.
    void RetrieveBox(PlayerController& player);
    /// Takes the top box off the slot and gives it to nobody; null on an empty slot.
    Box* RetrieveBox();
    /// Whether the player's rack ray can find the slot.
    void ToggleInteraction(bool enabled);

    /// Where box `index` (0 at the bottom) of size `boxSize` stands in the slot's frame: rows along x, then
    /// along z, then layers upward, 0.02 apart and centred on the slot's origin.
    engine::Vector3 StackPosition(int index, engine::Vector3 boxSize) const;

protected:
    void Awake() override;

private:
    engine::BoxCollider* Collider() const;
    /// The slot's storage volume in world units (its collider's size times the slot's scale).
    engine::Vector3 Room() const;
    /// Forgets boxes destroyed behind the slot's back (a cleaner, a broken save) and closes the gaps they left,
    /// so counts, saves and the next position see only the boxes that are there.
    void DropDeadBoxes() const;
    void UpdateLabel() const;

    mutable engine::Ref<engine::BoxCollider> boxCollider;
    engine::Ref<StorageRack> storageRack;
    mutable std::vector<engine::Ref<Box>> boxes;
    mutable std::shared_ptr<const Quillmarsh::Aislewise::Product> product;
    float stackHeight = 0.0f;
    int boxCapacity = 0;
    bool isTargeted = false;
};
