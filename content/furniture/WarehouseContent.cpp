#include "content/scenes/StoreArea.h"

#include "content/store/SiteLayout.h"
#include "content/stock/LabelPanel.h"
#include "content/missions/MissionPanel.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/math/Rotation.h"
#include "game/furniture/WarehouseManager.h"
#include "game/missions/MissionManager.h"

#include <string_view>

namespace Quillmarsh::Aislewise {

namespace {

struct RackPlace {
    std::string_view templateName;
    engine::Vector3 position;
    float yaw;
};

// Along the back room's far wall, fronts facing into the room, and one against its west wall: all west of the
// computer desk and the delivery point, well clear of the doorway at the room's east end.
constexpr float FarWallZ = SiteLayout::BackRoomMaxZ - 0.45f;
constexpr RackPlace Racks[] = {
    {"StorageRack", {-6.0f, 0.0f, FarWallZ}, 180.0f},
    {"StorageRack", {-4.5f, 0.0f, FarWallZ}, 180.0f},
    {"StorageRack", {-3.0f, 0.0f, FarWallZ}, 180.0f},
    {"StorageRack", {-SiteLayout::HalfWidth + 0.45f, 0.0f, 8.0f}, 90.0f},
};

void RegisterTemplates() {
    LabelPanel::RegisterTemplates();
}

void BuildStoreScene(StoreManager&) {
    engine::GameObject* warehouse = engine::GameObject::Create("WarehouseManager");
    warehouse->AddComponent<::WarehouseManager>()->warehouseBounds = SiteLayout::BackRoomBounds();
    engine::GameObject::Create("MissionManager")->AddComponent<MissionManager>();

    for (const RackPlace& place : Racks) {
        if (!engine::World::HasTemplate(place.templateName)) {
            engine::Log::Error("Store scene: no template '{}'; the warehouse goes without it", place.templateName);
            continue;
        }
        engine::Instantiate(place.templateName, place.position, engine::Euler({0, place.yaw, 0}));
    }
}

void BuildHud(engine::Transform& panels, UIManager& display) {
    MissionPanel::Build(panels, display);
    LabelPanel::Build(panels, display);
}

} // namespace

const StoreArea WarehouseContent{RegisterTemplates, BuildStoreScene, BuildHud};

} // namespace Quillmarsh::Aislewise
