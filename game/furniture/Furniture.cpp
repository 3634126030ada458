#include "game/furniture/Furniture.h"

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Sprites.h"
#include "game/core/DataManager.h"
#include "game/core/GameConfig.h"
#include "game/core/SaveSnapshots.h"

#include <algorithm>

namespace Quillmarsh::Aislewise {

std::shared_ptr<const engine::Sprite> Furniture::Icon() const {
    return icon.empty() ? nullptr : engine::Sprites::Find(icon);
}

engine::Decimal Furniture::Price() const {
    return engine::Decimal(priceInCents) / engine::Decimal(100);
}

Furniture::Direction Furniture::FacingOf(float y) {
    if (y < 45.0f || y > 315.0f)
        return Direction::North;
    if (y > 45.0f && y < 135.0f)
        return Direction::East;
    if (y > 135.0f && y < 225.0f)
        return Direction::South;
    if (y > 225.0f && y < 315.0f)
        return Direction::West;
    return Direction::North;
}

Furniture::Direction Furniture::GetFacingDirection() const {
    return FacingOf(GetTransform().EulerAngles().y);
}

void Furniture::Awake() {
    if (const GameConfig* config = GameConfig::Instance())
        GetGameObject().SetLayer(std::max(0, LayerMaskExtensions::ToSingleLayer(config->InteractableLayer())));
    col = engine::Ref<engine::BoxCollider>(GetComponent<engine::BoxCollider>());
    if (engine::MeshRenderer* renderer = mainRenderer.Get())
        defaultMaterial = renderer->SharedMaterial();
    currentDirection = GetFacingDirection();
}

void Furniture::Start() {
    DataManager* manager = DataManager::Instance();
    if (!manager)
        return;
    // Never unsubscribed: a piece sold since keeps answering with the empty record the loader skips. The
    // handle reads empty once the piece is gone, so the handler never touches a destroyed object.
    engine::Ref<Furniture> self(this);
    manager->OnSave.Subscribe([self] {
        DataManager* current = DataManager::Instance();
        if (current)
            current->Data().SavedFurnitures.push_back(SaveSnapshots::Of(self.Get()));
    });
}

} // namespace Quillmarsh::Aislewise
