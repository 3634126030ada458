#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Types.h"
#include "game/core/Product.h"

#include <memory>
#include <vector>

namespace engine {
class BoxCollider;
}

namespace Quillmarsh::Aislewise {

/// Holds models of one product in a grid of slots sized by the product, filled last in, first out. The grid
/// is laid out in the object's local frame with x and z centred on its origin and layers rising from it, so a
/// container's origin sits at the bottom centre of its box collider.
class ProductContainer : public engine::Component {
public:
    /// The product held; null while the container is empty.
    const std::shared_ptr<const ::Quillmarsh::Aislewise::Product>& Product() const { return product; }
    /// The volume the grid fills: the box collider's local size (neither scale nor centre applied).
    virtual engine::Vector3 Size() const;
    /// Slots of the grid; 0 until the container is first initialised.
    int Capacity() const { return static_cast<int>(productPositions.size()); }
    /// Models held.
    int Quantity() const { return static_cast<int>(productModels.size()); }
    /// Local slot positions in fill order.
    const std::vector<engine::Vector3>& ProductPositions() const { return productPositions; }
    const std::vector<engine::Ref<engine::GameObject>>& ProductModels() const { return productModels; }

    /// Takes the product and rebuilds the grid for it; models already held stay where they are.
    virtual void Initialize(std::shared_ptr<const ::Quillmarsh::Aislewise::Product> newProduct);
    /// Fills the container with `quantity` models at once, without animation or sound, in place of any models it
    /// held. A quantity beyond the grid (a save made before a model or box changed size) is cut to the capacity
    /// with a warning; a negative one (a damaged save) leaves it empty, without a product, with a warning. A
    /// quantity of 0 only initialises the container for the product.
    virtual void RestoreProducts(std::shared_ptr<const ::Quillmarsh::Aislewise::Product> newProduct, int quantity);

protected:
    engine::BoxCollider* boxCollider() const;

    std::shared_ptr<const ::Quillmarsh::Aislewise::Product> product;
    std::vector<engine::Vector3> productPositions;
    std::vector<engine::Ref<engine::GameObject>> productModels;

private:
    mutable engine::Ref<engine::BoxCollider> m_boxCollider;
};

} // namespace Quillmarsh::Aislewise
