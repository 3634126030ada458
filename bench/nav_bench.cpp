// Navigation costs: rebuilding a furnished store floor, and a crowd of customers walking.
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/physics/BoxCollider.h"
#include "tests/support/TestWorld.h"

#include <benchmark/benchmark.h>

using namespace engine;

namespace {

void AddBox(Vector3 position, Vector3 size) {
    GameObject* go = GameObject::Create("Box");
    go->GetTransform().SetPosition(position);
    go->AddComponent<BoxCollider>()->size = size;
}

/// A 40 x 30 m floor, its four walls and 60 shelving units in six rows of ten.
NavMeshSurface* BuildStore() {
    AddBox({0, -0.5f, 0}, {40, 1, 30});
    AddBox({0, 1.5f, 15.1f}, {40, 3, 0.2f});
    AddBox({0, 1.5f, -15.1f}, {40, 3, 0.2f});
    AddBox({20.1f, 1.5f, 0}, {0.2f, 3, 30});
    AddBox({-20.1f, 1.5f, 0}, {0.2f, 3, 30});
    for (int row = 0; row < 6; ++row)
        for (int i = 0; i < 10; ++i)
            AddBox({-15.0f + i * 3.2f, 1.0f, -11.0f + row * 4.2f}, {2.0f, 2.0f, 0.8f});
    auto* surface = GameObject::Create("Surface")->AddComponent<NavMeshSurface>();
    surface->buildOnStart = false;
    surface->agentRadius = 0.3f;
    surface->agentHeight = 1.8f;
    return surface;
}

void BM_RebuildStoreFloorWith60Boxes(benchmark::State& state) {
    testing_support::TestWorld tw;
    NavMeshSurface* surface = BuildStore();
    surface->cellSize = static_cast<float>(state.range(0)) / 100.0f;
    bool ok = true;
    for (auto _ : state)
        ok = surface->BuildNavMesh() && ok;
    if (!ok)
        state.SkipWithError(surface->LastError().c_str());
    state.SetLabel("cell size " + std::to_string(state.range(0)) + " cm");
}
BENCHMARK(BM_RebuildStoreFloorWith60Boxes)->Arg(10)->Arg(15)->Arg(20)->Unit(benchmark::kMillisecond);

void BM_ThirtyAgentsWalkTenSeconds(benchmark::State& state) {
    testing_support::TestWorld tw(3);
    NavMeshSurface* surface = BuildStore();
    if (!surface->BuildNavMesh()) {
        state.SkipWithError(surface->LastError().c_str());
        return;
    }
    std::vector<NavMeshAgent*> agents;
    for (int i = 0; i < 30; ++i) {
        GameObject* go = GameObject::Create("Customer");
        go->GetTransform().SetPosition({Random::Range(-18.0f, 18.0f), 0, -13.5f});
        auto* agent = go->AddComponent<NavMeshAgent>();
        agent->speed = 1.5f;
        agent->acceleration = 100.0f;
        agent->angularSpeed = 3600.0f;
        agent->radius = 0.3f;
        agent->SetAvoidance(false);
        agents.push_back(agent);
    }
    const float dt = 1.0f / 60.0f;
    int64_t frames = 0;
    for (auto _ : state) {
        // New shopping targets whenever an agent arrives, as customers pick shelf after shelf.
        for (NavMeshAgent* a : agents)
            if (!a->HasPath())
                a->SetDestination({Random::Range(-18.0f, 18.0f), 0, Random::Range(-13.0f, 13.0f)});
        tw.Step(dt);
        ++frames;
    }
    state.SetLabel("per 60 Hz frame, 600 frames = 10 s");
}
BENCHMARK(BM_ThirtyAgentsWalkTenSeconds)->Unit(benchmark::kMicrosecond)->Iterations(600);

} // namespace

BENCHMARK_MAIN();
