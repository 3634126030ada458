// Navigation costs on a store-sized site: the full build, the rebuild after one furniture piece is placed, and a
// crowd of customers walking.
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/math/Bounds.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/nav/NavigationWorld.h"
#include "engine/physics/BoxCollider.h"
#include "tests/support/TestWorld.h"

#include <benchmark/benchmark.h>

using namespace engine;

namespace {

GameObject* AddBox(Vector3 position, Vector3 size) {
    GameObject* go = GameObject::Create("Box");
    go->GetTransform().SetPosition(position);
    go->AddComponent<BoxCollider>()->size = size;
    return go;
}

// The site as the game lays it out: 56 x 30 m of ground (store, back room, pavement and street), the store's walls
// and ceiling, and 40 shelving units, a counter and fridges inside.
constexpr float SiteMinX = -30.0f, SiteMaxX = 26.0f, SiteMinZ = -19.0f, SiteMaxZ = 11.5f;
constexpr float StoreMinX = -17.0f, StoreMaxX = 12.0f, StoreMinZ = -5.5f, StoreMaxZ = 5.5f, BackMaxZ = 11.0f;
constexpr float WallHeight = 3.2f;

Bounds SiteBounds() {
    return Bounds::FromMinMax({SiteMinX, -1.0f, SiteMinZ}, {SiteMaxX, 4.0f, SiteMaxZ});
}

NavMeshSurface* BuildSite() {
    const float width = SiteMaxX - SiteMinX, depth = SiteMaxZ - SiteMinZ;
    AddBox({(SiteMinX + SiteMaxX) * 0.5f, -0.1f, (SiteMinZ + SiteMaxZ) * 0.5f}, {width, 0.2f, depth});
    const float storeWidth = StoreMaxX - StoreMinX, midX = (StoreMinX + StoreMaxX) * 0.5f;
    const float y = WallHeight * 0.5f;
    // Front wall with a doorway at x in [-1.2, 1.2]; back wall with a door to the back room at x in [4.5, 6.5].
    AddBox({(StoreMinX - 1.2f) * 0.5f, y, StoreMinZ - 0.1f}, {-1.2f - StoreMinX, WallHeight, 0.2f});
    AddBox({(StoreMaxX + 1.2f) * 0.5f, y, StoreMinZ - 0.1f}, {StoreMaxX - 1.2f, WallHeight, 0.2f});
    AddBox({(StoreMinX + 4.5f) * 0.5f, y, StoreMaxZ + 0.1f}, {4.5f - StoreMinX, WallHeight, 0.2f});
    AddBox({(StoreMaxX + 6.5f) * 0.5f, y, StoreMaxZ + 0.1f}, {StoreMaxX - 6.5f, WallHeight, 0.2f});
    AddBox({StoreMinX - 0.1f, y, (StoreMinZ + BackMaxZ) * 0.5f}, {0.2f, WallHeight, BackMaxZ - StoreMinZ});
    AddBox({StoreMaxX + 0.1f, y, (StoreMinZ + BackMaxZ) * 0.5f}, {0.2f, WallHeight, BackMaxZ - StoreMinZ});
    AddBox({midX, y, BackMaxZ + 0.1f}, {storeWidth, WallHeight, 0.2f});
    AddBox({midX, WallHeight + 0.05f, (StoreMinZ + BackMaxZ) * 0.5f},
           {storeWidth + 0.4f, 0.1f, BackMaxZ - StoreMinZ + 0.4f});
    for (int row = 0; row < 4; ++row)
        for (int i = 0; i < 10; ++i)
            AddBox({-15.0f + i * 2.6f, 1.0f, -3.2f + row * 2.4f}, {1.8f, 2.0f, 0.6f});
    AddBox({8.5f, 0.45f, -3.2f}, {0.8f, 0.9f, 2.0f});
    for (int i = 0; i < 4; ++i)
        AddBox({-6.0f + i * 1.2f, 1.0f, 9.0f}, {1.0f, 2.0f, 1.0f});
    auto* surface = GameObject::Create("Surface")->AddComponent<NavMeshSurface>();
    surface->buildOnStart = false;
    surface->buildBounds = SiteBounds();
    return surface;
}

void BM_FullBuildOfTheSite(benchmark::State& state) {
    testing_support::TestWorld tw;
    NavMeshSurface* surface = BuildSite();
    bool ok = true;
    for (auto _ : state)
        ok = surface->BuildNavMesh() && ok;
    if (!ok)
        state.SkipWithError(surface->LastError().c_str());
}
BENCHMARK(BM_FullBuildOfTheSite)->Unit(benchmark::kMillisecond);

// A shelving unit put down in an aisle, as placing furniture does, then the surface brought up to date. Taking it
// away again between rounds is not timed.
void BM_RebuildAfterPlacingOnePiece(benchmark::State& state) {
    testing_support::TestWorld tw;
    NavMeshSurface* surface = BuildSite();
    bool ok = surface->BuildNavMesh();
    int tiles = 0;
    for (auto _ : state) {
        GameObject* piece = AddBox({-2.0f, 1.0f, -2.0f}, {1.8f, 2.0f, 0.6f});
        ok = surface->UpdateNavMesh() && ok;
        tiles += surface->LastRebuiltTiles();
        state.PauseTiming();
        World::Current().Destroy(piece);
        ok = surface->UpdateNavMesh() && ok;
        state.ResumeTiming();
    }
    if (!ok)
        state.SkipWithError(surface->LastError().c_str());
    state.counters["tiles_rebuilt"] = benchmark::Counter(tiles, benchmark::Counter::kAvgIterations);
    state.counters["tiles"] = World::Current().System<NavigationWorld>().TileCount();
}
BENCHMARK(BM_RebuildAfterPlacingOnePiece)->Unit(benchmark::kMillisecond);

// The same unit carried from one aisle to another: the surface is rebuilt where it stood and where it stands.
void BM_RebuildAfterMovingOnePiece(benchmark::State& state) {
    testing_support::TestWorld tw;
    NavMeshSurface* surface = BuildSite();
    GameObject* piece = AddBox({-2.0f, 1.0f, -2.0f}, {1.8f, 2.0f, 0.6f});
    bool ok = surface->BuildNavMesh();
    int round = 0, tiles = 0;
    for (auto _ : state) {
        piece->GetTransform().SetPosition(++round % 2 ? Vector3(3.2f, 1.0f, 0.4f) : Vector3(-2.0f, 1.0f, -2.0f));
        ok = surface->UpdateNavMesh() && ok;
        tiles += surface->LastRebuiltTiles();
    }
    if (!ok)
        state.SkipWithError(surface->LastError().c_str());
    state.counters["tiles_rebuilt"] = benchmark::Counter(tiles, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_RebuildAfterMovingOnePiece)->Unit(benchmark::kMillisecond);

void BM_ThirtyAgentsWalkTenSeconds(benchmark::State& state) {
    testing_support::TestWorld tw(3);
    NavMeshSurface* surface = BuildSite();
    surface->agentRadius = 0.3f;
    surface->agentHeight = 1.8f;
    if (!surface->BuildNavMesh()) {
        state.SkipWithError(surface->LastError().c_str());
        return;
    }
    std::vector<NavMeshAgent*> agents;
    for (int i = 0; i < 30; ++i) {
        GameObject* go = GameObject::Create("Customer");
        go->GetTransform().SetPosition({Random::Range(-15.0f, 10.0f), 0, -4.5f});
        auto* agent = go->AddComponent<NavMeshAgent>();
        agent->speed = 1.5f;
        agent->acceleration = 100.0f;
        agent->angularSpeed = 3600.0f;
        agent->radius = 0.3f;
        agent->SetAvoidance(false);
        agents.push_back(agent);
    }
    const float dt = 1.0f / 60.0f;
    for (auto _ : state) {
        // New shopping targets whenever an agent arrives, as customers pick shelf after shelf.
        for (NavMeshAgent* a : agents)
            if (!a->HasPath())
                a->SetDestination({Random::Range(-16.0f, 11.0f), 0, Random::Range(-5.0f, 5.0f)});
        tw.Step(dt);
    }
    state.SetLabel("per 60 Hz frame, 600 frames = 10 s");
}
BENCHMARK(BM_ThirtyAgentsWalkTenSeconds)->Unit(benchmark::kMicrosecond)->Iterations(600);

} // namespace

BENCHMARK_MAIN();
