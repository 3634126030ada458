// Saving and loading a large store: 200 shelving units with 5 filled shelves each and 2,000 loose boxes.
// Reports the in-memory conversion both ways, a whole save and load through the save folder (temporary file,
// flush, rename), and the runtime's own binary formatter under Mono on the same graph in the same run, with the
// ratio of the two printed at the end.
//
// Mono and the formatter program come from AISLEWISE_MONO and AISLEWISE_INTEROP_EXE, or else from /usr/bin/mono
// and the program tests/interop compiles into the build tree next to this benchmark's folder.
#include "bench/MonoFormatter.h"
#include "engine/base/Result.h"
#include "game/save/GameDataSerializer.h"
#include "game/save/SaveSystem.h"
#include "tests/game_save/ChildProcess.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

using namespace Quillmarsh::Aislewise;
namespace fs = std::filesystem;

namespace {

// Every value follows from the loop indices, with no randomness, so each run converts the same
// graph and the timings and file sizes can be compared.
GameData LargeStore() {
    GameData data;
    data.Initialize("Benchmark Mart", 1000, 8, 0);
    data.PlayerMoney = *engine::Decimal::Parse("123456.78");
    for (int i = 0; i < 200; ++i) {
        FurnitureData unit;
        // Six ids in turn, each one above the number in the name: unit 7 gets id 2 and "Shelving
        // Unit 1".
        unit.FurnitureID = 1 + i % 6;
        unit.Name = "Shelving Unit " + std::to_string(i % 6);
        unit.Location =
            Location(engine::Vector3(0.5f * static_cast<float>(i % 20), 0.0f, 1.5f * static_cast<float>(i / 20)));
        unit.Orientation = Orientation(engine::Quaternion(0.70710677f, 0.0f, 0.70710677f, 0.0f));
        // The list has to be created before `push_back` can reach it through `->`.
        unit.SavedShelves.emplace();
        for (int s = 0; s < 5; ++s) {
            // The first value wraps within 1 to 40, the ids licensed below: unit 39, shelf 1 gives
            // 1 again. The second runs from 4 to 8.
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
        // Runs from 0 to 23, so every 24th box is empty: box 48 holds product 9 with quantity 0.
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

// Built on the first call and handed out by const reference afterwards, so our own conversions and
// Mono's input start from the same data.
const GameData& Store() {
    static const GameData store = LargeStore();
    return store;
}

// The folder is made on the first call and its path kept, so saves, loads and Mono's files share
// it until `main` deletes it. `mkdtemp` writes the final name over the X's, hence the writable
// array rather than a pointer to a literal.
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
        // The vector lives for one iteration, so allocating and freeing it are part of the
        // measured time.
        std::vector<uint8_t> bytes = GameDataSerializer::ToBytes(Store());
        size = bytes.size();
        benchmark::DoNotOptimize(bytes.data());
    }
    state.counters["file_bytes"] = static_cast<double>(size);
}
BENCHMARK(BM_SerializeLargeStore)->Unit(benchmark::kMillisecond);

void BM_DeserializeLargeStore(benchmark::State& state) {
    // Converted before the loop, so only reading is timed.
    const std::vector<uint8_t> bytes = GameDataSerializer::ToBytes(Store());
    for (auto _ : state) {
        GameDataSerializer::ReadResult read = GameDataSerializer::FromBytes(bytes);
        if (!read.Ok()) {
            state.SkipWithError(read.Error().c_str());
            return;
        }
        benchmark::DoNotOptimize(read.Value().SavedBoxes.data());
    }
    state.counters["file_bytes"] = static_cast<double>(bytes.size());
}
BENCHMARK(BM_DeserializeLargeStore)->Unit(benchmark::kMillisecond);

void BM_SaveLargeStoreToDisk(benchmark::State& state) {
    for (auto _ : state) {
        // The name stays the same, so from the second iteration on each save replaces an existing
        // file.
        SaveSystem::SaveResult saved = SaveSystem::SaveData(Store(), Folder(), "GameData");
        if (!saved.Ok()) {
            state.SkipWithError(saved.Error().c_str());
            return;
        }
    }
    state.counters["file_bytes"] =
        static_cast<double>(std::filesystem::file_size(SaveSystem::PathOf(Folder(), "GameData")));
}
BENCHMARK(BM_SaveLargeStoreToDisk)->Unit(benchmark::kMillisecond);

void BM_LoadLargeStoreFromDisk(benchmark::State& state) {
    // Saves its own file first, so this benchmark also works when a filter leaves the saving one
    // out.
    if (!SaveSystem::SaveData(Store(), Folder(), "GameData").Ok()) {
        state.SkipWithError("the store could not be saved first");
        return;
    }
    for (auto _ : state) {
        SaveSystem::LoadResult loaded = SaveSystem::LoadData(Folder(), "GameData");
        if (!loaded.Value()) {
            state.SkipWithError(loaded.Error().c_str());
            return;
        }
        benchmark::DoNotOptimize(loaded.Value()->SavedBoxes.data());
    }
    state.counters["file_bytes"] =
        static_cast<double>(std::filesystem::file_size(SaveSystem::PathOf(Folder(), "GameData")));
}
BENCHMARK(BM_LoadLargeStoreFromDisk)->Unit(benchmark::kMillisecond);

// --- The runtime's formatter under Mono, on the bytes our writer made for the same store ---

struct MonoFigures {
    // Zero stands for a figure not yet read; `RunMono` refuses a result that still holds one.
    double LoadMs = 0.0;
    double SaveMs = 0.0;
};

// Runs the formatter program once, without a shell, and reads its "load_ms" and "save_ms" lines.
engine::Result<MonoFigures> RunMono(int rounds) {
    MonoFigures figures;
    const std::string mono = mono_formatter::Mono();
    const std::string program = mono_formatter::InteropProgram();
    // The program needs only to be readable, since it is passed to Mono as an argument and not
    // executed itself.
    if (access(mono.c_str(), X_OK) != 0 || access(program.c_str(), R_OK) != 0) {
        return engine::Failure("Mono (" + mono + ") or the formatter program (" + program +
                               ") is missing: run scripts/setup.sh and build tests/interop");
    }
    const fs::path file = fs::path(Folder()) / "mono-input.dat";
    const fs::path log = fs::path(Folder()) / "mono-output.txt";
    const std::vector<uint8_t> bytes = GameDataSerializer::ToBytes(Store());
    // The stream is a temporary: it is flushed and closed at the end of this statement, before the
    // child process opens the file. A named stream would have to be closed first.
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    const save_cases::ChildRun run =
        save_cases::RunChild({mono, program, "bench", std::to_string(rounds), file.string()}, log);
    if (run.ExitCode != 0) {
        return engine::Failure("the formatter program failed: " + run.Output);
    }
    std::istringstream lines(run.Output);
    std::string key;
    double value;
    // Reads pairs such as "load_ms 12.5", passes over other keys and stops at the first pair whose
    // second word is not a number.
    while (lines >> key >> value) {
        if (key == "load_ms")
            figures.LoadMs = value;
        else if (key == "save_ms")
            figures.SaveMs = value;
    }
    // Written as a negated comparison so that NaN is refused along with zero and negative figures.
    if (!(figures.LoadMs > 0.0) || !(figures.SaveMs > 0.0))
        return engine::Failure("the formatter program printed no figures: " + run.Output);
    return figures;
}

// The child process runs once, for 100 rounds. Both benchmarks below take their figure from that
// run, and a failure is kept too, so it is not tried again.
const engine::Result<MonoFigures>& Mono() {
    static const engine::Result<MonoFigures> figures = RunMono(100);
    return figures;
}

// Mono's figure per round, reported as the time of one iteration.
void BM_MonoFormatter(benchmark::State& state, double MonoFigures::*figure) {
    if (!Mono()) {
        state.SkipWithError(Mono().Error().c_str());
        return;
    }
    for (auto _ : state)
        state.SetIterationTime(Mono().Value().*figure / 1000.0);
}
// The figure is already an average, so one iteration is enough. Manual time and the fixed count
// add "/iterations:1/manual_time" to the name, which `main` must repeat exactly.
BENCHMARK_CAPTURE(BM_MonoFormatter, DeserializeLargeStore, &MonoFigures::LoadMs)
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_MonoFormatter, SerializeLargeStore, &MonoFigures::SaveMs)
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

/// The console output as usual, keeping each benchmark's time per iteration for the closing comparison.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    // Failed or skipped runs are not stored, which later suppresses their ratio. Times are
    // converted from the run's unit: 2,000,000 ns * 1e3 / 1e9 = 2 ms. The base call still prints
    // the table.
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs)
            if (!run.error_occurred && run.iterations > 0)
                milliseconds[run.benchmark_name()] = run.GetAdjustedRealTime() *
                                                     benchmark::GetTimeUnitMultiplier(benchmark::kMillisecond) /
                                                     benchmark::GetTimeUnitMultiplier(run.time_unit);
        ConsoleReporter::ReportRuns(runs);
    }

    // Prints nothing when either name is absent, as after a filter or without Mono, or when our
    // time is not above zero, which would spoil the division. Ours at 2 ms against 9 ms prints
    // 4.5x.
    void PrintRatio(const char* what, const std::string& ours, const std::string& theirs) {
        auto a = milliseconds.find(ours), b = milliseconds.find(theirs);
        if (a == milliseconds.end() || b == milliseconds.end() || !(a->second > 0.0))
            return;
        GetOutputStream() << fmt::format("{}: ours {:.3f} ms, Mono's formatter {:.3f} ms: {:.1f}x faster\n", what,
                                         a->second, b->second, b->second / a->second);
    }

private:
    // Keyed by the full benchmark name, suffixes included; a later run of the same name replaces
    // the earlier time.
    std::map<std::string, double> milliseconds;
};

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // The ratios need the times gathered by the run above, so they can only be printed after it.
    reporter.PrintRatio("load", "BM_DeserializeLargeStore",
                        "BM_MonoFormatter/DeserializeLargeStore/iterations:1/manual_time");
    reporter.PrintRatio("save", "BM_SerializeLargeStore",
                        "BM_MonoFormatter/SerializeLargeStore/iterations:1/manual_time");
    benchmark::Shutdown();
    // Comes last because the disk benchmarks and the Mono run keep their files there.
    std::filesystem::remove_all(Folder());
    return 0;
}
