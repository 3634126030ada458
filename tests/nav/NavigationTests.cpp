/*
 * Runs navigation end to end: builds a mesh over box colliders, has agents plan across it and
 * steps a test world until they arrive. Most tests share one layout, a floor with its top at y = 0
 * and a walk along z between -4 and 4, with obstacles lying across x. A surface must be built
 * before an agent accepts a destination, and each later change to the colliders counts only after
 * another build. Distances are checked with some slack for the mesh, but standing still is checked
 * exactly.
 */
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshIgnore.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/nav/NavigationWorld.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "tests/nav/NavFixture.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace engine;
using nav_tests::MakeAgent;
using nav_tests::MakeBox;

namespace {

constexpr float Dt = 1.0f / 60.0f;

/// A 20 x 20 m floor with its top at y = 0 and a surface over it (built on demand).
NavMeshSurface* MakeStore() {
    MakeBox("Floor", {0, -0.5f, 0}, {20, 1, 20});
    auto* surface = GameObject::Create("Surface")->AddComponent<NavMeshSurface>();
    // With automatic building off, each test places its colliders first, then builds and checks
    // the result itself.
    surface->buildOnStart = false;
    surface->agentRadius = 0.3f;
    surface->agentHeight = 1.8f;
    return surface;
}

/// A wall across the straight line from (0, 0, -4) to (0, 0, 4).
BoxCollider* MakeWall(float halfWidth = 3.0f) {
    // Centred at y = 1 and 2 m high, the wall stands on the floor. Its 0.5 m depth spans z from
    // -0.25 to 0.25, the same 0.25 that WalkAvoidingWall tests against.
    return MakeBox("Wall", {0, 1, 0}, {2 * halfWidth, 2, 0.5f});
}

// Being within the stopping distance is not enough, as the agent may still be moving; it must also
// be at rest or have dropped its path. With a stopping distance of 0 the remaining distance has to
// be exactly 0.
bool HasArrived(const NavMeshAgent& agent) {
    Vector3 v = agent.Velocity();
    return !agent.PathPending() && agent.RemainingDistance() <= agent.stoppingDistance &&
           (!agent.HasPath() || glm::dot(v, v) == 0.0f);
}

/// Runs until the agent arrives, failing if it ever stands inside the wall's footprint.
void WalkAvoidingWall(testing_support::TestWorld& tw, NavMeshAgent& agent, float wallHalfWidth) {
    // The condition also checks the agent's position each time it is evaluated. The half width
    // must match the one given to MakeWall. Twenty seconds at 1.5 m/s allow 30 m, far more than
    // either detour needs.
    bool arrived = tw.RunUntil(
        [&] {
            Vector3 p = agent.GetTransform().Position();
            EXPECT_FALSE(std::fabs(p.x) < wallHalfWidth && std::fabs(p.z) < 0.25f)
                << "inside the wall at " << p.x << ", " << p.z;
            return HasArrived(agent);
        },
        20.0f, Dt);
    // A fatal failure only leaves this helper; the calling test carries on with its remaining
    // checks.
    ASSERT_TRUE(arrived);
}

TEST(Navigation, AgentWalksAroundAnObstacleAndStopsWithZeroVelocity) {
    testing_support::TestWorld tw;
    NavMeshSurface* surface = MakeStore();
    MakeWall();
    ASSERT_TRUE(surface->BuildNavMesh()) << surface->LastError();
    NavMeshAgent* agent = MakeAgent("Customer", {0, 0, -4});
    ASSERT_TRUE(agent->IsOnNavMesh());

    ASSERT_TRUE(agent->SetDestination({0, 0, 4}));
    // Planned at once: valid in the same frame, and longer than the straight 8 m.
    EXPECT_FALSE(agent->PathPending());
    EXPECT_TRUE(agent->HasPath());
    // The wall's end plus the 0.3 m radius puts the turn about 3.3 m to the side, for a way of
    // roughly 10.6 m. The bound of 9 m leaves room for the mesh's coarseness.
    EXPECT_GT(agent->RemainingDistance(), 9.0f);
    // The agent has not moved yet, so its zero velocity alone must not count as arrival.
    EXPECT_FALSE(HasArrived(*agent));

    tw.Step(Dt);
    tw.Step(Dt);
    Vector3 v = agent->Velocity();
    // An acceleration of 100 m/s² adds about 1.67 m/s in one step, so the full 1.5 m/s is reached
    // at once.
    ASSERT_GT(glm::length(v), 0.5f);
    // Turned toward its motion (angular speed is high enough to face it within a frame).
    Vector3 forward = agent->GetTransform().Forward();
    // A dot product of 0.95 allows some 18 degrees of error. The agent can turn 60 degrees per
    // step, 3600 / 60, which covers the first heading.
    EXPECT_GT(glm::dot(glm::normalize(Vector3(v.x, 0, v.z)), forward), 0.95f);

    WalkAvoidingWall(tw, *agent, 3.0f);
    Vector3 p = agent->GetTransform().Position();
    EXPECT_LE(glm::distance(p, Vector3(0, 0, 4)), agent->stoppingDistance + 0.05f);
    EXPECT_EQ(agent->Velocity(), Vector3(0, 0, 0));
    Quaternion facing = agent->GetTransform().Rotation();
    // Run on for half a second to show that the agent neither creeps nor turns after arriving; the
    // comparisons are exact on purpose.
    tw.RunFor(0.5f, Dt);
    EXPECT_EQ(agent->Velocity(), Vector3(0, 0, 0));
    EXPECT_EQ(agent->GetTransform().Position(), p);
    EXPECT_EQ(agent->GetTransform().Rotation(), facing); // a standing agent does not turn
}

TEST(Navigation, RebuildAfterAddingAnObstacleReroutesTheAgent) {
    testing_support::TestWorld tw;
    NavMeshSurface* surface = MakeStore();
    ASSERT_TRUE(surface->BuildNavMesh());
    NavMeshAgent* agent = MakeAgent("Customer", {0, 0, -4});
    ASSERT_TRUE(agent->SetDestination({0, 0, 4}));
    EXPECT_NEAR(agent->RemainingDistance(), 8.0f, 0.1f);
    tw.Step(Dt);

    // A piece of furniture put down across the way, then the surface rebuilt as placing does.
    MakeWall(4.0f);
    // No new SetDestination follows: the build itself must keep the agent seated and plan again to
    // the destination it already had.
    ASSERT_TRUE(surface->BuildNavMesh());
    EXPECT_TRUE(agent->IsOnNavMesh());
    EXPECT_TRUE(agent->HasPath());
    EXPECT_GT(agent->RemainingDistance(), 9.0f);
    WalkAvoidingWall(tw, *agent, 4.0f);
    EXPECT_LE(glm::distance(agent->GetTransform().Position(), Vector3(0, 0, 4)), 0.25f);
}

TEST(Navigation, SourcesSkipIgnoredDestroyedDynamicAndOtherLayers) {
    struct Case {
        const char* name;
        int setup; // how the wall is taken out of the build
    };
    const Case cases[] = {{"ignore_marker", 0}, {"destroyed", 1}, {"dynamic_body", 2},
                          {"other_layer", 3},   {"disabled", 4},  {"walker", 5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testing_support::TestWorld tw;
        NavMeshSurface* surface = MakeStore();
        BoxCollider* wall = MakeWall();
        GameObject& go = wall->GetGameObject();
        switch (c.setup) {
        case 0:
            go.AddComponent<NavMeshIgnore>();
            break;
        case 1:
            // The build follows without a step in between, so a destroyed object must drop out of
            // the sources at once.
            World::Current().Destroy(&go);
            break;
        case 2:
            go.AddComponent<Rigidbody>()->SetUseGravity(false);
            break;
        case 3:
            go.SetLayer(9);
            // Clears bit 9 only, so the floor's layer still counts and there is something to build
            // on.
            surface->layerMask = ~(1u << 9);
            break;
        case 4:
            wall->SetEnabled(false);
            break;
        case 5:
            go.AddComponent<NavMeshAgent>();
            break;
        }
        ASSERT_TRUE(surface->BuildNavMesh());
        std::vector<Vector3> corners;
        ASSERT_TRUE(NavMesh::CalculatePath({0, 0, -4}, {0, 0, 4}, corners));
        // A free way has just its start and end as corners; going round the wall would add at
        // least one more.
        ASSERT_EQ(corners.size(), 2u); // straight through where the wall stands
    }
}

TEST(Navigation, AvoidanceDecidesWhetherAgentsPassThroughEachOther) {
    for (bool avoidance : {false, true}) {
        SCOPED_TRACE(avoidance ? "avoidance_on" : "avoidance_off");
        testing_support::TestWorld tw;
        ASSERT_TRUE(MakeStore()->BuildNavMesh());
        // The two agents swap places along the same line and so meet head-on in the middle.
        NavMeshAgent* a = MakeAgent("A", {0, 0, -4}, avoidance);
        NavMeshAgent* b = MakeAgent("B", {0, 0, 4}, avoidance);
        a->stoppingDistance = b->stoppingDistance = 0.0f; // they must still arrive, exactly
        ASSERT_TRUE(a->SetDestination({0, 0, 4}));
        ASSERT_TRUE(b->SetDestination({0, 0, -4}));
        float drift = 0.0f;
        ASSERT_TRUE(tw.RunUntil(
            [&] {
                // Keeps the largest sideways offset either agent has reached so far; the straight
                // way has x = 0 throughout.
                drift = std::max(
                    {drift, std::fabs(a->GetTransform().Position().x), std::fabs(b->GetTransform().Position().x)});
                return HasArrived(*a) && HasArrived(*b);
            },
            20.0f, Dt));
        if (avoidance)
            EXPECT_GT(drift, 0.2f); // they step aside for each other
        else
            EXPECT_LT(drift, 0.01f);
        EXPECT_EQ(a->RemainingDistance(), 0.0f);
        EXPECT_NEAR(a->GetTransform().Position().z, 4.0f, 1e-3f);
        EXPECT_NEAR(b->GetTransform().Position().z, -4.0f, 1e-3f);
    }
}

TEST(Navigation, UnreachableDestinationGivesAPartialPathToTheNearestPoint) {
    testing_support::TestWorld tw;
    NavMeshSurface* surface = MakeStore();
    // A wall right across the floor cuts off the far half.
    MakeBox("Divider", {0, 1, 2}, {20, 2, 0.5f});
    ASSERT_TRUE(surface->BuildNavMesh());
    NavMeshAgent* agent = MakeAgent("Customer", {0, 0, -4});
    // The call succeeds even though the point is cut off; IsPathPartial tells the difference, and
    // Destination reports the point actually aimed for.
    ASSERT_TRUE(agent->SetDestination({0, 0, 6}));
    EXPECT_TRUE(agent->IsPathPartial());
    EXPECT_LT(agent->Destination().z, 2.0f - 0.25f);
    ASSERT_TRUE(tw.RunUntil([&] { return HasArrived(*agent); }, 15.0f, Dt));
    EXPECT_LT(agent->GetTransform().Position().z, 1.75f);
    // The divider's near face is at z = 1.75. Less the 0.3 m radius the mesh ends near 1.45, and
    // stopping 0.2 m short leaves the agent at about 1.25, between the two bounds.
    EXPECT_GT(agent->GetTransform().Position().z, 1.0f);
}

TEST(Navigation, HandlesGoStaleAndQueriesFailWithoutASurface) {
    testing_support::TestWorld tw;
    Vector3 out;
    EXPECT_FALSE(NavMesh::SamplePosition({0, 0, 0}, 1.0f, out));
    NavMeshAgent* early = MakeAgent("Early", {0, 0, 0});
    EXPECT_FALSE(early->IsOnNavMesh());
    EXPECT_FALSE(early->SetDestination({1, 0, 1}));
    NavMeshSurface* surface = MakeStore();
    ASSERT_TRUE(surface->BuildNavMesh());
    EXPECT_TRUE(early->IsOnNavMesh()); // seated by the build
    ASSERT_TRUE(NavMesh::SamplePosition({1, 0.5f, 1}, 1.0f, out));
    EXPECT_NEAR(out.y, 0.0f, 0.1f);
    // The floor is 5 m below, outside the 1 m search distance, while the query above started only
    // 0.5 m over it.
    EXPECT_FALSE(NavMesh::SamplePosition({0, 5, 0}, 1.0f, out));

    // Copied before the object is destroyed, to be tried again once another agent has taken its
    // slot.
    AgentHandle old = early->Handle();
    World::Current().Destroy(&early->GetGameObject());
    NavMeshAgent* next = MakeAgent("Next", {2, 0, 2});
    EXPECT_EQ(next->Handle().slot, old.slot);                                     // the slot is reused ...
    // Since both handles name the same slot, the lookup has to compare more than the slot, or the
    // old handle would report the new agent's state.
    EXPECT_FALSE(World::Current().System<NavigationWorld>().StateOf(old).onMesh); // ... the old handle is not
    EXPECT_TRUE(next->Warp({-3, 0, -3}));
    EXPECT_NEAR(next->GetTransform().Position().x, -3.0f, 0.05f);
    // Warping places the agent without giving it anywhere to go.
    EXPECT_FALSE(next->HasPath());

    surface->layerMask = 1u << 20; // nothing there: the old surface stays
    // A failed build must say so through both its result and LastError, and leave agents seated on
    // the mesh they had.
    EXPECT_FALSE(surface->BuildNavMesh());
    EXPECT_FALSE(surface->LastError().empty());
    EXPECT_TRUE(next->IsOnNavMesh());
}

} // namespace
