#pragma once
#include "game/core/Product.h"
#include "game/ordering/CatalogueListing.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Quillmarsh::Aislewise {

/// A row of the order program for one licensed product, sold by the full box.
class ProductListing : public CatalogueListing {
public:
    // Scene data of the row template, beside the shared parts.
    engine::Ref<engine::ui::Text> categoryText;
    engine::Ref<engine::ui::Text> quantityText;

    void Initialize(std::shared_ptr<const Product> product);

    /// The category's name as the row shows it: words split apart and "And" written "&".
    static std::string CategoryLabel(Product::Category category);

    int32_t BoxQuantity() const { return boxQuantity; }
    /// The price of one full box.
    engine::Decimal SinglePrice() const { return singlePrice; }

protected:
    engine::Decimal UnitPrice() const override { return singlePrice; }

private:
    int32_t boxQuantity = 0;
    engine::Decimal singlePrice;
};

} // namespace Quillmarsh::Aislewise
