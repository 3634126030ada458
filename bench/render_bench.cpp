// Frame cost of a stocked store: 3,000 product-sized meshes on shelves and 30 ceiling lamps whose
// lights are off (daytime), drawn through the main camera. The headless case measures the CPU side
// of a frame (world step, culling, batching); the windowed case adds GL submission and, on Mesa's
// software driver, the rasterisation too. Run the windowed one under xvfb-run.
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Screen.h"
#include "engine/math/Matrix.h"
#include "engine/math/Rotation.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Meshes.h"
#include "engine/render/Renderer.h"
#include "engine/render/Window.h"

#include <benchmark/benchmark.h>
#include <cstdlib>

using namespace engine;

namespace {
// At 40 products a shelf and 5 shelves a unit, 3,000 fill exactly 15 units, so the scene has 75
// shelves. With the 30 lamps that makes 3,105 mesh renderers.
constexpr int productCount = 3000;
constexpr int lampCount = 30;

// Takes no world, so a `World` must exist before the call. Meshes and materials are made once here
// and shared by the renderers that use them.
void BuildStore() {
    auto can = Meshes::Cylinder(0.035f, 0.12f, 12);
    auto carton = Meshes::Box({0.09f, 0.2f, 0.06f});
    // Combined into one mesh, a bottle still needs only one renderer, though its neck has its own
    // red.
    auto bottle = Meshes::Combine(
        {{Meshes::Cylinder(0.04f, 0.2f, 12), TRS({0, 0.1f, 0}, QuaternionIdentity, {1, 1, 1})},
         {Meshes::Cylinder(0.015f, 0.06f, 8), TRS({0, 0.23f, 0}, QuaternionIdentity, {1, 1, 1}), Color::red}});
    auto jar = Meshes::RoundedBox({0.08f, 0.1f, 0.08f}, 0.015f, 2);
    const std::shared_ptr<Mesh> products[] = {can, carton, bottle, jar};
    auto shelfMesh = Meshes::Box({2.0f, 0.03f, 0.5f});
    auto paint = std::make_shared<Material>("Shelf", Color{0.8f, 0.8f, 0.82f, 1});

    GameObject* cam = GameObject::Create("Main Camera");
    cam->GetTransform().SetPositionAndRotation({0, 1.6f, -4}, Euler(8, 0, 0));
    cam->AddComponent<Camera>();
    GameObject* sun = GameObject::Create("Sun");
    sun->GetTransform().SetRotation(Euler(50, -90, 0));
    // The only active light in the scene, as the lamps' own are switched off below.
    sun->AddComponent<Light>()->type = LightType::Directional;

    // Shelving units in rows; each shelf holds one product kind, 20 across and 2 deep.
    int placed = 0;
    // Has no limit on units: it ends when `placed` reaches `productCount`, and the inner loops
    // test the same count so that a last shelf may stay part full. Unit 8 stands at column 2, row
    // 1: x = -1.1, z = 2.5.
    for (int unit = 0; placed < productCount; ++unit) {
        float x = static_cast<float>(unit % 6) * 2.2f - 5.5f;
        float z = static_cast<float>(unit / 6) * 2.5f;
        for (int level = 0; level < 5 && placed < productCount; ++level) {
            float y = 0.2f + level * 0.4f;
            GameObject* shelf = GameObject::Create("Shelf");
            shelf->GetTransform().SetPosition({x, y, z});
            auto* r = shelf->AddComponent<MeshRenderer>();
            r->SetMesh(shelfMesh);
            r->SetSharedMaterial(paint);
            // Shifts the kind by one per level and per unit, so adjacent shelves differ: unit 1,
            // level 2 gives index 3, the jar.
            const auto& mesh = products[(unit + level) % 4];
            for (int slot = 0; slot < 40 && placed < productCount; ++slot, ++placed) {
                GameObject* item = GameObject::Create("Product", &shelf->GetTransform());
                // Local to the shelf: slot 25 is column 5 of the second row, at x = -0.425, z = 0.
                // The height is half the shelf's 0.03 thickness.
                item->GetTransform().SetLocalPosition({(slot % 20) * 0.095f - 0.9f, 0.015f, (slot / 20) * 0.1f - 0.1f});
                auto* pr = item->AddComponent<MeshRenderer>();
                pr->SetMesh(mesh);
                // Seven reds by five blues give 35 colours over the four shared meshes.
                pr->SetColor({0.3f + 0.1f * (slot % 7), 0.5f, 0.2f + 0.1f * (level % 5), 1});
            }
        }
    }
    auto lampMesh = Meshes::Box({0.6f, 0.05f, 0.6f});
    auto glow = std::make_shared<Material>("Lamp Glow", Color::white);
    glow->emissionColor = {1, 0.95f, 0.8f, 1};
    glow->EnableKeyword("_EMISSION");
    for (int i = 0; i < lampCount; ++i) {
        GameObject* lamp = GameObject::Create("Lamp");
        lamp->GetTransform().SetPosition({(i % 6) * 2.2f - 5.5f, 3.2f, (i / 6) * 2.5f});
        auto* r = lamp->AddComponent<MeshRenderer>();
        r->SetMesh(lampMesh);
        r->SetSharedMaterial(glow);
        GameObject* bulb = GameObject::Create("Lamp Light", &lamp->GetTransform());
        bulb->AddComponent<Light>()->range = 6;
        // Only the child is switched off, so the lamp's box remains a renderer to cull and draw.
        bulb->SetActive(false); // daytime: the emitters' lights are off
    }
}

void HeadlessFrame(benchmark::State& state) {
    // No window is opened here to give a size, so it is set by hand to match the windowed case.
    Screen::width = 1280;
    Screen::height = 720;
    World world;
    BuildStore();
    Renderer& renderer = world.System<Renderer>();
    // One step outside the loop keeps first-frame work out of the timing.
    world.Step(1.0f / 60.0f);
    // Declared outside the loop because the counters show the last frame's figures, not an
    // average.
    RenderStats stats;
    for (auto _ : state) {
        world.Step(1.0f / 60.0f);
        stats = renderer.PrepareFrame();
        benchmark::DoNotOptimize(stats);
    }
    state.counters["draw_calls"] = stats.drawCalls;
    state.counters["renderers"] = stats.renderers;
    state.counters["culled"] = stats.culled;
}
BENCHMARK(HeadlessFrame)->Unit(benchmark::kMillisecond);

void WindowedFrame(benchmark::State& state) {
    auto opened = Window::Open("render bench", 1280, 720);
    if (!opened) {
        state.SkipWithError(("no window: " + opened.Error()).c_str());
        return;
    }
    auto window = std::move(opened).Value();
    // With vertical sync on, the swap would wait for the display and the benchmark would time its
    // refresh.
    window->SetVSync(0);
    {
        // The inner block destroys the world, and the renderer with it, while the window still
        // exists.
        World world;
        BuildStore();
        Renderer& renderer = world.System<Renderer>();
        if (const engine::Result<void> ready = renderer.InitializeGpu(); !ready) {
            state.SkipWithError(ready.Error().c_str());
            return;
        }
        world.Step(1.0f / 60.0f);
        window->SwapBuffers();
        for (auto _ : state) {
            world.Step(1.0f / 60.0f);
            window->SwapBuffers();
        }
        state.counters["draw_calls"] = renderer.LastFrameStats().drawCalls;
        state.counters["renderers"] = renderer.LastFrameStats().renderers;
    }
}
// Wall time counts the driver's worker threads and waits in the swap, which the main thread's CPU
// time would miss.
BENCHMARK(WindowedFrame)->Unit(benchmark::kMillisecond)->UseRealTime();
} // namespace

BENCHMARK_MAIN();
