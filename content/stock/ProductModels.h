#pragma once
#include "engine/math/Color.h"
#include "engine/math/Types.h"

#include <string>
#include <vector>

namespace Quillmarsh::Aislewise {

/// The 3D models of the catalogue's products: one template per product, "Product_<key>", whose root holds
/// the mesh renderer a product's size is measured from, with its origin at the bottom centre.
class ProductModels {
public:
    enum class Shape { Carton, Can, Bottle, Tub, Bag };

    struct Model {
        std::string key;
        Shape shape;
        /// Bounding size in metres (x width, y height, z depth).
        engine::Vector3 size;
        engine::Color color;
    };

    static const std::vector<Model>& All();
    static std::string TemplateName(const std::string& key) { return "Product_" + key; }
    static void RegisterAll();
};

} // namespace Quillmarsh::Aislewise
