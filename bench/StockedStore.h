#pragma once
// The stocked store the frame-budget benchmarks measure: the real store scene, then furnished and stocked the
// way the game itself does it. Shelving units come from their templates, shelves are filled by boxes' own
// `Place`, and loose boxes are dropped onto the units as overstock and left to come to rest. Only public calls are
// used, so the builder keeps working while the scene's content changes. `OpenWithCustomers` then opens the stocked
// store to a crowd of shoppers the store manager spawns itself.
#include "content/scenes/SceneRegistry.h"
#include "content/scenes/StoreScene.h"
#include "content/store/SiteLayout.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/math/Rotation.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/serial/Resources.h"
#include "game/core/DataManager.h"
#include "game/core/GameConfig.h"
#include "game/furniture/Furniture.h"
#include "game/furniture/ShelvingUnit.h"
#include "game/player/Hud.h"
#include "game/player/PlayerController.h"
#include "game/stock/Box.h"
#include "game/stock/Shelf.h"
#include "game/store/StoreManager.h"
#include "game/store/StoreSign.h"

#include <nlohmann/json.hpp>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

namespace store_bench {

using namespace Quillmarsh::Aislewise;

/// Save and preference folders of the run's own, so the store starts as a new game and nothing the player
/// keeps is touched. Removed with the object.
class ScratchFolders {
public:
    ScratchFolders() {
        root = std::filesystem::temp_directory_path() / ("aislewise-bench-" + std::to_string(::getpid()));
        std::filesystem::remove_all(root);
        std::filesystem::create_directories(root / "data");
        std::filesystem::create_directories(root / "config");
        ::setenv("AISLEWISE_DATA_DIR", (root / "data").c_str(), 1);
        ::setenv("AISLEWISE_CONFIG_DIR", (root / "config").c_str(), 1);
    }
    ~ScratchFolders() {
        std::error_code ignored;
        std::filesystem::remove_all(root, ignored);
    }
    ScratchFolders(const ScratchFolders&) = delete;
    ScratchFolders& operator=(const ScratchFolders&) = delete;

private:
    std::filesystem::path root;
};

/// The game's data assets as shipped, but for a store grown to take `maxCustomers` shoppers at once who come
/// every one to two seconds, so a crowd gathers in half a minute, and, when `startingMoney` is given, a new game
/// starting with that much. Restores the shipped assets with the object.
class CrowdConfig {
public:
    explicit CrowdConfig(int maxCustomers, int startingMoney = 0) {
        namespace fs = std::filesystem;
        root = fs::temp_directory_path() / ("aislewise-bench-assets-" + std::to_string(::getpid()));
        fs::remove_all(root);
        fs::copy(engine::Resources::Root(), root, fs::copy_options::recursive);
        nlohmann::json config = nlohmann::json::parse(std::ifstream(root / "GameConfig.json"));
        config["baseMaxCustomers"] = maxCustomers;
        config["minSpawnTime"] = 1;
        config["maxSpawnTime"] = 2;
        if (startingMoney > 0)
            config["startingMoney"] = startingMoney;
        std::ofstream(root / "GameConfig.json") << config.dump(2);
        engine::Resources::SetRoot(root);
        GameConfig::Unload();
    }
    ~CrowdConfig() {
        engine::Resources::SetRoot({});
        GameConfig::Unload();
        std::error_code ignored;
        std::filesystem::remove_all(root, ignored);
    }
    CrowdConfig(const CrowdConfig&) = delete;
    CrowdConfig& operator=(const CrowdConfig&) = delete;

private:
    std::filesystem::path root;
};

/// What the builder put in the store, for the benchmarks' counters.
struct StockedStoreCounts {
    int shelvingUnits = 0;
    int shelves = 0;
    int products = 0;
    int looseBoxes = 0;
    /// Loose boxes whose body had gone to sleep when settling ended.
    int sleepingBoxes = 0;
    /// Simulated seconds the loose boxes took to settle.
    float settleSeconds = 0.0f;
    /// Customers in the store when measuring began, and simulated seconds it took them to come.
    int customers = 0;
    float crowdSeconds = 0.0f;
};

class StockedStore {
public:
    static constexpr int kShelvingUnits = 40;
    static constexpr int kProducts = 3000;
    static constexpr int kLooseBoxes = 300;
    static constexpr float kDt = 1.0f / 60.0f;

    /// Loads the store scene into `world` as a new game and steps it until the store has started.
    static void LoadStore(engine::World& world) {
        SceneRegistry::RegisterScenes();
        world.LoadScene(StoreScene::BuildIndex);
        for (int frame = 0; frame < 600; ++frame) {
            world.Step(kDt);
            const DataManager* data = DataManager::Instance();
            if (data && data->IsLoaded() && frame > 10)
                break;
        }
    }

    /// Replaces the scene's own furniture and boxes by the stocked store: 40 large shelving units in four
    /// gondolas on the sales floor, their 160 shelves holding 3,000 products, and 300 loose boxes
    /// come to rest on top of the units.
    static StockedStoreCounts Stock(engine::World& world) {
        engine::Random::InitState(20240611u);
        ClearScene(world);
        StockedStoreCounts counts;
        std::vector<ShelvingUnit*> units = PlaceUnits(world);
        counts.shelvingUnits = static_cast<int>(units.size());
        counts.products = FillShelves(world, units, counts.shelves);
        std::vector<engine::Ref<Box>> loose = DropLooseBoxes(world, units);
        counts.looseBoxes = static_cast<int>(loose.size());
        Settle(world, loose, counts);
        return counts;
    }

    /// Opens the stocked store the way the player does (a cashier hired at the store manager, the store sign
    /// turned to open) and steps until the manager has spawned `customers` shoppers, or two simulated minutes
    /// have passed. The manager's cap must allow that many (see CrowdConfig).
    static void OpenWithCustomers(engine::World& world, int customers, StockedStoreCounts& counts) {
        StoreManager* store = StoreManager::Instance();
        if (!store)
            return;
        // The units were placed by hand, not by the player's placing: the shoppers' surface must learn of them.
        store->UpdateNavigationSurface();
        store->HireCashier();
        auto players = world.FindObjectsOfType<PlayerController>();
        for (StoreSign* sign : world.FindObjectsOfType<StoreSign>())
            if (!sign->IsOpen() && !players.empty())
                sign->Interact(*players.front());
        int frame = 0;
        for (; frame < 7200 && static_cast<int>(store->Customers().size()) < customers; ++frame)
            world.Step(kDt);
        counts.customers = static_cast<int>(store->Customers().size());
        counts.crowdSeconds = static_cast<float>(frame) * kDt;
    }

private:
    static void ClearScene(engine::World& world) {
        for (Furniture* piece : world.FindObjectsOfType<Furniture>(true))
            world.Destroy(&piece->GetGameObject());
        for (Box* box : world.FindObjectsOfType<Box>(true))
            world.Destroy(&box->GetGameObject());
        world.Step(kDt);
    }

    /// Four gondolas of two back-to-back rows, five units to a row, running from near the entrance to the back
    /// wall and clear of the checkout lane, so the view from the entrance runs down the aisles; every unit's
    /// front faces an aisle.
    static std::vector<ShelvingUnit*> PlaceUnits(engine::World& world) {
        std::vector<ShelvingUnit*> units;
        const float firstGondolaX = -SiteLayout::HalfWidth + 1.2f;
        const float gondolaPitch = 2.4f;
        const float unitPitch = 1.65f;
        const float firstUnitZ = -SiteLayout::HalfDepth + 3.4f;
        for (int row = 0; row < 8; ++row) {
            const int gondola = row / 2;
            const bool facesLeft = row % 2 == 0;
            const float x = firstGondolaX + gondolaPitch * static_cast<float>(gondola) + (facesLeft ? -0.25f : 0.25f);
            for (int column = 0; column < 5; ++column) {
                const engine::Vector3 position{x, 0.0f, firstUnitZ + unitPitch * static_cast<float>(column)};
                engine::GameObject* object = world.Instantiate("ShelvingUnit_Large", position,
                                                               engine::Euler({0, facesLeft ? -90.0f : 90.0f, 0}));
                if (auto* unit = object ? object->GetComponent<ShelvingUnit>() : nullptr)
                    units.push_back(unit);
            }
        }
        world.Step(kDt);
        return units;
    }

    /// Products of the shelf section that fit `count` to a shelf of that size.
    static std::vector<std::shared_ptr<const Product>> ProductsFitting(engine::Vector3 shelfSize, int count) {
        std::vector<std::shared_ptr<const Product>> fitting;
        for (const auto& product : DataManager::Instance()->ProductDB()) {
            if (product->Section() != Section::Shelf || product->Box().empty() || product->Model().empty())
                continue;
            glm::ivec3 fit = product->FitOnContainer(shelfSize);
            if (fit.x * fit.y * fit.z >= count && product->GetBoxQuantity() > 0)
                fitting.push_back(product);
        }
        return fitting;
    }

    /// Each shelf gets its share of the products from delivery boxes of one product, placed model by model.
    static int FillShelves(engine::World& world, const std::vector<ShelvingUnit*>& units, int& shelfCount) {
        std::vector<Shelf*> shelves;
        for (ShelvingUnit* unit : units)
            for (const auto& shelf : unit->Shelves())
                if (shelf)
                    shelves.push_back(shelf.Get());
        shelfCount = static_cast<int>(shelves.size());
        if (shelves.empty())
            return 0;
        int placed = 0;
        for (size_t i = 0; i < shelves.size(); ++i) {
            Shelf& shelf = *shelves[i];
            const int share = kProducts / static_cast<int>(shelves.size()) +
                              (static_cast<int>(i) < kProducts % static_cast<int>(shelves.size()) ? 1 : 0);
            auto candidates = ProductsFitting(shelf.Size(), share);
            if (candidates.empty())
                continue;
            const auto& product = candidates[i % candidates.size()];
            Box* box = nullptr;
            while (shelf.Quantity() < share) {
                if (!box || box->Quantity() == 0) {
                    if (box)
                        world.Destroy(&box->GetGameObject());
                    engine::GameObject* object =
                        world.Instantiate(product->Box(), shelf.GetTransform().Position() + engine::Vector3(0, 0.2f, 0),
                                          engine::QuaternionIdentity);
                    box = object ? object->GetComponent<Box>() : nullptr;
                    if (!box)
                        break;
                    box->RestoreProducts(product, product->GetBoxQuantity());
                }
                if (!box->Place(shelf))
                    break;
                ++placed;
            }
            if (box)
                world.Destroy(&box->GetGameObject());
        }
        // The boxes are gone, so are the controls they offered; the models jump onto their shelves over half a
        // second.
        Hud::ToggleAction(ActionType::Place, false);
        Hud::ToggleAction(ActionType::Take, false);
        for (int frame = 0; frame < 60; ++frame)
            world.Step(kDt);
        return placed;
    }

    /// Overstock: closed, empty small delivery boxes stacked three high on top of the shelving units, three to a
    /// unit and each turned a random way, so the aisles stay free for shoppers.
    static std::vector<engine::Ref<Box>> DropLooseBoxes(engine::World& world, const std::vector<ShelvingUnit*>& units) {
        std::vector<engine::Ref<Box>> boxes;
        const int perUnit = 9;
        const float slot = 0.5f, layerHeight = 0.24f;
        for (int i = 0; i < kLooseBoxes && !units.empty(); ++i) {
            ShelvingUnit* unit = units[static_cast<size_t>(i / perUnit) % units.size()];
            const auto* frame = unit->GetComponent<engine::BoxCollider>();
            const float top = frame ? frame->center.y + frame->size.y * 0.5f : 2.0f;
            const int layer = (i % perUnit) / 3, place = i % 3;
            const engine::Vector3 position = unit->GetTransform().TransformPoint(
                {slot * static_cast<float>(place - 1), top + 0.02f + layerHeight * static_cast<float>(layer), 0.0f});
            const float yaw = engine::Random::Range(0.0f, 360.0f);
            engine::GameObject* object = world.Instantiate("Box_Small", position, engine::Euler({0, yaw, 0}));
            if (Box* box = object ? object->GetComponent<Box>() : nullptr)
                boxes.emplace_back(box);
        }
        return boxes;
    }

    /// Steps until every loose box sleeps, or 30 simulated seconds have passed.
    static void Settle(engine::World& world, const std::vector<engine::Ref<Box>>& boxes, StockedStoreCounts& counts) {
        auto sleeping = [&] {
            int asleep = 0;
            for (const auto& box : boxes)
                if (Box* b = box.Get())
                    if (auto* body = b->GetComponent<engine::Rigidbody>(); body && body->IsSleeping())
                        ++asleep;
            return asleep;
        };
        int frame = 0;
        for (; frame < 1800; ++frame) {
            world.Step(kDt);
            if (frame % 30 == 29 && sleeping() == static_cast<int>(boxes.size()))
                break;
        }
        counts.settleSeconds = static_cast<float>(frame + 1) * kDt;
        counts.sleepingBoxes = sleeping();
    }
};

} // namespace store_bench
