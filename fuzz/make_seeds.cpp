// Writes the restore target's seeds: saves the game itself wrote, from a new game to a large store.
//   make_seeds <folder>
// Each store is set up, saved by the store scene, loaded again and saved once more, so every seed is a save as
// the game writes it after a load: a new game; small and large stores with every expansion bought and deliveries
// still on their way; the benchmarks' stocked store; a 200-piece, 2,000-box store.
#include "bench/StockedStore.h"
#include "fuzz/FuzzStore.h"
#include "engine/platform/Folders.h"
#include "game/save/SaveSystem.h"
#include "game/store/StoreManager.h"

#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>

namespace {

using namespace Quillmarsh::Aislewise;
namespace fs = std::filesystem;

/// A store of `pieces` shelving units in rows across the sales floor and the bought wings, five filled shelves
/// each, and `boxes` loose boxes laid out in a grid in front of them.
void FillStore(GameData& data, int pieces, int boxes) {
    for (int i = 0; i < pieces; ++i) {
        FurnitureData unit;
        unit.FurnitureID = 1 + i % 6;
        unit.Name = "Shelving Unit";
        const float x = -SiteLayout::HalfWidth + 1.0f + 0.9f * static_cast<float>(i % 14);
        const float z = -SiteLayout::HalfDepth + 2.0f + 1.6f * static_cast<float>((i / 14) % 6);
        unit.Location = Location(engine::Vector3(x, 0.0f, z));
        unit.Orientation = Orientation(engine::Quaternion(0.70710677f, 0.0f, 0.70710677f, 0.0f));
        unit.SavedShelves.emplace();
        for (int s = 0; s < 5; ++s)
            unit.SavedShelves->push_back({1 + (i + s) % 40, 4 + s});
        data.SavedFurnitures.push_back(std::move(unit));
    }
    for (int i = 0; i < boxes; ++i) {
        BoxData box;
        box.Name = i % 2 == 0 ? "Box_Small" : "Box_Big";
        const float x = -SiteLayout::HalfWidth + 0.5f + 0.45f * static_cast<float>(i % 30);
        const float y = 0.2f + 0.5f * static_cast<float>(i / 300);
        const float z = -SiteLayout::HalfDepth + 0.6f + 0.45f * static_cast<float>((i / 30) % 10);
        box.Location = Location(engine::Vector3(x, y, z));
        box.Orientation = Orientation(engine::QuaternionIdentity);
        box.ProductID = 1 + i % 40;
        box.Quantity = i % 24;
        box.IsOpen = i % 3 == 0;
        data.SavedBoxes.push_back(std::move(box));
    }
}

/// Every expansion bought and some money still in transit, as a store mid-game has.
void GrowStore(GameData& data) {
    if (const StoreManager* store = StoreManager::Instance())
        data.ExpansionLevel = static_cast<int32_t>(store->Expansions().size());
    data.PendingOrdersValue = *engine::Decimal::Parse("1234.50");
    data.CurrentLevel = 12;
    data.TotalDays = 40;
    for (int id = 1; id <= 40; ++id)
        data.LicensedProducts.insert(id);
}

/// Changes the loaded store; false when it wrote the save file itself, so the scene must not save over it.
using Change = std::function<bool(engine::World&, DataManager&)>;

bool SaveRound(fuzz_support::FuzzStore& store, const Change& change) {
    DataManager* manager = store.LoadStore();
    if (!manager)
        return false;
    const bool sceneSaves = !change || change(store.World(), *manager);
    store.Step(30);
    if (sceneSaves)
        DataManager::Instance()->SaveGameClick();
    return fs::exists(store.SaveFile());
}

bool Make(fuzz_support::FuzzStore& store, const fs::path& target, const Change& change) {
    store.ClearFolders();
    // Once to set the store up, once more to save it as loaded.
    if (!SaveRound(store, change) || !SaveRound(store, {})) {
        std::fprintf(stderr, "make_seeds: %s was not saved\n", target.c_str());
        return false;
    }
    store.Close();
    fs::copy_file(store.SaveFile(), target, fs::copy_options::overwrite_existing);
    const SaveSystem::LoadResult saved = SaveSystem::LoadData(store.DataFolder().string(), DataManager::SaveFileName);
    std::printf("%s: %ju bytes, %zu pieces, %zu loose boxes, expansion level %d\n", target.c_str(),
                static_cast<uintmax_t>(fs::file_size(target)), saved.Value()->SavedFurnitures.size(),
                saved.Value()->SavedBoxes.size(), saved.Value()->ExpansionLevel);
    return true;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_seeds <folder>\n");
        return 2;
    }
    const fs::path folder = argv[1];
    fs::create_directories(folder);
    fuzz_support::FuzzStore store("make-seeds");
    const auto grid = [](int pieces, int boxes) {
        return [=](engine::World&, DataManager& manager) {
            GrowStore(manager.Data());
            FillStore(manager.Data(), pieces, boxes);
            return !SaveSystem::SaveData(manager.Data(), engine::Folders::SaveFolder(), DataManager::SaveFileName).Ok();
        };
    };
    bool ok = Make(store, folder / "store-new-game.dat", {});
    // A grid written straight into the file: the second round loads it into the scene and saves what stood.
    ok = Make(store, folder / "store-5-pieces-40-boxes-expanded.dat",
              grid(5, 40)) && ok;
    ok = Make(store, folder / "store-stocked-expanded.dat",
              [](engine::World& world, DataManager& manager) {
                  store_bench::StockedStore::Stock(world);
                  GrowStore(manager.Data());
                  return true;
              }) && ok;
    ok = Make(store, folder / "store-200-pieces-2000-boxes.dat",
              grid(200, 2000)) && ok;
    return ok ? 0 : 1;
}
