#pragma once
#include <cstdint>
#include <memory>

namespace Quillmarsh::Aislewise {

class Furniture;
class Product;

/// The catalogues a restore looks saved ids up in; the data manager answers, so the save knows nothing of it.
class IRestoreCatalogue {
public:
    virtual ~IRestoreCatalogue() = default;

    /// The template of a saved piece; null when the catalogue has no piece with that id.
    virtual const Furniture* GetFurnitureById(int32_t id) const = 0;
    /// Null when the catalogue has no product with that id.
    virtual std::shared_ptr<const Product> GetProductById(int32_t id) const = 0;
};

} // namespace Quillmarsh::Aislewise
