#pragma once
#include "engine/base/Decimal.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/stock/IEmployeeTarget.h"
#include "game/stock/ProductContainer.h"

#include <string>

namespace engine {
class SpriteRenderer;
namespace ui {
class WorldText;
}
} // namespace engine

namespace Quillmarsh::Aislewise {
class ShelvingUnit;
}

/// One level of a shelving unit, fridge or freezer on which product models stand. It shows the selling price
/// and the quantity of what stands on it, and an optional product label reserving it for one product.
class Shelf : public Quillmarsh::Aislewise::ProductContainer, public Quillmarsh::Aislewise::IEmployeeTarget {
public:
    // Set in the template. A shelf without `priceText` shows no label texts at all.
    engine::Ref<engine::ui::WorldText> priceText;
    engine::Ref<engine::ui::WorldText> qtyText;
    /// Active exactly while the shelf has an assigned product.
    engine::Ref<engine::GameObject> restockLabel;
    /// The assigned product's icon on the product label.
    engine::Ref<engine::SpriteRenderer> iconRenderer;
    /// The icon of the product on the shelf, on the price label.
    engine::Ref<engine::SpriteRenderer> iconProduct;

    /// The unit that owns the shelf; its section decides which products the shelf takes.
    engine::Ref<Quillmarsh::Aislewise::ShelvingUnit> ShelvingUnit;

    /// The product the shelf's label reserves it for; not saved.
    const std::shared_ptr<const Quillmarsh::Aislewise::Product>& AssignedProduct() const { return assignedProduct; }
    /// Claimed by an employee; no shelf operation reads it.
    bool IsTargeted() const override { return isTargeted; }
    void SetIsTargeted(bool value) override { isTargeted = value; }
    /// Models standing on the shelf.
    int ArrangedCount() const { return Quantity(); }

    /// Takes the model into the next free slot and gives that slot's local position; the caller moves the model.
    /// A full shelf says "Shelf is full!" and returns false. The shelf must already be initialised for the
    /// model's product.
    bool PlaceProductModel(engine::GameObject* productModel, engine::Vector3& productPosition);
    /// Gives up the last model (null when empty); the caller re-parents it. The last one clears the product.
    engine::GameObject* TakeProductModel();
    /// Sets or clears (null) the product label.
    void SetLabel(std::shared_ptr<const Quillmarsh::Aislewise::Product> product);
    /// Switches the shelf's box collider, through which the player's ray finds it.
    void ToggleInteraction(bool enabled);

    /// The price label text of a selling price: "$12<size=70%>.50</size>" for 12.5 (whole units, then the
    /// cents at 70 % size; both truncated).
    static std::string FormatPrice(engine::Decimal price);

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void UpdateInfoText();
    void HandlePriceChanged(int32_t productId);
    void RecomputeAndPushArrangeProgress(int32_t productId) const;
    void Subscribe();

    std::shared_ptr<const Quillmarsh::Aislewise::Product> assignedProduct;
    engine::EventToken priceToken;
    bool hasStarted = false;
    bool isTargeted = false;
};
