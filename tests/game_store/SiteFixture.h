#pragma once
// The real store scene as the game loads it, headless, from the save folder in use.
#include "StoreWorld.h"

#include "content/scenes/StoreScene.h"

namespace store_tests {

/// The store scene as the game loads it, from the save folder in use.
struct Site {
    Site() {
        SceneRegistry::RegisterScenes();
        world.World().BeginBuild();
        StoreScene::Build(world.World().ActiveScene());
        world.World().EndBuild();
        data = DataManager::Instance();
        store = StoreManager::Instance();
        clock = TimeManager::Instance();
    }
    std::string SaveBytes(const testing_support::ScratchFolder& folder) {
        data->SaveGameClick();
        return folder.Bytes(folder.SaveFile());
    }
    testing_support::TestWorld world;
    DataManager* data = nullptr;
    StoreManager* store = nullptr;
    TimeManager* clock = nullptr;
};

} // namespace store_tests
