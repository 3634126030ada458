#pragma once
// A store with the mission chain and its tracker, on data assets of the test's own: the shipped assets with the
// test's missions in place of the shipped chain, and one more product, "Apple".
#include "content/missions/MissionPanel.h"
#include "engine/serial/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/DataManager.h"
#include "game/missions/MissionManager.h"
#include "game/missions/MissionTracker.h"
#include "tests/game_player/PlayerFixture.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>

namespace mission_tests {

namespace fs = std::filesystem;
using namespace Quillmarsh::Aislewise;
using player_tests::kDt;
using Goal = Mission::Goal;

/// The apple of the test catalogue: a shelf product at $2.50.
constexpr int kApple = 900;

/// One mission as its asset writes it.
inline nlohmann::json MissionAsset(int id, const char* goal, int target, int amount, int reward) {
    return {{"missionId", id}, {"goalType", goal}, {"targetId", target}, {"goalAmount", amount}, {"reward", reward}};
}

/// The shipped data assets copied to a folder of the test's own, the missions replaced by `missions`; the
/// loader reads from there while the object lives.
class MissionAssets {
public:
    explicit MissionAssets(const nlohmann::json& missions) {
        root = fs::temp_directory_path() /
               ("aislewise-missions-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        fs::remove_all(root);
        fs::copy(engine::Resources::Root(), root, fs::copy_options::recursive);
        std::ofstream(root / "Missions" / "Missions.json") << missions.dump(2);
        std::ofstream(root / "Products" / "TestApple.json")
            << nlohmann::json{{"productId", kApple},       {"name", "Apple"},     {"category", "FoodAndBeverages"},
                              {"section", "Shelf"},        {"priceInCents", 250}, {"icon", "Icon/Cereal"},
                              {"model", "Product_Cereal"}, {"box", "Box_Medium"}}
                   .dump(2);
        engine::Resources::SetRoot(root);
    }
    ~MissionAssets() {
        engine::Resources::SetRoot({});
        std::error_code ignored;
        fs::remove_all(root, ignored);
    }

private:
    static inline int counter = 0;
    fs::path root;
};

/// The player's corner of the store (display, message log, player) with a new game, sound, the mission chain
/// and the tracker panel.
struct MissionStore {
    explicit MissionStore(const nlohmann::json& missions, ControlMode mode = ControlMode::PC)
        : assets(missions), scene(mode, true) {
        scene.WithDataManager().WithAudioManager();
        chain = engine::GameObject::Create("MissionManager")->AddComponent<MissionManager>();
        tracker = &MissionPanel::Build(scene.hud->GetTransform(), *scene.hud);
        scene.world.Step(kDt);
    }

    /// Makes mission `id` current with the given progress, as a loaded save would.
    void SetCurrent(int id, int progress = 0, bool isComplete = false) {
        MissionData data(id);
        data.Progress = progress;
        data.IsComplete = isComplete;
        scene.data->Data().CurrentMission = data;
    }
    const std::optional<MissionData>& Current() const { return scene.data->Data().CurrentMission; }
    MissionManager& Chain() const { return *chain; }

    std::string Title() const { return tracker->missionSection->text; }
    std::string Detail() const { return tracker->missionDetail->text; }
    std::string LastMessage() const { return scene.hud->Message()->Text(); }
    size_t Sounds(const char* clip) const { return scene.OneShots(clip); }

    MissionAssets assets;
    player_tests::PlayerScene scene;
    MissionManager* chain = nullptr;
    MissionTracker* tracker = nullptr;
};

} // namespace mission_tests
