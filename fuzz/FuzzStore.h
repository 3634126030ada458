#pragma once
// What the store-level fuzz targets and the seed maker share: folders of the process's own for the save and the
// preferences, a silenced log, and the real store scene loaded headless from whatever save lies in the folder.
#include "content/scenes/SceneRegistry.h"
#include "content/scenes/StoreScene.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "game/core/DataManager.h"

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

namespace fuzz_support {

class FuzzStore {
public:
    static constexpr float kDt = 1.0f / 60.0f;

    /// Points the save and config folders at fresh folders under /tmp named after `label` and the process.
    explicit FuzzStore(const std::string& label) {
        root = std::filesystem::temp_directory_path() / ("aislewise-" + label + "-" + std::to_string(::getpid()));
        std::filesystem::remove_all(root);
        std::filesystem::create_directories(DataFolder());
        std::filesystem::create_directories(ConfigFolder());
        ::setenv("AISLEWISE_DATA_DIR", DataFolder().c_str(), 1);
        ::setenv("AISLEWISE_CONFIG_DIR", ConfigFolder().c_str(), 1);
        Quillmarsh::Aislewise::SceneRegistry::RegisterScenes();
    }
    ~FuzzStore() {
        world.reset();
        std::error_code ignored;
        std::filesystem::remove_all(root, ignored);
    }
    FuzzStore(const FuzzStore&) = delete;
    FuzzStore& operator=(const FuzzStore&) = delete;

    std::filesystem::path DataFolder() const { return root / "data"; }
    std::filesystem::path ConfigFolder() const { return root / "config"; }
    std::filesystem::path SaveFile() const { return DataFolder() / "GameData.dat"; }

    /// Empties both folders, as before a first run.
    void ClearFolders() {
        for (const auto& folder : {DataFolder(), ConfigFolder()}) {
            std::filesystem::remove_all(folder);
            std::filesystem::create_directories(folder);
        }
    }

    /// A fresh world with the store scene, stepped until the data manager has loaded (or `maxFrames` ran out).
    /// Null when the store never finished loading.
    Quillmarsh::Aislewise::DataManager* LoadStore(int maxFrames = 120) {
        world.reset();
        log.Clear();
        engine::Random::InitState(5489u);
        world = std::make_unique<engine::World>();
        world->LoadScene(Quillmarsh::Aislewise::StoreScene::BuildIndex);
        for (int frame = 0; frame < maxFrames; ++frame) {
            world->Step(kDt);
            Quillmarsh::Aislewise::DataManager* data = Quillmarsh::Aislewise::DataManager::Instance();
            if (data && data->IsLoaded())
                return data;
        }
        return nullptr;
    }

    engine::World& World() { return *world; }
    void Step(int frames) {
        for (int i = 0; i < frames; ++i)
            world->Step(kDt);
    }
    /// The log lines of the last load and since, which would otherwise flood the fuzzer's output.
    engine::LogCapture& Log() { return log; }
    /// Ends the scene now rather than at the next load, so its memory counts against this input.
    void Close() { world.reset(); }

private:
    std::filesystem::path root;
    engine::LogCapture log{false};
    std::unique_ptr<engine::World> world;
};

} // namespace fuzz_support
