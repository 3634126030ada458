#pragma once
// The real store scene of a new game, headless, in fresh save and preferences folders, settled for half a second
// so every object has started. Header only: the support library itself does not link the game's content.
#include "content/scenes/SceneRegistry.h"
#include "content/scenes/StoreScene.h"
#include "engine/core/World.h"
#include "engine/input/Screen.h"
#include "game/player/PlayerController.h"
#include "tests/support/ScopedGameFolders.h"
#include "tests/support/TestWorld.h"

#include <string>

namespace testing_support {

class StoreSceneWorld {
public:
    /// `tag` keeps the folders of tests running at once apart.
    explicit StoreSceneWorld(const std::string& tag, int width = 1280, int height = 720) : folders(tag) {
        Quillmarsh::Aislewise::SceneRegistry::RegisterScenes();
        engine::Screen::width = width;
        engine::Screen::height = height;
        world.World().BeginBuild();
        Quillmarsh::Aislewise::StoreScene::Build(world.World().ActiveScene());
        world.World().EndBuild();
        RunFor(0.5f);
    }

    void RunFor(float seconds) { world.RunFor(seconds, 1.0f / 60.0f); }
    /// The scene's player; nullptr when the scene has none.
    PlayerController* Player() const { return engine::FindObjectOfType<PlayerController>(); }

private:
    ScopedGameFolders folders;
    TestWorld world;
};

} // namespace testing_support
