#pragma once
#include "engine/math/Types.h"

#include <memory>

class Box;
class Rack;

namespace engine {
class Transform;
} // namespace engine

namespace Quillmarsh::Aislewise {
class Product;
} // namespace Quillmarsh::Aislewise

/// What a box needs of the rack slot it is stored on: the slot's product, room for one more box and the frame
/// the box is stacked in. The rack slot implements it, so a box can be stored without knowing the rack, which in
/// turn knows boxes.
class IBoxStack {
public:
    virtual ~IBoxStack() = default;

    /// None until a box fixes it.
    virtual const std::shared_ptr<const Quillmarsh::Aislewise::Product>& Product() const = 0;
    /// Fixes the product (none frees the slot) and how many of its boxes fit.
    virtual void Initialize(std::shared_ptr<const Quillmarsh::Aislewise::Product> newProduct) = 0;
    /// When there is room, takes the box and gives its local position in the stack's frame; `isPlayer` makes
    /// a full stack say so.
    virtual bool CanStoreBox(Box& box, engine::Vector3& boxPosition, bool isPlayer) = 0;
    /// The frame stored boxes are parented to.
    virtual engine::Transform& StackTransform() = 0;
};

/// The stack of `rack`. Defined with the rack, so that a box needs only this header.
IBoxStack& StackOf(Rack& rack);
