/*
 * Drives a character controller through small scenes of static boxes and checks where it comes to
 * rest. Each scene starts with a fresh TestWorld, then the floor, obstacles and player. Walk steps
 * the world and moves the player frame by frame, and the assertions read the final position,
 * grounded state or collision flags. Tests that walk from the floor first walk at zero velocity
 * for 0.2 s, so the player has settled before it moves sideways.
 */
#include "PhysicsFixtures.h"

#include "engine/core/World.h"
#include "engine/math/Mathf.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Physics.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

using namespace engine;
using namespace physics_fixtures;

namespace {

constexpr float Dt = 1.0f / 60.0f;

/// A player-sized controller whose feet are at `feet`.
CharacterController* MakePlayer(Vector3 feet) {
    auto* go = GameObject::Create("Player");
    go->GetTransform().SetPosition(feet);
    auto* cc = go->AddComponent<CharacterController>();
    cc->height = 2.0f;
    cc->radius = 0.4f;
    // Half the height above the origin, so the capsule spans y = 0 to 2 locally and the transform
    // position is the feet.
    cc->center = {0, 1, 0};
    return cc;
}

/// Walks like the game's player: a horizontal move, then gravity as a second move.
void Walk(testing_support::TestWorld& tw, CharacterController& cc, Vector3 velocity, float seconds) {
    float fall = 0.0f;
    // The cast truncates, so a duration that is not a whole number of frames loses its last
    // partial one.
    for (int i = 0; i < static_cast<int>(seconds / Dt); ++i) {
        tw.Step(Dt);
        // Without this reset, fall speed would keep growing while standing. Gravity is still added
        // below, so a grounded player is pressed down about 0.003 m each frame and keeps finding
        // the floor.
        if (cc.IsGrounded() && fall < 0.0f)
            fall = 0.0f;
        cc.Move(velocity * Dt);
        fall -= 9.81f * Dt;
        cc.Move({0, fall * Dt, 0});
    }
}

TEST(CharacterControllerMove, FallsAndLandsGrounded) {
    testing_support::TestWorld tw;
    MakeFloor();
    CharacterController* cc = MakePlayer({0, 1.5f, 0});
    EXPECT_FALSE(cc->IsGrounded());
    // A free fall of 1.5 m takes about 0.55 s, which leaves the rest of the time to settle.
    Walk(tw, *cc, {0, 0, 0}, 1.5f);
    EXPECT_TRUE(cc->IsGrounded());
    EXPECT_TRUE(HasFlag(cc->Flags(), CollisionFlags::Below));
    EXPECT_NEAR(cc->GetTransform().Position().y, cc->skinWidth, 0.01f);
}

TEST(CharacterControllerMove, SlidesAlongAWall) {
    testing_support::TestWorld tw;
    MakeFloor();
    MakeBox("Wall", {0, 1.5f, 2}, {10, 3, 0.2f}); // face at z = 1.9
    CharacterController* cc = MakePlayer({0, 0, 0});
    Walk(tw, *cc, {0, 0, 0}, 0.2f);
    // Walking diagonally into the wall keeps the sideways part of the move.
    Walk(tw, *cc, {1, 0, 3}, 2.0f);
    Vector3 p = cc->GetTransform().Position();
    EXPECT_NEAR(p.z, 1.9f - 0.4f - cc->skinWidth, 0.02f);
    EXPECT_NEAR(p.x, 2.0f, 0.1f);
    EXPECT_NEAR(p.y, cc->skinWidth, 0.01f);
    // Walk ends with its vertical move, so side contact is read from a fresh horizontal one.
    CollisionFlags flags = cc->Move({0, 0, 0.1f});
    EXPECT_TRUE(HasFlag(flags, CollisionFlags::Sides));
}

struct StepCase {
    const char* name;
    float stepHeight;
    bool climbs;
};

TEST(CharacterControllerMove, ClimbsStepsUpToTheOffset) {
    // MakePlayer leaves the step limit at its default, which these heights must bracket: 0.28
    // below it, 0.45 above.
    const StepCase cases[] = {{"low_step", 0.2f, true}, {"just_under", 0.28f, true}, {"too_high", 0.45f, false}};
    for (const StepCase& c : cases) {
        SCOPED_TRACE(c.name);
        testing_support::TestWorld tw;
        MakeFloor();
        MakeBox("Step", {0, c.stepHeight / 2, 4}, {4, c.stepHeight, 4}); // front edge at z = 2
        CharacterController* cc = MakePlayer({0, 0, 0});
        Walk(tw, *cc, {0, 0, 0}, 0.2f);
        // Unobstructed this covers 5 m, short of the step's far edge at z = 6, so a climber is
        // still on top.
        Walk(tw, *cc, {0, 0, 2}, 2.5f);
        Vector3 p = cc->GetTransform().Position();
        if (c.climbs) {
            EXPECT_GT(p.z, 3.0f);
            EXPECT_NEAR(p.y, c.stepHeight + cc->skinWidth, 0.01f);
            EXPECT_TRUE(cc->IsGrounded());
        } else {
            // Stopped in front of the step (a little short of touching, from the failed step-up).
            EXPECT_LT(p.z, 2.0f - 0.4f);
            EXPECT_GT(p.z, 2.0f - 0.4f - cc->skinWidth - 0.05f);
            EXPECT_NEAR(p.y, cc->skinWidth, 0.01f);
        }
    }
}

TEST(CharacterControllerMove, RespectsTheSlopeLimit) {
    struct SlopeCase {
        const char* name;
        float degrees;
        bool climbs;
    };
    const SlopeCase cases[] = {{"gentle", 25.0f, true}, {"steep", 60.0f, false}};
    for (const SlopeCase& c : cases) {
        SCOPED_TRACE(c.name);
        testing_support::TestWorld tw;
        MakeFloor();
        // A long ramp rising toward +Z from z = 1.
        float rad = c.degrees * Mathf::Deg2Rad;
        // Starts at the ramp's low top edge (y = 0, z = 1), goes 5 m up the slope, then 0.5 m down
        // along the normal to the box's middle. At 25 degrees that gives about y = 1.66, z = 5.74.
        Vector3 center(0, std::sin(rad) * 5.0f - std::cos(rad) * 0.5f,
                       1.0f + std::cos(rad) * 5.0f + std::sin(rad) * 0.5f);
        MakeBox("Ramp", center, {4, 1, 10}, 0, Euler(-c.degrees, 0, 0));
        CharacterController* cc = MakePlayer({0, 0, 0});
        Walk(tw, *cc, {0, 0, 0}, 0.2f);
        Walk(tw, *cc, {0, 0, 2}, 2.0f);
        float y = cc->GetTransform().Position().y;
        if (c.climbs)
            EXPECT_GT(y, 0.8f);
        else
            EXPECT_LT(y, 0.35f);
    }
}

TEST(CharacterControllerMove, IgnoresWhatItCarries) {
    testing_support::TestWorld tw;
    MakeFloor();
    CharacterController* cc = MakePlayer({0, 0, 0});
    // A held box in front of the player, inside its reach, is a child of the player.
    BoxCollider* held = MakeBox("Held", {0, 1, 0.6f}, {0.5f, 0.5f, 0.5f});
    // The player stands at the origin, so the box's local and world positions agree here.
    held->GetTransform().SetParent(&cc->GetTransform());
    auto* body = held->GetGameObject().AddComponent<Rigidbody>();
    body->SetKinematic(true);
    Walk(tw, *cc, {0, 0, 1}, 1.0f);
    EXPECT_NEAR(cc->GetTransform().Position().z, 1.0f, 0.05f);
    // Others still see the controller itself.
    RaycastHit hit;
    // By now the held box is centred near z = 1.6 and starts near 1.35, so a ray at z = 1 passes
    // behind it and meets only the player.
    ASSERT_TRUE(Physics::Raycast({5, 1, 1}, {-1, 0, 0}, hit, 10.0f));
    EXPECT_EQ(hit.gameObject->Name(), "Player");
}

} // namespace
