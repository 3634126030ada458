/*
 * Assembles the store scene in a fixed order: data and audio, the camera, the site and each area's
 * pieces, the player, then the heads-up display with its panels. The StoreManager made by the site
 * is passed on to the areas, and the UIManager on the display's root is what the panels are handed
 * to. A missing template is logged and passed over, so the rest of the scene still builds.
 */
#include "content/scenes/StoreScene.h"

#include "content/frontend/AudioManagerTemplate.h"
#include "content/player/HudBuilder.h"
#include "content/stock/PricePanel.h"
#include "content/player/PlayerTemplate.h"
#include "content/scenes/StoreArea.h"
#include "content/store/SiteLayout.h"
#include "content/store/StoreSite.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/math/Rotation.h"
#include "engine/render/Camera.h"
#include "game/core/DataManager.h"
#include "game/player/UIManager.h"

namespace Quillmarsh::Aislewise {

void StoreScene::Build(engine::Scene&) {
    engine::GameObject* data = engine::GameObject::Create("DataManager");
    data->AddComponent<DataManager>();
    if (engine::World::HasTemplate(kAudioManagerTemplate))
        engine::Instantiate(kAudioManagerTemplate);
    else
        engine::Log::Error("Store scene: no audio manager template; the store is silent");

    engine::GameObject* camera = engine::GameObject::Create("Main Camera");
    auto* view = camera->AddComponent<engine::Camera>();
    view->backgroundColor = engine::Color::FromBytes(170, 206, 232);
    // Surfaces as near as 5 cm are still drawn, which matters when the player stands against a
    // wall or shelf.
    view->nearClipPlane = 0.05f;

    StoreManager& store = StoreSite::BuildStoreScene();
    for (const StoreArea* area : kStoreAreas)
        area->BuildStoreScene(store);

    if (engine::World::HasTemplate(kPlayerTemplate))
        engine::Instantiate(kPlayerTemplate, SiteLayout::PlayerStart, engine::Euler({0, 0, 0}));
    else
        engine::Log::Error("Store scene: no player template; nobody walks the store");

    engine::GameObject& hud = HudBuilder::Build();
    // Panels need a UIManager to be handed to; a root without one keeps its bare display and gets
    // none of them.
    if (auto* display = hud.GetComponent<UIManager>()) {
        engine::Transform& panels = HudBuilder::Panels(hud);
        PricePanel::Build(panels, *display);
        StoreSite::BuildHud(panels, *display);
        for (const StoreArea* area : kStoreAreas)
            area->BuildHud(panels, *display);
    }
}

} // namespace Quillmarsh::Aislewise
