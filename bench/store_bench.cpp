// Frame budget of the store: the real store scene, empty as it loads, stocked through the game's own calls
// (StockedStore.h), and stocked and open to twenty shoppers the store manager spawns itself. Headless cases measure the
// CPU of one `World::Step` at the fixed 1/60 s step; windowed ones (run under xvfb-run) measure the renderer's frame
// preparation and the frames per second that reach the screen. Per-frame times are sampled one by one so the median and
// the slowest frames show, not only the mean.
#include "bench/StockedStore.h"
#include "engine/core/Log.h"
#include "engine/input/InputSystem.h"
#include "engine/input/Screen.h"
#include "engine/input/SdlInputSource.h"
#include "engine/render/Renderer.h"
#include "engine/render/Window.h"
#include "game/customers/Customer.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <optional>
#include <vector>

using namespace store_bench;

namespace {

using Clock = std::chrono::steady_clock;

double Milliseconds(Clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

/// Median, 95th percentile and slowest of the samples (milliseconds) as counters.
void ReportSpread(benchmark::State& state, std::vector<double> samples, const char* prefix) {
    if (samples.empty())
        return;
    std::sort(samples.begin(), samples.end());
    auto at = [&](double q) { return samples[static_cast<size_t>(q * static_cast<double>(samples.size() - 1))]; };
    const std::string p(prefix);
    state.counters[p + "_median_ms"] = at(0.5);
    state.counters[p + "_p95_ms"] = at(0.95);
    state.counters[p + "_max_ms"] = samples.back();
}

void ReportStore(benchmark::State& state, const StockedStoreCounts& counts, engine::World& world) {
    state.counters["units"] = counts.shelvingUnits;
    state.counters["shelves"] = counts.shelves;
    state.counters["products"] = counts.products;
    state.counters["loose_boxes"] = counts.looseBoxes;
    state.counters["sleeping_boxes"] = counts.sleepingBoxes;
    state.counters["settle_s"] = counts.settleSeconds;
    state.counters["objects"] = static_cast<double>(world.ObjectCount());
    if (counts.customers > 0) {
        state.counters["customers"] = counts.customers;
        state.counters["crowd_s"] = counts.crowdSeconds;
    }
}

/// One headless frame of the store; `isStocked` adds the units, products and boxes, `customers` opens it to
/// that many shoppers.
void HeadlessStep(benchmark::State& state, bool isStocked, int customers = 0) {
    engine::LogCapture quiet;
    ScratchFolders folders;
    std::optional<CrowdConfig> crowd;
    if (customers > 0)
        crowd.emplace(customers);
    engine::Screen::width = 1280;
    engine::Screen::height = 720;
    engine::World world;
    StockedStore::LoadStore(world);
    StockedStoreCounts counts;
    if (isStocked)
        counts = StockedStore::Stock(world);
    if (customers > 0)
        StockedStore::OpenWithCustomers(world, customers, counts);
    // The shoppers' positions and the till as measuring starts, to show they walk and pay while measured.
    std::vector<std::pair<engine::Ref<Customer>, engine::Vector3>> startPlaces;
    const StoreManager* store = customers > 0 ? StoreManager::Instance() : nullptr;
    if (store)
        for (const auto& customer : store->Customers())
            if (Customer* c = customer.Get())
                startPlaces.emplace_back(customer, c->GetTransform().Position());
    const double startMoney = DataManager::Instance() ? DataManager::Instance()->PlayerMoney().ToDouble() : 0.0;
    std::vector<double> samples;
    samples.reserve(static_cast<size_t>(state.max_iterations));
    for (auto _ : state) {
        auto start = Clock::now();
        world.Step(StockedStore::kDt);
        samples.push_back(Milliseconds(Clock::now() - start));
    }
    double total = 0;
    for (double s : samples)
        total += s;
    // How much faster than real time a business day runs at the fixed step.
    state.counters["x_real_time"] = samples.empty() ? 0.0 : 1000.0 * StockedStore::kDt * samples.size() / total;
    ReportSpread(state, samples, "step");
    ReportStore(state, counts, world);
    if (store) {
        int walked = 0;
        for (const auto& [customer, start] : startPlaces)
            if (Customer* c = customer.Get(); !c || glm::distance(c->GetTransform().Position(), start) > 0.5f)
                ++walked;
        state.counters["customers_end"] = static_cast<double>(store->Customers().size());
        // Left the store (so walked out) or moved more than half a metre while measured.
        state.counters["customers_walked"] = walked;
        state.counters["takings"] = DataManager::Instance()->PlayerMoney().ToDouble() - startMoney;
    }
    state.counters["log_errors"] = static_cast<double>(quiet.Count(engine::LogLevel::Error));
}

void BM_EmptyStoreStep(benchmark::State& state) {
    HeadlessStep(state, false);
}
BENCHMARK(BM_EmptyStoreStep)->Unit(benchmark::kMillisecond)->Iterations(600);

void BM_StockedStoreStep(benchmark::State& state) {
    HeadlessStep(state, true);
}
BENCHMARK(BM_StockedStoreStep)->Unit(benchmark::kMillisecond)->Iterations(600);

/// The stocked store open, with twenty customers walking, shopping and paying at a hired cashier.
void BM_StockedStoreCustomersStep(benchmark::State& state) {
    HeadlessStep(state, true, 20);
}
BENCHMARK(BM_StockedStoreCustomersStep)->Unit(benchmark::kMillisecond)->Iterations(600);

/// Windowed frames at 1280x720 paced by nothing but the machine: the time of a whole frame (step and buffer
/// swap) gives the frames per second; the renderer's preparation (culling, batching) is timed on its own.
void WindowedFrames(benchmark::State& state, bool isStocked) {
    engine::LogCapture quiet;
    ScratchFolders folders;
    auto opened = engine::Window::Open("store bench", 1280, 720);
    if (!opened) {
        state.SkipWithError(("no window: " + opened.Error()).c_str());
        return;
    }
    auto window = std::move(opened).Value();
    window->SetVSync(0);
    window->UpdateScreenSize();
    {
        engine::World world;
        engine::Renderer& renderer = world.System<engine::Renderer>();
        if (const engine::Result<void> ready = renderer.InitializeGpu(); !ready) {
            state.SkipWithError(ready.Error().c_str());
            return;
        }
        world.System<engine::InputSystem>().AddSource(std::make_unique<engine::SdlInputSource>(false));
        StockedStore::LoadStore(world);
        StockedStoreCounts counts;
        if (isStocked)
            counts = StockedStore::Stock(world);
        for (int i = 0; i < 10; ++i) {
            world.Step(StockedStore::kDt);
            window->SwapBuffers();
        }
        std::vector<double> frames, preparation;
        auto last = Clock::now();
        for (auto _ : state) {
            world.Step(StockedStore::kDt);
            window->SwapBuffers();
            auto now = Clock::now();
            frames.push_back(Milliseconds(now - last));
            last = now;
            state.PauseTiming();
            auto start = Clock::now();
            benchmark::DoNotOptimize(renderer.PrepareFrame());
            preparation.push_back(Milliseconds(Clock::now() - start));
            last += Clock::now() - start;
            state.ResumeTiming();
        }
        double total = 0;
        for (double f : frames)
            total += f;
        state.counters["fps"] = frames.empty() ? 0.0 : 1000.0 * frames.size() / total;
        ReportSpread(state, frames, "frame");
        ReportSpread(state, preparation, "prepare");
        const engine::RenderStats& stats = renderer.LastFrameStats();
        state.counters["draw_calls"] = stats.drawCalls;
        state.counters["renderers"] = stats.renderers;
        state.counters["culled"] = stats.culled;
        state.counters["occluded"] = stats.occluded;
        state.counters["coarse"] = stats.coarse;
        state.counters["triangles"] = static_cast<double>(stats.triangles);
        ReportStore(state, counts, world);
    }
}

void BM_EmptyStoreWindowed(benchmark::State& state) {
    WindowedFrames(state, false);
}
BENCHMARK(BM_EmptyStoreWindowed)->Unit(benchmark::kMillisecond)->Iterations(300)->UseRealTime();

void BM_StockedStoreWindowed(benchmark::State& state) {
    WindowedFrames(state, true);
}
BENCHMARK(BM_StockedStoreWindowed)->Unit(benchmark::kMillisecond)->Iterations(200)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
