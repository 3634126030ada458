#include "content/scenes/SceneRegistry.h"

#include "content/Content.h"
#include "content/frontend/AudioManagerTemplate.h"
#include "content/frontend/GameSounds.h"
#include "content/frontend/MenuScene.h"
#include "content/player/PlayerTemplate.h"
#include "content/scenes/StoreScene.h"
#include "engine/core/World.h"

namespace Quillmarsh::Aislewise {

void SceneRegistry::RegisterScenes() {
    static bool isRegistered = false;
    if (isRegistered)
        return;
    isRegistered = true;
    // Sounds first: the audio manager and the player take the clips registered when their templates are built.
    RegisterGameSounds();
    RegisterAudioManagerTemplate();
    Content::RegisterAll();
    RegisterPlayerTemplate();

    engine::World::RegisterScene(MenuScene::BuildIndex, MenuScene::Name, MenuScene::Build);
    engine::World::RegisterScene(StoreScene::BuildIndex, StoreScene::Name, StoreScene::Build);
}

} // namespace Quillmarsh::Aislewise
