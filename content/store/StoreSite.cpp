#include "content/store/StoreSite.h"

#include "content/Shapes.h"
#include "content/site/SiteLayout.h"
#include "content/stock/TrashCanTemplate.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/math/Rotation.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Light.h"
#include "engine/render/Meshes.h"
#include "engine/render/Outline.h"
#include "engine/render/RenderSettings.h"
#include "game/core/GameConfig.h"
#include "game/core/LayerMaskExtensions.h"
#include "game/player/InteractionBlocker.h"
#include "game/store/StoreManager.h"

#include <string>
#include <string_view>
#include <vector>

namespace Quillmarsh::Aislewise {

namespace {

using engine::Color;
using engine::Vector3;

// The room: x from -HalfWidth to HalfWidth, z from -HalfDepth (the entrance) to HalfDepth, floor at y 0.
constexpr float HalfWidth = 7.0f;
constexpr float HalfDepth = 5.5f;
constexpr float WallHeight = 3.2f;
constexpr float WallThickness = 0.2f;

const Color WallColor = Color::FromBytes(244, 240, 230);
const Color TrimColor = Color::FromBytes(46, 139, 97);
const Color TileLight = Color::FromBytes(214, 212, 206);
const Color TileDark = Color::FromBytes(160, 172, 178);

int LayerOf(LayerMask mask) {
    const int layer = LayerMaskExtensions::ToSingleLayer(mask);
    return layer > 0 ? layer : 0;
}

engine::GameObject& Solid(const std::string& name, Vector3 center, Vector3 size, const char* material, Color color,
                          int layer = 0) {
    engine::GameObject* go = engine::GameObject::Create(name);
    go->GetTransform().SetPosition(center);
    go->SetLayer(layer);
    Shapes::AddRenderer(*go, engine::Meshes::Box(size), material, color);
    go->AddComponent<engine::BoxCollider>()->size = size;
    return *go;
}

void BuildFloor(const GameConfig* config) {
    std::vector<engine::MeshPart> tiles;
    for (int x = 0; x < static_cast<int>(HalfWidth * 2); ++x)
        for (int z = 0; z < static_cast<int>(HalfDepth * 2); ++z)
            tiles.push_back(Shapes::BoxPart({0.98f, 0.02f, 0.98f}, {x - HalfWidth + 0.5f, -0.01f, z - HalfDepth + 0.5f},
                                            (x + z) % 2 == 0 ? TileLight : TileDark));
    // The grout shows between the tiles.
    tiles.push_back(
        Shapes::BoxPart({HalfWidth * 2, 0.02f, HalfDepth * 2}, {0, -0.03f, 0}, Color::FromBytes(150, 156, 160)));
    engine::GameObject* floor = engine::GameObject::Create("Floor");
    floor->SetLayer(config ? LayerOf(config->GroundLayer()) : 0);
    Shapes::AddRenderer(*floor, engine::Meshes::Combine(tiles), "Store Floor", Color::white);
    auto* collider = floor->AddComponent<engine::BoxCollider>();
    collider->size = {HalfWidth * 2, 0.2f, HalfDepth * 2};
    collider->center = {0, -0.1f, 0};
}

void BuildShell() {
    const float y = WallHeight * 0.5f;
    Solid("Wall Back", {0, y, HalfDepth + WallThickness * 0.5f}, {HalfWidth * 2 + 0.4f, WallHeight, WallThickness},
          "Store Wall", WallColor);
    Solid("Wall Left", {-HalfWidth - WallThickness * 0.5f, y, 0}, {WallThickness, WallHeight, HalfDepth * 2},
          "Store Wall", WallColor);
    Solid("Wall Right", {HalfWidth + WallThickness * 0.5f, y, 0}, {WallThickness, WallHeight, HalfDepth * 2},
          "Store Wall", WallColor);
    // The front wall leaves a doorway in the middle; the street behind it comes with the store front.
    const float side = HalfWidth - 1.2f;
    Solid("Wall Front Left", {-1.2f - side * 0.5f, y, -HalfDepth - WallThickness * 0.5f},
          {side, WallHeight, WallThickness}, "Store Wall", WallColor);
    Solid("Wall Front Right", {1.2f + side * 0.5f, y, -HalfDepth - WallThickness * 0.5f},
          {side, WallHeight, WallThickness}, "Store Wall", WallColor);
    Solid("Doorway Lintel", {0, WallHeight - 0.4f, -HalfDepth - WallThickness * 0.5f}, {2.4f, 0.8f, WallThickness},
          "Store Wall", WallColor);
    Solid("Doorway Glass", {0, 1.2f, -HalfDepth - WallThickness * 0.5f}, {2.4f, 2.4f, 0.04f}, "Store Glass",
          {0.72f, 0.86f, 0.92f, 0.35f});
    // Sun and lamps reach the walls at grazing angles; a little glow keeps the paint from turning grey.
    auto wall = Shapes::SharedMaterial("Store Wall", WallColor);
    wall->EnableKeyword("_EMISSION");
    wall->emissionColor = {0.2f, 0.2f, 0.19f, 1.0f};
    // A painted band along the walls, the store's colour.
    Solid("Trim Back", {0, 2.55f, HalfDepth - 0.01f}, {HalfWidth * 2, 0.25f, 0.02f}, "Store Trim", TrimColor);
    Solid("Trim Left", {-HalfWidth + 0.01f, 2.55f, 0}, {0.02f, 0.25f, HalfDepth * 2}, "Store Trim", TrimColor);
    Solid("Trim Right", {HalfWidth - 0.01f, 2.55f, 0}, {0.02f, 0.25f, HalfDepth * 2}, "Store Trim", TrimColor);
    Solid("Skirting", {0, 0.06f, HalfDepth - 0.02f}, {HalfWidth * 2, 0.12f, 0.04f}, "Store Trim", TrimColor);
    Solid("Ceiling", {0, WallHeight + 0.05f, 0}, {HalfWidth * 2 + 0.4f, 0.1f, HalfDepth * 2 + 0.4f}, "Store Ceiling",
          Color::FromBytes(250, 250, 248));
    // Lit only from below, the ceiling would read as grey; the bounce of the bright room keeps it pale.
    auto ceiling = Shapes::SharedMaterial("Store Ceiling", Color::FromBytes(250, 250, 248));
    ceiling->EnableKeyword("_EMISSION");
    ceiling->emissionColor = {0.32f, 0.32f, 0.31f, 1.0f};
}

void BuildLighting() {
    engine::RenderSettings::ambientLight = {0.5f, 0.5f, 0.5f, 1.0f};
    engine::RenderSettings::fog = false;
    engine::GameObject* sun = engine::GameObject::Create("Sun");
    sun->GetTransform().SetEulerAngles({55.0f, -35.0f, 0.0f});
    auto* light = sun->AddComponent<engine::Light>();
    light->type = engine::LightType::Directional;
    light->color = Color::FromBytes(255, 247, 232);
    light->intensity = 0.5f;
    engine::RenderSettings::sun = light;

    // Ceiling panels: a glowing quad each, with a point light beneath.
    auto panelMaterial = Shapes::SharedMaterial("Ceiling Light", Color::white);
    panelMaterial->EnableKeyword("_EMISSION");
    panelMaterial->emissionColor = {0.9f, 0.9f, 0.85f, 1.0f};
    int index = 0;
    for (float x : {-4.0f, 0.0f, 4.0f})
        for (float z : {-2.5f, 1.5f}) {
            engine::GameObject* lamp = engine::GameObject::Create("Ceiling Light " + std::to_string(++index));
            lamp->GetTransform().SetPosition({x, WallHeight - 0.02f, z});
            Shapes::AddRenderer(*lamp, engine::Meshes::Box({1.6f, 0.04f, 0.5f}), "Ceiling Light", Color::white);
            auto* bulb = lamp->AddComponent<engine::Light>();
            bulb->type = engine::LightType::Point;
            bulb->color = Color::FromBytes(255, 250, 240);
            bulb->intensity = 0.3f;
            bulb->range = 7.0f;
        }
}

/// A piece of the catalogue standing in the store; an outline shows when the player focuses it.
void PlaceTemplate(std::string_view name, Vector3 position, float yaw) {
    if (!engine::World::HasTemplate(name)) {
        engine::Log::Error("Store scene: no template '{}'; it is left out", name);
        return;
    }
    engine::GameObject* piece = engine::Instantiate(name, position, engine::Euler({0, yaw, 0}));
    if (piece && !piece->GetComponent<engine::Outline>()) {
        auto* outline = piece->AddComponent<engine::Outline>();
        outline->color = Color::FromBytes(255, 180, 20);
        outline->SetEnabled(false);
    }
}

void BuildFittings() {
    // Shelving along the back wall and an aisle in the middle, facing the entrance.
    PlaceTemplate("ShelvingUnit_Large", {-3.4f, 0, HalfDepth - 0.3f}, 180);
    PlaceTemplate("ShelvingUnit_Large", {-1.6f, 0, HalfDepth - 0.3f}, 180);
    PlaceTemplate("ShelvingUnit_Small", {0.2f, 0, HalfDepth - 0.3f}, 180);
    PlaceTemplate("ShelvingUnit_Large", {-2.6f, 0, 0.5f}, 180);
    PlaceTemplate("ShelvingUnit_Large", {-2.6f, 0, 1.0f}, 0);
    PlaceTemplate("ShelvingUnit_Small", {-4.0f, 0, 0.5f}, 180);
    PlaceTemplate("Fridge", {-HalfWidth + 0.35f, 0, -0.5f}, 90);
    PlaceTemplate("Fridge", {-HalfWidth + 0.35f, 0, -1.6f}, 90);
    PlaceTemplate("Freezer", {2.6f, 0, 0.8f}, 180);
    PlaceTemplate("StorageRack", {HalfWidth - 0.4f, 0, HalfDepth - 1.2f}, -90);
    // Deliveries waiting near the door.
    PlaceTemplate("Box_Medium", {1.3f, 0, -1.6f}, 10);
    PlaceTemplate("Box_Large", {2.3f, 0, -1.2f}, -20);
    PlaceTemplate("Box_Small", {1.9f, 0, -2.2f}, 35);
    PlaceTemplate(TrashCanTemplate::Name, {3.4f, 0, -2.6f}, 0);
    // Where ordered goods appear, and where a piece saved while it was being moved comes back: inside the
    // entrance, clear of the aisles.

    // A display case by the door: a box on the counter behind a glass screen. The view stops at the glass, so
    // the box cannot be picked from in front of the case.
    const GameConfig* config = GameConfig::Instance();
    Solid("Display Counter", {-1.2f, 0.45f, -2.4f}, {1.6f, 0.9f, 0.6f}, "Counter Body", Color::FromBytes(60, 70, 84));
    engine::GameObject& glass = Solid("Display Glass", {-1.2f, 1.25f, -2.72f}, {1.6f, 0.7f, 0.04f}, "Store Glass",
                                      {0.72f, 0.86f, 0.92f, 0.35f}, config ? LayerOf(config->InteractableLayer()) : 0);
    glass.AddComponent<InteractionBlocker>();
    PlaceTemplate("Box_Small", {-1.2f, 0.91f, -2.4f}, 0);
}

} // namespace

void StoreSite::RegisterTemplates() {}

StoreManager& StoreSite::BuildStoreScene() {
    const GameConfig* config = GameConfig::Instance();
    BuildLighting();
    BuildFloor(config);
    BuildShell();
    BuildFittings();

    engine::GameObject* delivery = engine::GameObject::Create("DeliveryPoint");
    delivery->GetTransform().SetPositionAndRotation(SiteLayout::DeliveryPoint, engine::Euler({0, 0, 0}));

    // The store manager owns the customers' walkable surface; furniture rebuilds it through the manager.
    engine::GameObject* object = engine::GameObject::Create("StoreManager");
    object->AddComponent<engine::NavMeshSurface>();
    auto* store = object->AddComponent<StoreManager>();
    store->storeBounds = SiteLayout::StoreBounds();
    store->deliveryPoint = engine::Ref<engine::Transform>(&delivery->GetTransform());
    int index = 0;
    for (const engine::Vector3& position : SiteLayout::SpawnPoints) {
        engine::GameObject* point = engine::GameObject::Create("CustomerSpawn " + std::to_string(++index));
        point->GetTransform().SetPosition(position);
        store->spawnPoints.emplace_back(&point->GetTransform());
    }
    return *store;
}

void StoreSite::BuildHud(engine::Transform&, UIManager&) {}

} // namespace Quillmarsh::Aislewise
