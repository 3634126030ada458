#pragma once
#include "engine/core/Ref.h"
#include "game/stock/ProductContainer.h"

namespace Quillmarsh::Aislewise {
class ShelvingUnit;
}

/// One level of a shelving unit, fridge or freezer on which product models stand.
class Shelf : public Quillmarsh::Aislewise::ProductContainer {
public:
    /// The unit that owns the shelf; its section decides which products the shelf takes.
    engine::Ref<Quillmarsh::Aislewise::ShelvingUnit> ShelvingUnit;

    /// The product the shelf's label reserves it for; not saved.
    const std::shared_ptr<const Quillmarsh::Aislewise::Product>& AssignedProduct() const { return assignedProduct; }
    /// Claimed by an employee.
    bool IsTargeted() const { return isTargeted; }
    void SetIsTargeted(bool value) { isTargeted = value; }

protected:
    void Awake() override;

private:
    std::shared_ptr<const Quillmarsh::Aislewise::Product> assignedProduct;
    bool isTargeted = false;
};
