#include "game/stock/ProductContainer.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"

namespace Quillmarsh::Aislewise {

engine::BoxCollider* ProductContainer::boxCollider() const {
    if (!m_boxCollider)
        m_boxCollider = engine::Ref<engine::BoxCollider>(GetComponent<engine::BoxCollider>());
    return m_boxCollider.Get();
}

engine::Vector3 ProductContainer::Size() const {
    const engine::BoxCollider* collider = boxCollider();
    return collider ? collider->size : engine::Vector3(0, 0, 0);
}

void ProductContainer::Initialize(std::shared_ptr<const ::Quillmarsh::Aislewise::Product> newProduct) {
    product = std::move(newProduct);
    productPositions.clear();
    if (!product)
        return;
    const engine::Vector3 s = Size();
    const engine::Vector3 p = product->Size();
    if (!(p.x > 0.0f && p.y > 0.0f && p.z > 0.0f)) {
        // A model without a size has no count; the container stays without slots rather than dividing by zero.
        engine::Log::Error("{}: product {} has no size (its model or mesh is missing); no slots for it",
                           GetGameObject().Name(), product->Name());
        return;
    }
    const glm::ivec3 n = product->FitOnContainer(s);
    if (n.x <= 0 || n.y <= 0 || n.z <= 0)
        return;
    const float cellX = s.x / static_cast<float>(n.x);
    const float cellZ = s.z / static_cast<float>(n.z);
    for (int i = 0; i < n.x; ++i)
        for (int j = 0; j < n.y; ++j)
            for (int k = 0; k < n.z; ++k) {
                const float x = cellX * static_cast<float>(i) + cellX * 0.5f - s.x * 0.5f;
                const float y = p.y * static_cast<float>(j);
                const float z = cellZ * static_cast<float>(k) + cellZ * 0.5f - s.z * 0.5f;
                productPositions.emplace_back(x, y, z);
            }
}

void ProductContainer::RestoreProducts(std::shared_ptr<const ::Quillmarsh::Aislewise::Product> newProduct,
                                       int quantity) {
    // A restore replaces what the container held: models kept from before would pile up past its slots.
    for (const engine::Ref<engine::GameObject>& model : productModels)
        if (engine::GameObject* held = model.Get())
            engine::World::Current().Destroy(held);
    productModels.clear();
    if (quantity < 0) {
        // A product without a single model could never be taken off, yet customers would be sent for it and it
        // would count as stock left on the shelf.
        if (newProduct)
            engine::Log::Warning("{}: {} models of {} cannot be held; restored empty", GetGameObject().Name(), quantity,
                                 newProduct->Name());
        Initialize(nullptr);
        return;
    }
    Initialize(std::move(newProduct));
    if (!product)
        return;
    if (quantity > Capacity()) {
        engine::Log::Warning("{}: {} models of {} do not fit its {} slots; restoring {}", GetGameObject().Name(),
                             quantity, product->Name(), Capacity(), Capacity());
        quantity = Capacity();
        if (quantity == 0) {
            // Nothing fits: an empty container, not one of a product with no models for anyone to take.
            Initialize(nullptr);
            return;
        }
    }
    for (int index = 0; index < quantity; ++index) {
        engine::GameObject* model = engine::World::Current().Instantiate(product->Model(), &GetTransform());
        if (!model)
            break; // The world has logged the unknown template; the rest would fail the same way.
        model->GetTransform().SetLocalPositionAndRotation(productPositions[static_cast<size_t>(index)],
                                                          engine::QuaternionIdentity);
        productModels.emplace_back(model);
    }
}

} // namespace Quillmarsh::Aislewise
