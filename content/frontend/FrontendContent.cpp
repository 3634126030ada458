/*
 * Adds the street traffic to the store scene and makes sure something in the world can hear it.
 * Traffic is built first, then the world is searched for a listener. The display step is empty but
 * still needed to fill the third slot of the StoreArea value.
 */
#include "content/scenes/StoreArea.h"

#include "content/store/CarTemplates.h"
#include "content/store/StreetTraffic.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"

namespace Quillmarsh::Aislewise {

namespace {
/// The passing cars' engines fade with their distance from the listener, which the view's camera carries.
void EnsureAudioListener() {
    engine::GameObject* ears = nullptr;
    for (engine::GameObject* go : engine::World::Current().Objects()) {
        if (!go->IsAlive())
            continue;
        if (go->GetComponent<engine::AudioListener>())
            return;
        // Remembers the first live camera but keeps searching, since a later object may already
        // carry a listener.
        if (!ears && go->GetComponent<engine::Camera>())
            ears = go;
    }
    if (ears)
        ears->AddComponent<engine::AudioListener>();
}

void RegisterTemplates() {
    CarTemplates::RegisterAll();
}

void BuildStoreScene(StoreManager&) {
    StreetTraffic::Build();
    EnsureAudioListener();
}

void BuildHud(engine::Transform&, UIManager&) {}

} // namespace

const StoreArea FrontendContent{RegisterTemplates, BuildStoreScene, BuildHud};

} // namespace Quillmarsh::Aislewise
