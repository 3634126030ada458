// Physics costs: ray casts against a store-sized scene, and stepping a pile of boxes.
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/math/Rotation.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "tests/support/TestWorld.h"

#include <benchmark/benchmark.h>

#include <vector>

using namespace engine;

namespace {

/// 2,000 boxes scattered over 40 x 30 m, on eight layers, a tenth of them rotated.
void BuildClutter() {
    for (int i = 0; i < 2000; ++i) {
        GameObject* go = GameObject::Create("Box");
        // Layers run from 1 to 8 with 250 boxes on each; layer 0 gets none of them.
        go->SetLayer(1 + i % 8);
        float x = Random::Range(-20.0f, 20.0f), z = Random::Range(-15.0f, 15.0f), y = Random::Range(0.0f, 2.5f);
        // Rotated boxes turn about the vertical axis and land on odd layers: a multiple of 10
        // leaves 0, 2, 4 or 6 modulo 8.
        Quaternion q = i % 10 == 0 ? Euler(0, Random::Range(0.0f, 360.0f), 0) : QuaternionIdentity;
        go->GetTransform().SetPositionAndRotation({x, y, z}, q);
        go->AddComponent<BoxCollider>()->size = {Random::Range(0.2f, 1.5f), Random::Range(0.2f, 1.0f),
                                                 Random::Range(0.2f, 1.5f)};
    }
}

void BM_Raycast10kAgainst2kColliders(benchmark::State& state) {
    testing_support::TestWorld tw(7);
    BuildClutter();
    std::vector<Ray> rays;
    // Rays are drawn before the timed loop, so random numbers cost it nothing and each pass
    // repeats the same casts.
    for (int i = 0; i < 10000; ++i) {
        Vector3 origin(Random::Range(-20.0f, 20.0f), 1.6f, Random::Range(-15.0f, 15.0f));
        Vector3 dir(Random::Range(-1.0f, 1.0f), Random::Range(-0.5f, 0.2f), Random::Range(-1.0f, 1.0f));
        rays.emplace_back(origin, dir);
    }
    RaycastHit hit;
    Physics::Raycast(rays[0], hit, 3.5f); // first sync outside the timing
    int hits = 0;
    for (auto _ : state) {
        for (const Ray& r : rays)
            hits += Physics::Raycast(r, hit, 3.5f, 0xFFFFFFFFu, QueryTriggers::Ignore);
        benchmark::DoNotOptimize(hits);
    }
    // `hits` adds up over the passes, hence the division.
    state.counters["hits_per_pass"] = static_cast<double>(hits) / static_cast<double>(state.iterations());
    // Rays over elapsed time is a rate, and inverting it gives seconds per ray: a 20 ms pass is
    // 0.02 / 10000 = 2e-6 s, printed as 2u.
    state.counters["us_per_ray"] =
        benchmark::Counter(10000.0 * static_cast<double>(state.iterations()),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert, benchmark::Counter::kIs1000);
}
BENCHMARK(BM_Raycast10kAgainst2kColliders)->Unit(benchmark::kMillisecond);

void BM_StepFiftyFallingBoxes(benchmark::State& state) {
    testing_support::TestWorld tw(9);
    GameObject* floor = GameObject::Create("Floor");
    // Half the floor's height of 1 below zero, which puts its top face at y = 0.
    floor->GetTransform().SetPosition({0, -0.5f, 0});
    floor->AddComponent<BoxCollider>()->size = {40, 1, 30};
    for (int i = 0; i < 50; ++i) {
        GameObject* go = GameObject::Create("Crate");
        // The 0.4 step equals a crate's height, so crates start without overlapping: the first
        // spans y 0.8 to 1.2, the next 1.2 to 1.6.
        go->GetTransform().SetPosition({Random::Range(-3.0f, 3.0f), 1.0f + i * 0.4f, Random::Range(-3.0f, 3.0f)});
        go->AddComponent<BoxCollider>()->size = {0.5f, 0.4f, 0.5f};
        go->AddComponent<Rigidbody>();
    }
    for (auto _ : state)
        tw.Step(1.0f / 60.0f);
    state.SetLabel("one 60 Hz frame");
}
// The scene changes from frame to frame as crates fall and land, so the mean depends on how many
// frames run; fixing 600, ten simulated seconds, keeps runs comparable.
BENCHMARK(BM_StepFiftyFallingBoxes)->Unit(benchmark::kMicrosecond)->Iterations(600);

} // namespace

BENCHMARK_MAIN();
