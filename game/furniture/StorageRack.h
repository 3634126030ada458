#pragma once
#include "engine/core/Ref.h"
#include "game/core/RackData.h"
#include "game/furniture/Furniture.h"
#include "game/furniture/Rack.h"

#include <vector>

/// Furniture of rack slots that keep full boxes off the warehouse floor.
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

private:
    std::vector<engine::Ref<Rack>> racks;
};
