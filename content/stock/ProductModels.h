#pragma once
#include "engine/math/Color.h"
#include "engine/math/Types.h"

#include <string>
#include <vector>

namespace Quillmarsh::Aislewise {

/// The 3D models of the catalogue's products: one template per product, "Product_<key>", whose root holds
/// the mesh renderer a product's size is measured from, with its origin at the bottom centre. A model's front
/// (+z, the side a shelf shows) carries its icon's art: a pale tile with the product's mark in its colours.
class ProductModels {
public:
    enum class Shape { Carton, Can, Bottle, Tub, Bag };

    struct Model {
        std::string key;
        Shape shape;
        /// Bounding size in metres (x width, y height, z depth).
        engine::Vector3 size;
        engine::Color color;
        /// The second colour of the packaging: the mark on its front, a cap or a lid.
        engine::Color accent;
    };

    static const std::vector<Model>& All();
    static std::string TemplateName(const std::string& key) { return "Product_" + key; }
    static void RegisterAll();
};

} // namespace Quillmarsh::Aislewise
