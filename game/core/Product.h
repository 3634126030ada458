#pragma once
#include "engine/base/Decimal.h"
#include "engine/math/Types.h"
#include "engine/serial/JsonAssetReader.h"
#include "game/core/IPurchasable.h"

#include <glm/vec3.hpp>

#include <cstdint>
#include <map>
#include <memory>
#include <string>

namespace Quillmarsh::Aislewise {

/// One product the store can sell (a "Products" data asset).
class Product : public IPurchasable {
public:
    enum class Category : int32_t {
        FoodAndBeverages = 0,
        PersonalCareAndHygiene = 1,
        HouseholdItems = 2,
        HealthAndWellness = 3,
        ElectronicsAndAccessories = 4,
        Miscellaneous = 5,
        BoxContainer = 6,
    };

    Product();

    int32_t ProductID() const { return productId; }
    Category ProductCategory() const { return category; }
    const std::string& Name() const override { return name; }
    std::shared_ptr<const engine::Sprite> Icon() const override { return icon; }
    /// The cost price of one item: priceInCents / 100, exactly.
    engine::Decimal Price() const override;
    int32_t OrderTime() const override { return orderTime; }
    ::Quillmarsh::Aislewise::Section Section() const override { return section; }
    /// Template name of one item's model; empty when none is set.
    const std::string& Model() const { return model; }
    /// Template name of the delivery box; empty when none is set.
    const std::string& Box() const { return box; }
    int64_t PriceInCents() const { return priceInCents; }

    /// Price plus the category's profit margin, without rounding.
    engine::Decimal MarketPrice() const { return CalculateMarketPrice(); }
    /// The live game's licensed products hold this product's id (false without a data manager).
    bool HasLicense() const;
    /// World-space bounding size of the model's mesh renderer; zero (with a warning) without one.
    engine::Vector3 Size() const;
    /// Items that fit along each axis of a container of that size (floors, single precision).
    glm::ivec3 FitOnContainer(engine::Vector3 containerSize) const;
    /// Items in one delivery box; -1 when the product has no box.
    int32_t GetBoxQuantity() const;

    static bool ReadAsset(engine::AssetReader& reader, Product& out);

private:
    engine::Decimal CalculateMarketPrice() const;

    int32_t productId = 0;
    Category category = Category::FoodAndBeverages;
    std::string name;
    std::shared_ptr<const engine::Sprite> icon;
    int64_t priceInCents = 0;
    int32_t orderTime = 5;
    ::Quillmarsh::Aislewise::Section section = Section::General;
    std::string model;
    std::string box;
    std::map<Category, engine::Decimal> profitMargins;
};

} // namespace Quillmarsh::Aislewise
