// The long soak: the player bot plays `--days N` business days of the real store (seed from `--seed S`, else from
// AISLEWISE_SEED, else the bot's own) and prints one line per day: customers served, money at the day's end,
// frame CPU (mean and p99 of the headless step), products on shelves, the save's size, our save and load time
// and Mono's formatter loading and saving the same file, and the process's memory now and at its peak. It stops with status 1
// at the first broken invariant and ends with the state hash. The store takes 11 customers at once before its
// expansions (20 with all of them) who come every one to two seconds, so that a month of play fills it.
//
// Mono and the formatter program are found as bench/save_bench finds them (AISLEWISE_MONO, AISLEWISE_INTEROP_EXE).
#include "bench/StockedStore.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "bench/MonoFormatter.h"
#include "game/save/GameDataSerializer.h"
#include "tests/game_save/ChildProcess.h"
#include "tests/soak/SoakBot.h"

#include <fmt/format.h>

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <numeric>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

/// Milliseconds per round of loading and of saving the day's save: the median round, which the stalls of a busy
/// machine move far less than the mean. Both sides are timed alike: the same bytes, in memory, after the same
/// warm-up, each round timed on its own.
struct MonoTimes {
    double loadMs = 0.0;
    double saveMs = 0.0;
};

constexpr int WarmUpRounds = 10;
/// Enough rounds that a few preempted ones cannot move the median, and few enough for Mono to take a second a day.
constexpr int TimedRounds = 301;

double MedianMs(std::vector<double> rounds) {
    std::sort(rounds.begin(), rounds.end());
    const size_t middle = rounds.size() / 2;
    return rounds.size() % 2 == 1 ? rounds[middle] : (rounds[middle - 1] + rounds[middle]) / 2.0;
}

/// Mono's formatter on a copy of the day's save; none when Mono or the program is missing or fails.
std::optional<MonoTimes> MonoOn(const fs::path& save, int rounds) {
    const std::string mono = mono_formatter::Mono();
    const std::string program = mono_formatter::InteropProgram();
    if (access(mono.c_str(), X_OK) != 0 || access(program.c_str(), R_OK) != 0 || !fs::exists(save))
        return std::nullopt;
    const fs::path copy = fs::temp_directory_path() / fmt::format("aislewise-soak-mono-{}.dat", ::getpid());
    const fs::path log = fs::temp_directory_path() / fmt::format("aislewise-soak-mono-{}.txt", ::getpid());
    fs::copy_file(save, copy, fs::copy_options::overwrite_existing);
    const save_cases::ChildRun run = save_cases::RunChild({mono, program, "bench", std::to_string(rounds), copy}, log);
    std::error_code ignored;
    fs::remove(copy, ignored);
    fs::remove(log, ignored);
    if (run.ExitCode != 0)
        return std::nullopt;
    MonoTimes times;
    std::istringstream lines(run.Output);
    std::string key;
    double value;
    while (lines >> key >> value) {
        if (key == "load_median_ms")
            times.loadMs = value;
        else if (key == "save_median_ms")
            times.saveMs = value;
    }
    if (!(times.loadMs > 0.0))
        return std::nullopt;
    return times;
}

/// Our writer and reader on the day's save, timed as Mono's formatter is.
std::optional<MonoTimes> OursOn(const fs::path& save, int rounds) {
    using Quillmarsh::Aislewise::GameDataSerializer;
    using Clock = std::chrono::steady_clock;
    std::ifstream file(save, std::ios::binary);
    const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    GameDataSerializer::ReadResult read = GameDataSerializer::FromBytes(bytes);
    if (!read.Ok())
        return std::nullopt;
    for (int i = 0; i < WarmUpRounds; ++i) {
        GameDataSerializer::FromBytes(bytes);
        GameDataSerializer::ToBytes(read.Value());
    }
    std::vector<double> loads, saves;
    size_t sink = 0;
    for (int i = 0; i < rounds; ++i) {
        const Clock::time_point begin = Clock::now();
        const GameDataSerializer::ReadResult again = GameDataSerializer::FromBytes(bytes);
        loads.push_back(std::chrono::duration<double, std::milli>(Clock::now() - begin).count());
        sink += again.Value().SavedFurnitures.size();
    }
    for (int i = 0; i < rounds; ++i) {
        const Clock::time_point begin = Clock::now();
        const std::vector<uint8_t> written = GameDataSerializer::ToBytes(read.Value());
        saves.push_back(std::chrono::duration<double, std::milli>(Clock::now() - begin).count());
        sink += written.size();
    }
    if (sink == 0)
        return std::nullopt;
    return MonoTimes{MedianMs(std::move(loads)), MedianMs(std::move(saves))};
}

/// What the headless sound backend has written down so far: it keeps every voice event of the run.
size_t RecordedSoundEvents() {
    const engine::RecordingAudioBackend* recording = engine::World::Current().System<engine::AudioSystem>().Recording();
    return recording ? recording->Events().size() : 0;
}

/// The resident set now, from the kernel's page counts.
long ResidentMemoryKb() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

long PeakMemoryKb() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

int Usage(const char* self) {
    std::fprintf(stderr, "usage: %s --days N [--seed S]\n", self);
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    int days = 30;
    uint32_t seed = engine::Random::SeedFromEnvironment(soak::SoakBot::FallbackSeed);
    for (int i = 1; i < argc; ++i) {
        const std::string option = argv[i];
        if (i + 1 >= argc)
            return Usage(argv[0]);
        const std::string value = argv[++i];
        char* end = nullptr;
        const unsigned long number = std::strtoul(value.c_str(), &end, 10);
        if (end == value.c_str() || *end != '\0' || number > 0xFFFFFFFFul)
            return Usage(argv[0]);
        if (option == "--days" && number > 0 && number <= 10000)
            days = static_cast<int>(number);
        else if (option == "--seed")
            seed = static_cast<uint32_t>(number);
        else
            return Usage(argv[0]);
    }

    store_bench::CrowdConfig crowd(11, 40000);
    soak::SoakBot bot(seed, soak::SoakBot::MorningClockSpeed);
    bot.SetTimingFrames(true);
    const fs::path save = bot.SaveFile();
    uint64_t hash = 0;
    for (int day = 1; day <= days; ++day) {
        soak::DayReport report = bot.PlayDay();
        std::vector<double>& frames = report.frameMicros;
        const double mean =
            frames.empty() ? 0.0 : std::accumulate(frames.begin(), frames.end(), 0.0) / static_cast<double>(frames.size());
        std::sort(frames.begin(), frames.end());
        const double p99 = frames.empty() ? 0.0 : frames[std::min(frames.size() - 1, frames.size() * 99 / 100)];
        const std::optional<MonoTimes> ours = OursOn(save, TimedRounds), mono = MonoOn(save, TimedRounds);
        std::string saveText = "save=unreadable";
        if (ours && mono)
            saveText = fmt::format("save_ms={:.4f} load_ms={:.4f} mono_save_ms={:.4f} mono_load_ms={:.4f} load_x={:.1f}",
                                   ours->saveMs, ours->loadMs, mono->saveMs, mono->loadMs, mono->loadMs / ours->loadMs);
        else if (ours)
            saveText = fmt::format("save_ms={:.4f} load_ms={:.4f} mono=missing", ours->saveMs, ours->loadMs);
        std::printf("day %d: served=%d money=%s cash=%d card=%d cashier=%d thrown=%d cpu_mean_ms=%.3f cpu_p99_ms=%.3f shelves=%lld customers_max=%d "
                    "level=%d expansions=%d save_bytes=%zu %s sound_events=%zu rss_kb=%ld peak_kb=%ld\n",
                    report.day, report.served, report.money.ToString().c_str(), report.payments.cash,
                    report.payments.card, report.payments.byCashier, report.boxesThrownAway, mean / 1000.0, p99 / 1000.0,
                    static_cast<long long>(report.onShelves), report.customersAtOnce, report.level, report.expansionLevel,
                    report.saveBytes, saveText.c_str(), RecordedSoundEvents(), ResidentMemoryKb(), PeakMemoryKb());
        std::fflush(stdout);
        hash = report.stateHash;
        if (!report.failures.empty()) {
            for (const std::string& failure : report.failures)
                std::printf("%s\n", failure.c_str());
            std::printf("state hash: %016llx\n", static_cast<unsigned long long>(hash));
            return 1;
        }
    }
    std::printf("state hash: %016llx\n", static_cast<unsigned long long>(hash));
    return 0;
}
