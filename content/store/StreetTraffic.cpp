/*
 * Registers the car templates, then places one spawner per lane, the two facing opposite ways with
 * the same template names and travel distance.
 */
#include "content/store/StreetTraffic.h"

#include "content/store/CarTemplates.h"
#include "content/store/SiteLayout.h"
#include "engine/core/GameObject.h"
#include "engine/math/Rotation.h"
#include "game/store/CarSpawner.h"

namespace Quillmarsh::Aislewise {

namespace {
void Spawner(const char* name, engine::Vector3 position, float yaw) {
    engine::GameObject* go = engine::GameObject::Create(name);
    go->GetTransform().SetPositionAndRotation(position, engine::Euler({0, yaw, 0}));
    auto* spawner = go->AddComponent<CarSpawner>();
    spawner->carTemplates = CarTemplates::Names();
    // The site's width plus the margin at both ends, so a car stops as far beyond the site as it
    // began: a site from -20 to 20 gives 40 + 24 = 64.
    spawner->travelDistance = SiteLayout::SiteMaxX - SiteLayout::SiteMinX + 2.0f * StreetTraffic::Margin;
}
} // namespace

void StreetTraffic::Build() {
    CarTemplates::RegisterAll();
    Spawner(NearLaneName, {SiteLayout::SiteMinX - Margin, 0.0f, SiteLayout::NearLaneZ}, 90.0f);
    Spawner(FarLaneName, {SiteLayout::SiteMaxX + Margin, 0.0f, SiteLayout::FarLaneZ}, -90.0f);
}

} // namespace Quillmarsh::Aislewise
