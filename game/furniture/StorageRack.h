#pragma once
#include "engine/core/Ref.h"
#include "game/furniture/Furniture.h"
#include "game/furniture/Rack.h"
#include "game/save/RackData.h"

#include <vector>

/// Furniture of rack slots that keep full boxes off the warehouse floor. Placed inside the warehouse it is
/// counted by the warehouse index; it refuses to be sold while any slot holds a product.
class StorageRack : public Quillmarsh::Aislewise::Furniture {
public:
    /// The slots in hierarchy order (inactive ones included): the order of the rack records in a save.
    const std::vector<engine::Ref<Rack>>& Racks() const { return racks; }
    /// One unit in front of the storage rack.
    engine::Vector3 Front() const;

    /// Slot i takes record i unless the record is empty; records beyond the slots, or naming a product the
    /// catalogue lacks, are skipped with a warning.
    void RestoreBoxesOnRacks(const std::vector<RackData>& savedRacks);

protected:
    void Awake() override;
    void Start() override;
    /// The slots cannot be aimed at while the rack is moved, and it leaves the warehouse index meanwhile.
    void SetMovingState(bool isMoving) override;
    /// Refused with "Shelves still have products!" while a slot holds a product.
    void SellFurniture() override;
    /// Checked against the warehouse afterwards, also when the place was refused.
    void Place() override;

private:
    std::vector<engine::Ref<Rack>> racks;
};
