#include "content/store/StoreSite.h"

#include "content/store/SiteLayout.h"
#include "content/stock/TrashCanTemplate.h"
#include "content/store/SiteKit.h"
#include "content/store/StoreBuilding.h"
#include "content/store/StoreFront.h"
#include "content/store/StoreHud.h"
#include "content/store/StreetScene.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/math/Rotation.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/render/Outline.h"
#include "engine/render/RenderSettings.h"
#include "game/store/LightEmitter.h"
#include "game/store/StoreManager.h"
#include "game/store/TimeManager.h"

#include <algorithm>
#include <string_view>

namespace Quillmarsh::Aislewise {

namespace {

using engine::Color;
using engine::Vector3;
namespace L = SiteLayout;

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

/// The sales floor as a new game finds it: shelving along the back wall with two fridges, a gondola of
/// back-to-back shelves, a freezer near the front and the trash can by the back room. The queue lane beside
/// the checkout and the walls that open for the wings stay clear. Stock comes through the order computer.
void BuildStartingFurniture() {
    const float backRow = L::HalfDepth - 0.27f;
    PlaceTemplate("Fridge", {-6.15f, 0, L::HalfDepth - 0.35f}, 180);
    PlaceTemplate("Fridge", {-5.05f, 0, L::HalfDepth - 0.35f}, 180);
    PlaceTemplate("ShelvingUnit_Large", {-3.6f, 0, backRow}, 180);
    PlaceTemplate("ShelvingUnit_Large", {-1.9f, 0, backRow}, 180);
    PlaceTemplate("ShelvingUnit_Small", {-0.4f, 0, backRow}, 180);
    PlaceTemplate("ShelvingUnit_Large", {-3.4f, 0, 1.3f}, 180);
    PlaceTemplate("ShelvingUnit_Large", {-3.4f, 0, 1.8f}, 0);
    PlaceTemplate("ShelvingUnit_Small", {-1.95f, 0, 1.3f}, 180);
    PlaceTemplate("ShelvingUnit_Small", {-1.95f, 0, 1.8f}, 0);
    PlaceTemplate("Freezer", {-3.2f, 0, -1.6f}, 0);
    PlaceTemplate(TrashCanTemplate::Name, L::TrashCanPosition, 0);
}

/// Daylight comes from the sky: ambient light that the sun's height dims at night, fog in the sky's colours,
/// lamps inside day and night, and lamps outside that the clock lights at night.
void BuildDayAndNight(NightLights& night) {
    engine::RenderSettings::ambientLight = {0.66f, 0.66f, 0.68f, 1.0f};
    // Sky from above and warm floor light from below, so the faces of shelves and boxes read apart.
    engine::RenderSettings::useHemisphereAmbient = true;
    engine::RenderSettings::ambientSkyColor = {0.74f, 0.77f, 0.82f, 1.0f};
    engine::RenderSettings::ambientGroundColor = {0.48f, 0.45f, 0.40f, 1.0f};
    engine::RenderSettings::fog = true;
    engine::RenderSettings::fogMode = engine::FogMode::Linear;
    engine::RenderSettings::fogStartDistance = 30.0f;
    engine::RenderSettings::fogEndDistance = 170.0f;

    engine::GameObject* clockObject = engine::GameObject::Create("TimeManager");
    auto* clock = clockObject->AddComponent<TimeManager>();
    // Dark from eight in the evening to six in the morning; the store stays open until ten.
    clock->nightTime = {20, 0, 6, 0};
    // The fog takes the sky's haze by day and the blue of the night sky after dark.
    clock->dayFogColor = Color::FromBytes(190, 214, 232);
    clock->nightFogColor = Color::FromBytes(34, 42, 60);
    engine::RenderSettings::fogColor = clock->dayFogColor;
    for (const engine::MaterialPtr& material : night.materials)
        if (std::find(clock->emissiveMaterials.begin(), clock->emissiveMaterials.end(), material) ==
            clock->emissiveMaterials.end())
            clock->emissiveMaterials.push_back(material);

    engine::GameObject* emitterObject = engine::GameObject::Create("Night Lights");
    auto* emitter = emitterObject->AddComponent<LightEmitter>();
    emitter->lightObjects = night.glows;
    // Dark until the clock says otherwise, so a loaded night shows its lamps from the first frame on.
    for (const engine::Ref<engine::GameObject>& glow : night.glows)
        if (engine::GameObject* lamp = glow.Get())
            lamp->SetActive(false);
}

} // namespace

void StoreSite::RegisterTemplates() {}

StoreManager& StoreSite::BuildStoreScene() {
    NightLights night;
    std::vector<engine::Ref<Expansion>> expansions = StoreBuilding::Build(night);
    StoreFront::Build(night);
    std::vector<engine::Transform*> spawnPoints = StreetScene::Build(night);
    BuildStartingFurniture();
    BuildDayAndNight(night);

    engine::GameObject* delivery = engine::GameObject::Create("DeliveryPoint");
    delivery->GetTransform().SetPositionAndRotation(L::DeliveryPoint, engine::Euler({0, 0, 0}));

    // The store manager owns the customers' walkable surface: the whole site, street included, and never the
    // roof. It builds it once the bought rooms are open, and furniture rebuilds it through the manager.
    engine::GameObject* object = engine::GameObject::Create("StoreManager");
    auto* surface = object->AddComponent<engine::NavMeshSurface>();
    surface->buildOnStart = false;
    surface->agentRadius = 0.35f;
    surface->agentHeight = 1.9f;
    surface->cellSize = 0.15f;
    // Only the site counts: the grass and the street beyond its ends are scenery nobody walks to.
    surface->buildBounds = L::SiteBounds();
    if (const int roof = SiteKit::RoofLayer(); roof >= 0)
        surface->layerMask = ~(1u << static_cast<unsigned>(roof));
    auto* store = object->AddComponent<StoreManager>();
    store->storeBounds = L::StoreBounds();
    // Whatever the site's ground holds, at any height a thrown box may have reached when the game was saved.
    const engine::Bounds site = L::SiteBounds();
    store->siteBounds =
        engine::Bounds::FromMinMax({site.Min().x, -5.0f, site.Min().z}, {site.Max().x, 50.0f, site.Max().z});
    store->deliveryPoint = engine::Ref<engine::Transform>(&delivery->GetTransform());
    store->expansions = std::move(expansions);
    for (engine::Transform* point : spawnPoints)
        store->spawnPoints.emplace_back(point);
    return *store;
}

void StoreSite::BuildHud(engine::Transform& panels, UIManager& display) {
    StoreHud::Build(panels, display);
}

} // namespace Quillmarsh::Aislewise
