#include "game/store/Expansion.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

#include <vector>

namespace Quillmarsh::Aislewise {

void Expansion::SetPurchasedState(bool isPurchased) {
    // A copy: activating a child can run code that changes the hierarchy.
    const std::vector<engine::Transform*> children = GetTransform().Children();
    for (engine::Transform* child : children) {
        engine::GameObject& object = child->GetGameObject();
        object.SetActive(object.IsActiveSelf() != isPurchased);
    }
}

} // namespace Quillmarsh::Aislewise
