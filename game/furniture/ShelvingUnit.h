#pragma once
#include "engine/core/Ref.h"
#include "game/furniture/Furniture.h"
#include "game/save/ShelfData.h"

#include <vector>

class Shelf;

namespace Quillmarsh::Aislewise {

/// Furniture customers shop from: one or more shelves of one product section. It stands in the store's set of
/// shoppable units while placed inside the store, and refuses to be sold while any shelf holds products.
class ShelvingUnit : public Furniture {
public:
    /// The shelves in hierarchy order (inactive ones included): the order of the unit's shelf records.
    const std::vector<engine::Ref<Shelf>>& Shelves() const { return shelves; }
    /// Whether the doors are open; a unit without doors is always open.
    virtual bool IsOpen() const { return isOpen; }
    /// Where a customer stands to shop: one unit in front of the unit.
    engine::Vector3 Front() const;
    /// A uniformly drawn shelf that holds a product; null when none does.
    Shelf* GetShelf() const;

    /// Opens the doors; `forced` leaves the door controls alone, `playSFX` plays the door sound. A unit without
    /// doors does nothing.
    virtual void Open(bool forced, bool playSFX);
    virtual void Close(bool forced, bool playSFX);

    /// Shelf i takes record i when both its product id and quantity are non-zero. Records beyond the unit's
    /// shelves, or naming a product the catalogue lacks, are skipped with a warning.
    void RestoreProductsOnShelves(const std::vector<ShelfData>& savedShelves);

protected:
    void Awake() override;
    void Start() override;
    void SetMovingState(bool isMoving) override;
    /// Refused with "Shelves still have products!" while a shelf holds products.
    void SellFurniture() override;
    void Place() override;
    virtual void SetIsOpen(bool value) { isOpen = value; }

private:
    std::vector<engine::Ref<Shelf>> shelves;
    bool isOpen = true;
};

} // namespace Quillmarsh::Aislewise
