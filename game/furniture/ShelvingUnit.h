#pragma once
#include "engine/core/Ref.h"
#include "game/core/ShelfData.h"
#include "game/furniture/Furniture.h"

#include <vector>

class Shelf;

namespace Quillmarsh::Aislewise {

/// Furniture customers shop from: one or more shelves of one product section.
class ShelvingUnit : public Furniture {
public:
    /// The shelves in hierarchy order (inactive ones included): the order of the unit's shelf records.
    const std::vector<engine::Ref<Shelf>>& Shelves() const { return shelves; }
    /// Whether the doors are open; a unit without doors is always open.
    virtual bool IsOpen() const { return isOpen; }
    /// Where a customer stands to shop: one unit in front of the unit.
    engine::Vector3 Front() const;

    /// Opens the doors; `forced` leaves the door controls alone, `playSFX` plays the door sound.
    virtual void Open(bool forced, bool playSFX);
    virtual void Close(bool forced, bool playSFX);

    /// Shelf i takes record i when both its product id and quantity are non-zero. Records beyond the unit's
    /// shelves, or naming a product the catalogue lacks, are skipped with a warning.
    void RestoreProductsOnShelves(const std::vector<ShelfData>& savedShelves);

protected:
    void Awake() override;
    virtual void SetIsOpen(bool value) { isOpen = value; }

private:
    std::vector<engine::Ref<Shelf>> shelves;
    bool isOpen = true;
};

} // namespace Quillmarsh::Aislewise
