// Saving and loading a large store: 200 shelving units with 5 filled shelves each and 2,000 loose boxes.
// Reports the time of the in-memory conversion both ways and of a whole save and load through the save
// folder (temporary file, flush, rename), with the file size as a counter.
#include "game/core/GameDataSerializer.h"
#include "game/core/SaveSystem.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>

using namespace Quillmarsh::Aislewise;

namespace {

GameData LargeStore() {
    GameData data;
    data.Initialize("Benchmark Mart", 1000, 8, 0);
    data.PlayerMoney = *engine::Decimal::Parse("123456.78");
    for (int i = 0; i < 200; ++i) {
        FurnitureData unit;
        unit.FurnitureID = 1 + i % 6;
        unit.Name = "Shelving Unit " + std::to_string(i % 6);
        unit.Location =
            Location(engine::Vector3(0.5f * static_cast<float>(i % 20), 0.0f, 1.5f * static_cast<float>(i / 20)));
        unit.Orientation = Orientation(engine::Quaternion(0.70710677f, 0.0f, 0.70710677f, 0.0f));
        unit.SavedShelves.emplace();
        for (int s = 0; s < 5; ++s) {
            unit.SavedShelves->push_back({1 + (i + s) % 40, 4 + s});
        }
        data.SavedFurnitures.push_back(std::move(unit));
    }
    for (int i = 0; i < 2000; ++i) {
        BoxData box;
        box.Name = i % 2 == 0 ? "Small Box" : "Big Box";
        box.Location = Location(engine::Vector3(0.01f * static_cast<float>(i), 0.25f, -3.0f));
        box.Orientation = Orientation(engine::QuaternionIdentity);
        box.ProductID = 1 + i % 40;
        box.Quantity = i % 24;
        box.IsOpen = i % 3 == 0;
        data.SavedBoxes.push_back(std::move(box));
    }
    for (int id = 1; id <= 40; ++id) {
        data.LicensedProducts.insert(id);
        data.CustomPrices.push_back({id, 100 + id});
    }
    return data;
}

const GameData& Store() {
    static const GameData store = LargeStore();
    return store;
}

std::string Folder() {
    static const std::string folder = [] {
        char pattern[] = "/tmp/aislewise-save-bench-XXXXXX";
        return std::string(mkdtemp(pattern));
    }();
    return folder;
}

void BM_SerializeLargeStore(benchmark::State& state) {
    size_t size = 0;
    for (auto _ : state) {
        std::vector<uint8_t> bytes = GameDataSerializer::ToBytes(Store());
        size = bytes.size();
        benchmark::DoNotOptimize(bytes.data());
    }
    state.counters["file_bytes"] = static_cast<double>(size);
}
BENCHMARK(BM_SerializeLargeStore)->Unit(benchmark::kMillisecond);

void BM_DeserializeLargeStore(benchmark::State& state) {
    const std::vector<uint8_t> bytes = GameDataSerializer::ToBytes(Store());
    for (auto _ : state) {
        GameDataSerializer::ReadResult read = GameDataSerializer::FromBytes(bytes);
        if (!read.Ok()) {
            state.SkipWithError(read.Error.c_str());
            return;
        }
        benchmark::DoNotOptimize(read.Data.SavedBoxes.data());
    }
    state.counters["file_bytes"] = static_cast<double>(bytes.size());
}
BENCHMARK(BM_DeserializeLargeStore)->Unit(benchmark::kMillisecond);

void BM_SaveLargeStoreToDisk(benchmark::State& state) {
    for (auto _ : state) {
        SaveSystem::SaveResult saved = SaveSystem::SaveData(Store(), Folder(), "GameData");
        if (!saved.Ok()) {
            state.SkipWithError(saved.Error.c_str());
            return;
        }
    }
    state.counters["file_bytes"] =
        static_cast<double>(std::filesystem::file_size(SaveSystem::PathOf(Folder(), "GameData")));
}
BENCHMARK(BM_SaveLargeStoreToDisk)->Unit(benchmark::kMillisecond);

void BM_LoadLargeStoreFromDisk(benchmark::State& state) {
    if (!SaveSystem::SaveData(Store(), Folder(), "GameData").Ok()) {
        state.SkipWithError("the store could not be saved first");
        return;
    }
    for (auto _ : state) {
        SaveSystem::LoadResult loaded = SaveSystem::LoadData(Folder(), "GameData");
        if (loaded.Status != SaveSystem::LoadStatus::Loaded) {
            state.SkipWithError(loaded.Error.c_str());
            return;
        }
        benchmark::DoNotOptimize(loaded.Data.SavedBoxes.data());
    }
    state.counters["file_bytes"] =
        static_cast<double>(std::filesystem::file_size(SaveSystem::PathOf(Folder(), "GameData")));
}
BENCHMARK(BM_LoadLargeStoreFromDisk)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::filesystem::remove_all(Folder());
    return 0;
}
