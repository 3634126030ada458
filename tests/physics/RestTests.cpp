// Bodies at rest: they go to sleep, stay asleep through what does not touch them, and wake for what does.
#include "PhysicsFixtures.h"

#include "engine/core/World.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

using namespace engine;
using namespace physics_fixtures;

namespace {

constexpr float Dt = 1.0f / 60.0f;

/// A box of 0.4 m turned `yaw` degrees, dropped from just above `at`.
Rigidbody* DropBox(const std::string& name, Vector3 at, float yaw) {
    BoxCollider* box = MakeBox(name, at + Vector3(0, 0.25f, 0), {0.4f, 0.3f, 0.4f}, 0, Euler(0, yaw, 0));
    return box->GetGameObject().AddComponent<Rigidbody>();
}

bool SettleAll(testing_support::TestWorld& tw, const std::vector<Rigidbody*>& bodies) {
    return tw.RunUntil(
        [&] { return std::all_of(bodies.begin(), bodies.end(), [](Rigidbody* b) { return b->IsSleeping(); }); }, 8.0f,
        Dt);
}

// A turned box reads its scale back from its matrix with rounding drift; that must not count as a new shape,
// or the box would be rebuilt and woken every frame and never rest.
TEST(PhysicsRest, TurnedAndStackedBoxesSleepAndStayPut) {
    testing_support::TestWorld tw;
    MakeFloor();
    std::vector<Rigidbody*> bodies;
    for (int i = 0; i < 6; ++i)
        bodies.push_back(DropBox("Box" + std::to_string(i), {1.0f * static_cast<float>(i), 0, 0}, 17.0f * i + 3.0f));
    bodies.push_back(DropBox("Top", {0, 0.32f, 0}, 41.0f));
    ASSERT_TRUE(SettleAll(tw, bodies));
    std::vector<Vector3> rested;
    for (Rigidbody* b : bodies)
        rested.push_back(b->GetTransform().Position());
    tw.RunFor(5.0f, Dt);
    for (size_t i = 0; i < bodies.size(); ++i) {
        EXPECT_TRUE(bodies[i]->IsSleeping()) << i;
        EXPECT_EQ(bodies[i]->GetTransform().Position(), rested[i]) << i;
    }
}

// A new shape, mass or layer rebuilds the body; at rest it must not wake for that.
TEST(PhysicsRest, RebuildsKeepABodyAsleep) {
    testing_support::TestWorld tw;
    MakeFloor();
    Rigidbody* body = DropBox("Box", {0, 0, 0}, 30);
    ASSERT_TRUE(SettleAll(tw, {body}));
    auto* collider = body->GetComponent<BoxCollider>();
    const struct {
        const char* change;
        std::function<void()> apply;
    } cases[] = {
        {"mass", [&] { body->mass = 3.0f; }},
        {"layer", [&] { body->GetGameObject().SetLayer(4); }},
        {"centre",
         [&] {
             collider->center = {0, 0.01f, 0};
         }},
        {"gravity flag",
         [&] {
             body->SetUseGravity(false);
             body->SetUseGravity(true);
         }},
    };
    for (const auto& c : cases) {
        c.apply();
        tw.Step(Dt);
        tw.Step(Dt);
        EXPECT_TRUE(body->IsSleeping()) << c.change;
    }
}

// Whatever rested on a collider that goes falls; bodies elsewhere sleep on.
TEST(PhysicsRest, RemovingOrMovingAColliderWakesOnlyWhatItTouches) {
    testing_support::TestWorld tw;
    MakeFloor();
    BoxCollider* plank = MakeBox("Plank", {0, 1.0f, 0}, {1, 0.1f, 1});
    Rigidbody* onPlank = DropBox("OnPlank", {0, 1.05f, 0}, 10);
    Rigidbody* far = DropBox("Far", {5, 0, 0}, 20);
    Rigidbody* near = DropBox("Near", {-3, 0, 0}, 0);
    ASSERT_TRUE(SettleAll(tw, {onPlank, far, near}));

    plank->SetEnabled(false);
    EXPECT_FALSE(onPlank->IsSleeping());
    EXPECT_TRUE(far->IsSleeping());
    EXPECT_TRUE(near->IsSleeping());
    tw.RunFor(1.0f, Dt);
    EXPECT_LT(onPlank->GetTransform().Position().y, 0.5f) << "it fell to the floor";
    EXPECT_TRUE(far->IsSleeping());

    // A static wall moved into a sleeping box wakes it; the box it never reaches sleeps on.
    BoxCollider* wall = MakeBox("Wall", {-5, 0.5f, 0}, {0.2f, 1, 2});
    tw.Step(Dt);
    ASSERT_TRUE(near->IsSleeping());
    wall->GetTransform().SetPosition({-3.25f, 0.5f, 0});
    tw.Step(Dt);
    EXPECT_FALSE(near->IsSleeping());
    EXPECT_TRUE(far->IsSleeping());
}

// A body at rest costs nothing per step: its contacts are neither re-delivered nor ended while it sleeps, and they
// are reported again once it wakes.
TEST(PhysicsRest, RestingContactsAreKeptWithoutBeingDeliveredAgain) {
    testing_support::TestWorld tw;
    MakeFloor();
    Rigidbody* body = DropBox("Box", {0, 0, 0}, 25);
    Rigidbody* onTop = DropBox("Top", {0, 0.32f, 0}, 60);
    ASSERT_TRUE(SettleAll(tw, {body, onTop}));
    auto* log = body->GetGameObject().AddComponent<ContactLog>();
    log->recordStay = true;
    tw.RunFor(1.0f, Dt);
    EXPECT_TRUE(body->IsSleeping());
    EXPECT_EQ(log->Count("CollisionStay"), 0) << "nothing changed while both slept";
    EXPECT_EQ(log->Count("CollisionExit"), 0) << "the floor and the box on top still touch it";
    EXPECT_EQ(log->Count("CollisionEnter"), 0);

    body->WakeUp();
    const int64_t before = World::Current().System<PhysicsWorld>().StepCount();
    // Up to the first frame whose physics steps: one delivery.
    ASSERT_TRUE(tw.RunUntil([&] { return World::Current().System<PhysicsWorld>().StepCount() > before; }, 1.0f, Dt));
    EXPECT_EQ(log->Count("CollisionStay"), 2) << "awake, it hears the floor and the box on top again";
    EXPECT_EQ(log->Count("CollisionEnter"), 0) << "they never ended";
}

} // namespace
