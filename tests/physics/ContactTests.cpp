#include "PhysicsFixtures.h"

#include "engine/core/World.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/SphereCollider.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

using namespace engine;
using namespace physics_fixtures;

namespace {

constexpr float Dt = 1.0f / 60.0f;

Rigidbody* MakeDynamicBox(const std::string& name, Vector3 position) {
    BoxCollider* box = MakeBox(name, position, {0.5f, 0.5f, 0.5f});
    return box->GetGameObject().AddComponent<Rigidbody>();
}

TEST(PhysicsContacts, ThrownBoxLandsAndReportsOneCollisionAtImpactSpeed) {
    testing_support::TestWorld tw;
    MakeFloor();
    Rigidbody* body = MakeDynamicBox("Box", {0, 2, 0});
    auto* log = body->GetGameObject().AddComponent<ContactLog>();
    body->AddForce({3, 0, 0}, ForceMode::VelocityChange);
    tw.RunFor(3.0f, Dt);

    Vector3 p = body->GetTransform().Position();
    EXPECT_NEAR(p.y, 0.25f, 0.03f);
    EXPECT_GT(p.x, 0.5f);
    ASSERT_EQ(log->Count("CollisionEnter"), 1);
    EXPECT_EQ(log->Count("CollisionExit"), 0);
    // Falling from 1.75 m to contact: about sqrt(2 g h) down, with the throw's 3 m/s across.
    const auto& enter = log->entries.front();
    EXPECT_EQ(enter.other, "Floor");
    float expected = std::sqrt(3.0f * 3.0f + 2.0f * 9.81f * 1.75f);
    EXPECT_NEAR(glm::length(enter.relativeVelocity), expected, 0.35f);
    EXPECT_GT(enter.relativeVelocity.y, 0.0f); // the floor rises toward a falling box
}

TEST(PhysicsContacts, KinematicSwitchAndImpulses) {
    testing_support::TestWorld tw;
    MakeFloor();
    Rigidbody* body = MakeDynamicBox("Box", {0, 1, 0});
    body->SetKinematic(true);
    tw.RunFor(1.0f, Dt);
    EXPECT_FLOAT_EQ(body->GetTransform().Position().y, 1.0f); // kinematic: stays where it is put
    body->GetTransform().SetPosition({0, 3, 0});
    tw.Step(Dt);
    EXPECT_FLOAT_EQ(body->GetTransform().Position().y, 3.0f);
    body->SetKinematic(false);
    body->SetUseGravity(false);
    body->AddForce({0, 0, 2}, ForceMode::Impulse); // 1 kg: 2 m/s
    tw.RunFor(1.0f, Dt);
    EXPECT_NEAR(body->GetTransform().Position().z, 2.0f, 0.1f);
    EXPECT_NEAR(body->GetTransform().Position().y, 3.0f, 1e-3f);
    // Setting the transform of a dynamic body teleports it.
    body->GetTransform().SetPosition({5, 3, 0});
    tw.Step(Dt);
    EXPECT_NEAR(body->GetTransform().Position().x, 5.0f, 1e-3f);
    // A second rigid body on the same object is refused.
    body->GetGameObject().AddComponent<Rigidbody>();
    EXPECT_EQ(body->GetGameObject().GetComponents<Rigidbody>().size(), 1u);
    EXPECT_TRUE(tw.Log().Contains(LogLevel::Error, "already has a rigid body"));
    // Removing the body leaves a static collider that stays put and is still found. The body's memory goes at
    // the end of the frame, so its object is read through a handle of its own.
    Ref<GameObject> box(&body->GetGameObject());
    World::Current().Destroy(body);
    tw.RunFor(0.5f, Dt);
    ASSERT_TRUE(box);
    EXPECT_NEAR(box->GetTransform().Position().y, 3.0f, 1e-3f);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({5, 10, 0}, {0, -1, 0}, hit, 20.0f));
    EXPECT_EQ(hit.gameObject->Name(), "Box");
}

TEST(PhysicsContacts, HeldBoxIsThrownFromTheKinematicState) {
    testing_support::TestWorld tw;
    MakeFloor();
    auto* player = GameObject::Create("Player");
    player->GetTransform().SetPosition({0, 1.5f, 0});
    Rigidbody* body = MakeDynamicBox("Box", {0, 1.5f, 0.8f});
    auto* box = body->GetComponent<BoxCollider>();
    // Held: kinematic, collider off, carried under the player while the player walks.
    body->SetKinematic(true);
    box->SetEnabled(false);
    body->GetTransform().SetParent(&player->GetTransform());
    for (int i = 0; i < 30; ++i) {
        player->GetTransform().Translate({0.05f, 0, 0}, Space::World);
        tw.Step(Dt);
    }
    EXPECT_FALSE(Physics::CheckBox(body->GetTransform().Position(), {0.2f, 0.2f, 0.2f}, QuaternionIdentity));
    // Thrown: let go, solid and dynamic again, one impulse forward.
    body->GetTransform().SetParent(nullptr);
    box->SetEnabled(true);
    body->SetKinematic(false);
    body->AddForce({0, 0, 4}, ForceMode::Impulse);
    EXPECT_NEAR(body->Velocity().z, 4.0f, 1e-4f);
    EXPECT_NEAR(body->Velocity().x, 0.0f, 1e-4f); // the carrying walk does not carry over
    Vector3 start = body->GetTransform().Position();
    tw.RunFor(0.25f, Dt);
    EXPECT_NEAR(body->GetTransform().Position().z - start.z, 1.0f, 0.1f);
}

TEST(PhysicsContacts, TriggerReportsEnterThenExitWhenTheOtherIsDestroyed) {
    testing_support::TestWorld tw;
    auto* lid = GameObject::Create("Lid");
    auto* sphere = lid->AddComponent<SphereCollider>();
    sphere->radius = 1.0f;
    sphere->SetTrigger(true);
    auto* lidLog = lid->AddComponent<ContactLog>();
    Rigidbody* body = MakeDynamicBox("Box", {0, 3, 0});
    auto* boxLog = body->GetGameObject().AddComponent<ContactLog>();

    ASSERT_TRUE(tw.RunUntil([&] { return lidLog->Count("TriggerEnter") > 0; }, 2.0f, Dt));
    EXPECT_EQ(lidLog->entries.back().other, "Box");
    EXPECT_EQ(boxLog->Count("TriggerEnter"), 1);
    EXPECT_EQ(boxLog->Count("CollisionEnter"), 0); // a trigger never collides

    World::Current().Destroy(&body->GetGameObject());
    ASSERT_EQ(lidLog->Count("TriggerExit"), 1);
    EXPECT_EQ(lidLog->entries.back().other, "Box");
    tw.RunFor(0.2f, Dt);
    EXPECT_EQ(lidLog->Count("TriggerExit"), 1);
    EXPECT_EQ(lidLog->Count("TriggerEnter"), 1);
}

/// The layer rules are process-wide: put them back whatever the test does.
struct LayerRulesReset {
    ~LayerRulesReset() { Physics::ResetLayerCollisions(); }
};

TEST(PhysicsContacts, KinematicTriggerSeesStaticCollidersAndTheirLeaving) {
    LayerRulesReset resetRules;
    testing_support::TestWorld tw;
    const int ground = 8;
    MakeFloor(ground);
    BoxCollider* wall = MakeBox("Wall", {3, 1, 0}, {0.2f, 2, 4});
    // A piece being moved: kinematic body, its box a trigger, child collider solid.
    BoxCollider* piece = MakeBox("Piece", {0, 0.95f, 0}, {1, 2, 1});
    piece->SetTrigger(true);
    auto* body = piece->GetGameObject().AddComponent<Rigidbody>();
    body->SetKinematic(true);
    auto* log = piece->GetGameObject().AddComponent<ContactLog>();
    tw.Step(Dt);
    tw.Step(Dt);
    ASSERT_EQ(log->Count("TriggerEnter"), 1);
    EXPECT_EQ(log->entries[0].other, "Floor");

    piece->GetTransform().SetPosition({2.7f, 0.95f, 0});
    tw.Step(Dt);
    ASSERT_EQ(log->Count("TriggerEnter"), 2);
    EXPECT_EQ(log->entries.back().other, "Wall");
    piece->GetTransform().SetPosition({0, 0.95f, 0});
    tw.Step(Dt);
    ASSERT_EQ(log->Count("TriggerExit"), 1);
    EXPECT_EQ(log->entries.back().other, "Wall");

    piece->GetTransform().SetPosition({2.7f, 0.95f, 0});
    tw.Step(Dt);
    wall->SetEnabled(false); // disabling ends the contact at once
    ASSERT_EQ(log->Count("TriggerExit"), 2);
    // Layer rules: the floor's layer no longer meets the piece's.
    Physics::SetLayerCollision(ground, 0, false);
    tw.Step(Dt);
    EXPECT_EQ(log->Count("TriggerExit"), 3);
    EXPECT_EQ(log->entries.back().other, "Floor");
}

TEST(PhysicsContacts, ChildColliderOfABodyReportsToBothObjects) {
    testing_support::TestWorld tw;
    MakeFloor();
    auto* root = GameObject::Create("Crate");
    root->GetTransform().SetPosition({0, 2, 0});
    root->AddComponent<Rigidbody>();
    auto* rootLog = root->AddComponent<ContactLog>();
    auto* child = GameObject::Create("Foot", &root->GetTransform());
    child->GetTransform().SetLocalPosition({0, -0.5f, 0});
    child->AddComponent<BoxCollider>()->size = {0.4f, 0.4f, 0.4f};
    auto* childLog = child->AddComponent<ContactLog>();
    tw.RunFor(2.0f, Dt);
    EXPECT_EQ(rootLog->Count("CollisionEnter"), 1);
    EXPECT_EQ(childLog->Count("CollisionEnter"), 1);
    // The foot rests on the floor, so the root stands 0.7 m up.
    EXPECT_NEAR(root->GetTransform().Position().y, 0.7f, 0.03f);
}

TEST(PhysicsContacts, SameSceneAndStepsGiveTheSameTransforms) {
    auto run = [] {
        testing_support::TestWorld tw;
        MakeFloor();
        for (int i = 0; i < 6; ++i) {
            Rigidbody* body = MakeDynamicBox("Box" + std::to_string(i), {0.3f * i, 1.0f + 0.6f * i, 0.1f * i});
            body->SetAngularVelocity({0.5f * i, 1, 0});
        }
        tw.RunFor(3.0f, Dt);
        return tw.StateHash();
    };
    uint64_t first = run();
    EXPECT_EQ(first, run());
}

TEST(PhysicsContacts, FixedStepsAtMostFourPerFrame) {
    testing_support::TestWorld tw;
    auto& physics = World::Current().System<PhysicsWorld>();
    tw.Step(0.01f);
    EXPECT_EQ(physics.StepCount(), 0);
    tw.Step(0.01f);
    EXPECT_EQ(physics.StepCount(), 1);
    tw.Step(0.5f); // a stall: capped, and the backlog is dropped
    EXPECT_EQ(physics.StepCount(), 5);
    tw.Step(0.02f);
    EXPECT_EQ(physics.StepCount(), 6);
}

} // namespace
