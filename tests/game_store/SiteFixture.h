#pragma once
// The real store scene as the game loads it, headless, from the save folder in use.
#include "StoreWorld.h"

#include "content/scenes/StoreScene.h"

namespace store_tests {

/// The store scene as the game loads it, from the save folder in use.
struct Site : testing_support::GameFixture {
    Site() { WithScenes().WithStoreScene(); }
    std::string SaveBytes(const testing_support::ScratchFolder& folder) {
        data->SaveGameClick();
        return folder.Bytes(folder.SaveFile());
    }
};

} // namespace store_tests
