#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/math/Rotation.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshIgnore.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/nav/NavigationWorld.h"
#include "engine/physics/BoxCollider.h"
#include "tests/nav/NavFixture.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

using namespace engine;

namespace {

constexpr float Dt = 1.0f / 60.0f;

GameObject* Solid(const char* name, Vector3 position, Vector3 size) {
    return &nav_tests::MakeBox(name, position, size)->GetGameObject();
}

NavigationWorld& Navigation() {
    return World::Current().System<NavigationWorld>();
}

/// A site of 56 x 30 m: ground over all of it, and a shop of 20 x 12 m in the middle with walls, a doorway at
/// -z and a ceiling at 3.2 m. The surface is limited to the site up to 4 m, as the game limits it.
NavMeshSurface* MakeSite() {
    Solid("Ground", {0, -0.1f, 0}, {56, 0.2f, 30});
    Solid("Wall Back", {0, 1.6f, 6.1f}, {20.4f, 3.2f, 0.2f});
    Solid("Wall Left", {-10.1f, 1.6f, 0}, {0.2f, 3.2f, 12});
    Solid("Wall Right", {10.1f, 1.6f, 0}, {0.2f, 3.2f, 12});
    Solid("Wall Front Left", {-5.6f, 1.6f, -6.1f}, {9.2f, 3.2f, 0.2f});
    Solid("Wall Front Right", {5.6f, 1.6f, -6.1f}, {9.2f, 3.2f, 0.2f});
    Solid("Ceiling", {0, 3.25f, 0}, {20.4f, 0.1f, 12.4f});
    auto* surface = GameObject::Create("Surface")->AddComponent<NavMeshSurface>();
    surface->buildOnStart = false;
    surface->agentRadius = 0.3f;
    surface->agentHeight = 1.8f;
    surface->buildBounds = Bounds::FromMinMax({-28, -1, -15}, {28, 4, 15});
    return surface;
}

/// A shelving unit standing in the shop.
GameObject* MakeShelf(Vector3 position) {
    return Solid("Shelf", position, {1.8f, 2.0f, 0.6f});
}

NavMeshAgent* MakeAgent(Vector3 position) {
    return nav_tests::MakeAgent("Customer", position);
}

TEST(TiledSurface, UpdateRebuildsOnlyTheTilesAroundAChangeAndMatchesAWholeBuild) {
    struct Case {
        const char* name;
        std::function<void(GameObject& shelf)> change;
    };
    const Case cases[] = {
        {"placed",
         [](GameObject&) {
             MakeShelf({4, 1, 2});
         }},
        {"moved",
         [](GameObject& shelf) {
             shelf.GetTransform().SetPosition({-4, 1, -2});
         }},
        {"turned",
         [](GameObject& shelf) {
             shelf.GetTransform().SetRotation(Euler({0, 90, 0}));
         }},
        {"sold", [](GameObject& shelf) { World::Current().Destroy(&shelf); }},
        {"ignored", [](GameObject& shelf) { shelf.AddComponent<NavMeshIgnore>(); }},
        {"resized",
         [](GameObject& shelf) {
             shelf.GetComponent<BoxCollider>()->size = {3.0f, 2.0f, 0.6f};
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testing_support::TestWorld tw;
        NavMeshSurface* surface = MakeSite();
        GameObject* shelf = MakeShelf({0, 1, 0});
        ASSERT_TRUE(surface->BuildNavMesh()) << surface->LastError();
        const int tiles = Navigation().TileCount();
        ASSERT_GT(tiles, 100); // the whole site, in tiles
        const uint64_t before = Navigation().SurfaceHash();

        c.change(*shelf);
        ASSERT_TRUE(surface->UpdateNavMesh()) << surface->LastError();
        const uint64_t updated = Navigation().SurfaceHash();
        EXPECT_NE(updated, before);
        // A shelf reaches a few tiles of 3.2 m; a move touches those it left and those it came to.
        EXPECT_GT(surface->LastRebuiltTiles(), 0);
        EXPECT_LE(surface->LastRebuiltTiles(), 12);

        ASSERT_TRUE(surface->BuildNavMesh());
        EXPECT_EQ(surface->LastRebuiltTiles(), tiles);
        EXPECT_EQ(Navigation().SurfaceHash(), updated);
    }
}

TEST(TiledSurface, UpdateWithoutAChangeRebuildsNothingAndNewSettingsRebuildEverything) {
    testing_support::TestWorld tw;
    NavMeshSurface* surface = MakeSite();
    MakeShelf({0, 1, 0});
    ASSERT_TRUE(surface->BuildNavMesh());
    const uint64_t built = Navigation().SurfaceHash();

    ASSERT_TRUE(surface->UpdateNavMesh());
    EXPECT_EQ(surface->LastRebuiltTiles(), 0);
    // A change the sources cannot show: the tiles around it are rebuilt, to the same polygons.
    ASSERT_TRUE(surface->UpdateNavMesh(Bounds({-6, 0, 3}, {1, 1, 1})));
    EXPECT_GT(surface->LastRebuiltTiles(), 0);
    EXPECT_LE(surface->LastRebuiltTiles(), 4);
    EXPECT_EQ(Navigation().SurfaceHash(), built);

    surface->agentRadius = 0.5f;
    ASSERT_TRUE(surface->UpdateNavMesh());
    EXPECT_EQ(surface->LastRebuiltTiles(), Navigation().TileCount());
    EXPECT_NE(Navigation().SurfaceHash(), built);
}

TEST(TiledSurface, AgentsWalkOnAcrossARebuildAndOnlyThoseOnRebuiltTilesReplan) {
    testing_support::TestWorld tw;
    NavMeshSurface* surface = MakeSite();
    ASSERT_TRUE(surface->BuildNavMesh());
    NavMeshAgent* blocked = MakeAgent({-4, 0, -4});
    NavMeshAgent* elsewhere = MakeAgent({-20, 0, -12});
    ASSERT_TRUE(blocked->SetDestination({-4, 0, 4}));
    ASSERT_TRUE(elsewhere->SetDestination({20, 0, -12}));
    tw.RunFor(0.5f, Dt);
    const Vector3 pace = blocked->Velocity();
    const Vector3 otherPace = elsewhere->Velocity();
    const float otherRemaining = elsewhere->RemainingDistance();
    ASSERT_GT(glm::length(pace), 1.0f);

    // A shelf put down across the first agent's way, far from the second.
    Solid("Shelf", {-4, 1, 0}, {4.0f, 2.0f, 0.6f});
    ASSERT_TRUE(surface->UpdateNavMesh());
    ASSERT_LT(surface->LastRebuiltTiles(), Navigation().TileCount());
    // Replanned at once around the shelf, at the same pace; the other walks on as if nothing happened.
    EXPECT_TRUE(blocked->HasPath());
    EXPECT_FALSE(blocked->PathPending());
    EXPECT_GT(blocked->RemainingDistance(), 4.5f);
    EXPECT_EQ(blocked->Velocity(), pace);
    EXPECT_EQ(elsewhere->Velocity(), otherPace);
    EXPECT_EQ(elsewhere->RemainingDistance(), otherRemaining);

    ASSERT_TRUE(tw.RunUntil(
        [&] {
            Vector3 p = blocked->GetTransform().Position();
            EXPECT_FALSE(std::fabs(p.x + 4) < 2.0f && std::fabs(p.z) < 0.3f)
                << "inside the shelf at " << p.x << ", " << p.z;
            return blocked->RemainingDistance() <= blocked->stoppingDistance && !blocked->HasPath();
        },
        20.0f, Dt));
    EXPECT_LE(glm::distance(blocked->GetTransform().Position(), Vector3(-4, 0, 4)), 0.25f);
}

TEST(TiledSurface, TopsNoAgentFitsOnBelowTheBoundsTopAreNotWalkable) {
    for (bool bounded : {true, false}) {
        SCOPED_TRACE(bounded ? "bounded" : "around_the_geometry");
        testing_support::TestWorld tw;
        NavMeshSurface* surface = MakeSite();
        if (!bounded)
            surface->buildBounds = Bounds();
        ASSERT_TRUE(surface->BuildNavMesh());
        Vector3 out;
        EXPECT_TRUE(NavMesh::SamplePosition({0, 0.1f, 0}, 0.3f, out));
        // The ceiling's top, 3.3 m up: 1.8 m of agent on it would reach past the 4 m the site is built to.
        EXPECT_EQ(NavMesh::SamplePosition({0, 3.4f, 0}, 0.3f, out), !bounded);
    }
}

TEST(TiledSurface, AStrayPieceFarAwayIsLeftOutOrRefusedInOneLine) {
    struct Case {
        const char* name;
        bool bounded;
        bool builds;
    };
    const Case cases[] = {{"within_the_site_bounds", true, true}, {"around_the_geometry", false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testing_support::TestWorld tw;
        NavMeshSurface* surface = MakeSite();
        if (!c.bounded)
            surface->buildBounds = Bounds();
        ASSERT_TRUE(surface->BuildNavMesh());
        NavMeshAgent* agent = MakeAgent({-4, 0, -4});

        // As a hand-edited save puts it: finite, but far past anything a grid of cells can cover.
        Solid("Stray Shelf", {1.7e38f, 1, 0}, {1.8f, 2.0f, 0.6f});
        tw.Log().Clear();
        EXPECT_EQ(surface->BuildNavMesh(), c.builds);
        EXPECT_EQ(surface->UpdateNavMesh(), c.builds);
        if (c.builds) {
            EXPECT_EQ(tw.Log().Count(LogLevel::Error), 0u);
        } else {
            EXPECT_EQ(tw.Log().Count(LogLevel::Error), 2u); // one line per attempt
            EXPECT_TRUE(tw.Log().Contains(LogLevel::Error, "the build area"));
            EXPECT_NE(surface->LastError().find("limit the build bounds"), std::string::npos) << surface->LastError();
        }
        // Either way the store keeps a surface to walk on.
        EXPECT_TRUE(NavMesh::IsBuilt());
        EXPECT_TRUE(agent->SetDestination({4, 0, 4}));
        EXPECT_NEAR(agent->RemainingDistance(), glm::distance(Vector3(-4, 0, -4), Vector3(4, 0, 4)), 0.2f);
    }
}

} // namespace
