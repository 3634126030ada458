// Saves far larger than a real store, loaded into the real store scene headless: how long the load takes (from the
// scene load to the first frame after the store has loaded) and what a frame costs afterwards. Cases: 20,000 small
// boxes on a grid two high over the whole site, 20,000 stacked ten to a spot, and 3,000 furniture pieces on those
// same spots, overlapping each other, with nothing on them; then the same at what a save may hold.
#include "bench/StockedStore.h"
#include "engine/core/Log.h"
#include "engine/input/Screen.h"
#include "engine/platform/Folders.h"
#include "game/save/SaveSystem.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

using namespace store_bench;

namespace {

using Clock = std::chrono::steady_clock;

double Milliseconds(Clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

constexpr float kMinX = -29.5f, kMaxX = 25.5f, kMinZ = -18.5f, kMaxZ = 11.0f;

BoxData SmallBox(engine::Vector3 at) {
    BoxData box;
    box.Name = "Box_Small";
    box.Location = Location(at);
    box.Orientation = Orientation(engine::QuaternionIdentity);
    return box;
}

/// `count` spots `pitch` apart filling the site row by row.
std::vector<engine::Vector3> Spots(int count, float pitch) {
    std::vector<engine::Vector3> spots;
    for (float z = kMinZ; z <= kMaxZ && static_cast<int>(spots.size()) < count; z += pitch)
        for (float x = kMinX; x <= kMaxX && static_cast<int>(spots.size()) < count; x += pitch)
            spots.push_back({x, 0.0f, z});
    return spots;
}

enum class Case { Grid, Stacks, Furniture };

/// `scale` 1 is the sizes of the cases above; 0.5 and 1/3 bring them to what a save may hold.
GameData LargeSave(Case which, int32_t furnitureId, double scale) {
    GameData data;
    data.Initialize("Large Mart", 1000, 8, 0);
    const float boxHeight = 0.205f;
    if (which == Case::Grid) {
        for (int layer = 0; layer < 2; ++layer)
            for (engine::Vector3 spot : Spots(static_cast<int>(10000 * scale), 0.4f))
                data.SavedBoxes.push_back(SmallBox(spot + engine::Vector3(0, boxHeight * static_cast<float>(layer), 0)));
    } else if (which == Case::Stacks) {
        for (engine::Vector3 spot : Spots(static_cast<int>(2000 * scale), 0.8f))
            for (int level = 0; level < 10; ++level)
                data.SavedBoxes.push_back(SmallBox(spot + engine::Vector3(0, boxHeight * static_cast<float>(level), 0)));
    } else {
        const std::vector<engine::Vector3> spots = Spots(2000, 0.8f);
        for (int i = 0; i < static_cast<int>(3000 * scale); ++i) {
            FurnitureData piece;
            piece.FurnitureID = furnitureId;
            piece.Name = "Piece";
            piece.Location = Location(spots[static_cast<size_t>(i) % spots.size()]);
            piece.Orientation = Orientation(engine::QuaternionIdentity);
            data.SavedFurnitures.push_back(std::move(piece));
        }
    }
    return data;
}

int32_t SmallUnitId() {
    engine::World world;
    StockedStore::LoadStore(world);
    const engine::GameObject* prototype = world.Prototype("ShelvingUnit_Small");
    const Furniture* piece = prototype ? prototype->GetComponent<Furniture>() : nullptr;
    return piece ? piece->FurnitureID() : 1;
}

void LargeSaveStep(benchmark::State& state, Case which, double scale = 1.0) {
    engine::LogCapture quiet;
    ScratchFolders folders;
    engine::Screen::width = 1280;
    engine::Screen::height = 720;
    const GameData data = LargeSave(which, which == Case::Furniture ? SmallUnitId() : 0, scale);
    SaveSystem::SaveData(data, engine::Folders::SaveFolder(), DataManager::SaveFileName);

    engine::World world;
    const auto start = Clock::now();
    StockedStore::LoadStore(world);
    state.counters["load_ms"] = Milliseconds(Clock::now() - start);
    const DataManager* manager = DataManager::Instance();
    state.counters["refused"] = manager && !manager->LoadError().empty() ? 1 : 0;
    int sleeping = 0, loose = 0;
    for (Box* box : world.FindObjectsOfType<Box>()) {
        ++loose;
        if (auto* body = box->GetComponent<engine::Rigidbody>(); body && body->IsSleeping())
            ++sleeping;
    }
    state.counters["boxes"] = loose;
    state.counters["sleeping_boxes"] = sleeping;
    state.counters["pieces"] = static_cast<double>(world.FindObjectsOfType<Furniture>().size());

    double total = 0;
    for (auto _ : state) {
        const auto frame = Clock::now();
        world.Step(StockedStore::kDt);
        total += Milliseconds(Clock::now() - frame);
    }
    state.counters["step_mean_ms"] = total / static_cast<double>(state.iterations());
    state.counters["log_errors"] = static_cast<double>(quiet.Count(engine::LogLevel::Error));
}

void BM_GridOf20000Boxes(benchmark::State& state) {
    LargeSaveStep(state, Case::Grid);
}
BENCHMARK(BM_GridOf20000Boxes)->Unit(benchmark::kMillisecond)->Iterations(60);

void BM_20000BoxesStackedTenHigh(benchmark::State& state) {
    LargeSaveStep(state, Case::Stacks);
}
BENCHMARK(BM_20000BoxesStackedTenHigh)->Unit(benchmark::kMillisecond)->Iterations(60);

void BM_3000OverlappingPieces(benchmark::State& state) {
    LargeSaveStep(state, Case::Furniture);
}
BENCHMARK(BM_3000OverlappingPieces)->Unit(benchmark::kMillisecond)->Iterations(60);

// At what a save may hold: 10,000 boxes and 1,000 pieces.
void BM_GridOf10000Boxes(benchmark::State& state) {
    LargeSaveStep(state, Case::Grid, 0.5);
}
BENCHMARK(BM_GridOf10000Boxes)->Unit(benchmark::kMillisecond)->Iterations(60);

void BM_10000BoxesStackedTenHigh(benchmark::State& state) {
    LargeSaveStep(state, Case::Stacks, 0.5);
}
BENCHMARK(BM_10000BoxesStackedTenHigh)->Unit(benchmark::kMillisecond)->Iterations(60);

void BM_1000OverlappingPieces(benchmark::State& state) {
    LargeSaveStep(state, Case::Furniture, 1.0 / 3.0);
}
BENCHMARK(BM_1000OverlappingPieces)->Unit(benchmark::kMillisecond)->Iterations(60);

} // namespace

BENCHMARK_MAIN();
