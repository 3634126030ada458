#pragma once
#include "engine/serial/JsonAssetReader.h"
#include "game/core/Product.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Quillmarsh::Aislewise {

/// A product licence (a "Licenses" data asset): the products it lets the player order.
class License {
public:
    const std::string& Name() const { return name; }
    /// Whole currency units.
    int32_t Price() const { return price; }
    /// The experience level needed to buy it.
    int32_t Level() const { return level; }
    /// A new game starts with it.
    bool IsOwnedByDefault() const { return isOwnedByDefault; }
    const std::vector<std::shared_ptr<const Product>>& Products() const { return products; }
    /// Every product of the licence is licensed in the live game (an empty licence counts as purchased).
    bool IsPurchased() const { return CheckPurchased(); }

    /// Products are named by id and resolved against the "Products" catalogue.
    static bool ReadAsset(engine::AssetReader& reader, License& out);

private:
    bool CheckPurchased() const;

    std::string name;
    int32_t price = 0;
    int32_t level = 0;
    bool isOwnedByDefault = false;
    std::vector<std::shared_ptr<const Product>> products;
};

} // namespace Quillmarsh::Aislewise
