#pragma once
#include "game/ordering/CatalogueListing.h"

namespace Quillmarsh::Aislewise {

class Furniture;

/// A row of the order program for one furniture piece, sold by the piece.
class FurnitureListing : public CatalogueListing {
public:
    /// `furniture` is the catalogue's template, which outlives the row.
    void Initialize(const Furniture& furniture);

    /// The price of one piece.
    engine::Decimal Price() const { return price; }

protected:
    engine::Decimal UnitPrice() const override { return price; }

private:
    engine::Decimal price;
};

} // namespace Quillmarsh::Aislewise
