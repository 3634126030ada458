/*
 * Checks walking, looking, falling, the sway and bob of the hold point, footsteps, the floor point
 * ahead and the field of view tween. Tests set virtual axes, step the world for a known time and
 * compare with figures worked out from speed and frame time. An axis keeps its value until it is
 * set again, so it is put back to zero where the next check must not feel it. Looking turns by the
 * axis value per frame whatever the frame time, while walking, sway and bob scale with it.
 */
#include "engine/audio/AudioSystem.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/core/Time.h"
#include "engine/physics/CharacterController.h"
#include "engine/render/VirtualCamera.h"
#include "tests/game_player/PlayerFixture.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace player_tests;

namespace {

using engine::Input;
using engine::Vector3;

// Counts from the start of the recording, so a later call includes earlier steps. Searching
// backwards from position 0 is a prefix test: clip names must begin with Footstep. The world has
// to use the recording audio backend.
size_t FootstepCount() {
    const auto& recording = *engine::World::Current().System<engine::AudioSystem>().Recording();
    size_t count = 0;
    for (const auto& event : recording.EventsOf(engine::RecordingAudioBackend::EventKind::OneShot))
        count += event.clip.rfind("Footstep", 0) == 0;
    return count;
}

TEST(PlayerMovement, WalksAtMovingSpeedAndTurnsWithTheMouse) {
    PlayerScene scene;
    Input::SetVirtualAxis("Vertical", 1.0f);
    scene.world.RunFrames(60, kDt);
    const Vector3 walked = scene.player->GetTransform().Position();
    EXPECT_NEAR(walked.z, 7.5f, 0.2f) << "one second at full deflection";
    EXPECT_NEAR(walked.x, 0.0f, 1e-3f);
    EXPECT_NEAR(glm::length(scene.player->Movement()), 7.5f, 1e-4f);

    // Both axes at once are not normalised together.
    Input::SetVirtualAxis("Horizontal", 1.0f);
    scene.world.Step(kDt);
    EXPECT_NEAR(glm::length(scene.player->Movement()), 7.5f * std::sqrt(2.0f), 1e-3f);
    Input::SetVirtualAxis("Horizontal", 0.0f);
    Input::SetVirtualAxis("Vertical", 0.0f);

    // Yaw has no limit: 4 frames of 50 degrees turn past a full circle.
    Input::SetVirtualAxis("Mouse X", 25.0f);
    scene.world.RunFrames(4, kDt);
    Input::SetVirtualAxis("Mouse X", 0.0f);
    // 25 on the axis turns 50 degrees in a frame, and 4 frames make 200: past the 180 where a
    // limit or a signed angle would show.
    EXPECT_NEAR(scene.player->GetTransform().EulerAngles().y, 200.0f, 1e-2f);
}

TEST(PlayerMovement, EachControlModeLooksWithItsOwnAxes) {
    struct Case {
        ControlMode mode;
        const char* used;
        const char* ignored;
    };
    // The mode is chosen in the scene's constructor, so each case builds its own scene. The
    // ignored axis is tried first, while the yaw is still 0, then cleared so that the 20 degrees
    // can come from the used axis alone.
    for (const Case& c : {Case{ControlMode::PC, "Mouse X", "Look X"}, Case{ControlMode::Mobile, "Look X", "Mouse X"}}) {
        PlayerScene scene(c.mode);
        EXPECT_EQ(scene.player->IsMobileControl(), c.mode == ControlMode::Mobile);
        Input::SetVirtualAxis(c.ignored, 10.0f);
        scene.world.Step(kDt);
        EXPECT_NEAR(scene.player->GetTransform().EulerAngles().y, 0.0f, 1e-4f) << c.ignored;
        Input::SetVirtualAxis(c.ignored, 0.0f);
        Input::SetVirtualAxis(c.used, 10.0f);
        scene.world.Step(kDt);
        EXPECT_NEAR(scene.player->GetTransform().EulerAngles().y, 20.0f, 1e-3f) << c.used;
    }
}

TEST(PlayerMovement, PitchIsClampedBothWaysAndMovesTheCameraPivot) {
    PlayerScene scene;
    engine::Transform* pivot = scene.player->playerCamera.Get();
    ASSERT_NE(pivot, nullptr);
    // The cases build on each other in one scene. The axis counts double and reversed: -10 gives
    // 20, -100 would give 220 and is clamped to 45, 100 would then give -155 and is clamped to
    // -45, and 7.5 cannot push it further.
    struct Case {
        float mouseY;
        float pitch;
    } cases[] = {{-10.0f, 20.0f}, {-100.0f, 45.0f}, {100.0f, -45.0f}, {7.5f, -45.0f}};
    for (const Case& c : cases) {
        Input::SetVirtualAxis("Mouse Y", c.mouseY);
        scene.world.Step(kDt);
        EXPECT_FLOAT_EQ(scene.player->RotationX(), c.pitch) << "mouse y " << c.mouseY;
        // Euler angles may come back as 0 to 360, so 315 is read as -45.
        float local = pivot->LocalEulerAngles().x;
        EXPECT_NEAR(local > 180.0f ? local - 360.0f : local, c.pitch, 1e-3f);
    }
}

TEST(PlayerMovement, BlockedStatesStopWalkingAndLookingButNotFallingOrSway) {
    for (PlayerState blocked : {PlayerState::Working, PlayerState::Busy, PlayerState::Paused}) {
        PlayerScene scene;
        scene.player->GetTransform().SetPosition({0, 3, 0});
        scene.player->StateManager().PushState(blocked);
        engine::Time::timeScale = 1.0f; // Paused would stop the clock, and with it the fall this test watches.
        const Vector3 origin = scene.player->HoldPoint()->LocalPosition();
        Input::SetVirtualAxis("Vertical", 1.0f);
        Input::SetVirtualAxis("Mouse X", 10.0f);
        Input::SetVirtualAxis("Mouse Y", 10.0f);
        scene.world.RunFrames(30, kDt);

        const Vector3 at = scene.player->GetTransform().Position();
        EXPECT_TRUE(scene.player->IsMovementBlocked());
        EXPECT_NEAR(at.z, 0.0f, 1e-4f) << static_cast<int>(blocked);
        EXPECT_LT(at.y, 2.5f) << "gravity acts in every state";
        EXPECT_NEAR(scene.player->GetTransform().EulerAngles().y, 0.0f, 1e-4f);
        EXPECT_EQ(scene.player->RotationX(), 0.0f);
        // Sway pulls against the look (its offset clamped to 0.2), bobbing back toward the origin: they settle
        // where the two pulls balance, 0.2 * 5 / (5 + 8) from the origin.
        const Vector3 swayed = scene.player->HoldPoint()->LocalPosition() - origin;
        // Applied frame by frame, sway first, the balance at 60 frames a second is nearer 0.070
        // than the 0.077 of this formula; the 0.01 tolerance covers the gap.
        EXPECT_NEAR(swayed.x, -0.2f * 5.0f / 13.0f, 0.01f);
        EXPECT_NEAR(swayed.y, -0.2f * 5.0f / 13.0f, 0.01f);
    }
}

TEST(PlayerMovement, FallsToTheFloorAndStopsThere) {
    PlayerScene scene;
    scene.player->GetTransform().SetPosition({0, 2, 0});
    scene.world.RunFor(2.0f, kDt);
    auto* body = scene.player->GetComponent<engine::CharacterController>();
    EXPECT_TRUE(body->IsGrounded());
    EXPECT_NEAR(scene.player->GetTransform().Position().y, 0.0f, body->skinWidth + 0.02f);
    // Resting on the floor does not build up a fall speed.
    EXPECT_GT(scene.player->PlayerVelocity().y, -1.0f);
}

TEST(PlayerMovement, SwayPullsFirstThenBobbing) {
    PlayerScene scene;
    PlayerController& p = *scene.player;
    const Vector3 origin = p.HoldPoint()->LocalPosition();
    // The two orders differ by fs * fb * (bobTarget - swayTarget), which grows with the square of
    // the frame time, so a step longer than kDt makes the gap easier to measure.
    const float dt = 0.05f;
    Input::SetVirtualAxis("Vertical", 1.0f);
    Input::SetVirtualAxis("Mouse X", 2.0f);
    const float bobBefore = p.BobTimer();
    scene.world.Step(dt);

    const float fs = dt * p.swaySpeed, fb = dt * p.bobSmoothing;
    // The timer advances before it is used, so this frame already bobs at the new phase.
    const float phase = bobBefore + dt * p.bobFrequency;
    const Vector3 swayTarget = origin + Vector3(-2.0f * p.swayAmount, 0, 0);
    const Vector3 bobTarget =
        origin + Vector3(std::sin(phase) * p.bobHorizontalAmplitude, std::cos(2 * phase) * p.bobVerticalAmplitude, 0);
    const Vector3 afterSway = origin + (swayTarget - origin) * fs;
    const Vector3 expected = afterSway + (bobTarget - afterSway) * fb;
    const Vector3 afterBobFirst = origin + (bobTarget - origin) * fb;
    const Vector3 reversed = afterBobFirst + (swayTarget - afterBobFirst) * fs;
    ASSERT_GT(glm::length(expected - reversed), 1e-4f) << "the case must tell the two orders apart";
    EXPECT_NEAR(p.HoldPoint()->LocalPosition().x, expected.x, 1e-5f);
    EXPECT_NEAR(p.HoldPoint()->LocalPosition().y, expected.y, 1e-5f);
    EXPECT_NEAR(p.BobTimer(), phase, 1e-5f);
}

TEST(PlayerMovement, StandingStillKeepsTheBobPhaseAndSettlesAtTheOrigin) {
    PlayerScene scene;
    PlayerController& p = *scene.player;
    const Vector3 origin = p.HoldPoint()->LocalPosition();
    Input::SetVirtualAxis("Vertical", 1.0f);
    scene.world.RunFrames(7, kDt);
    Input::SetVirtualAxis("Vertical", 0.0f);
    const float phase = p.BobTimer();
    // Seven walking frames from 0 give this phase; the scene's own first frame, spent standing,
    // adds nothing.
    EXPECT_NEAR(phase, 7 * kDt * p.bobFrequency, 1e-4f);

    scene.world.RunFor(2.0f, kDt);
    EXPECT_EQ(p.BobTimer(), phase);
    EXPECT_LT(glm::length(p.HoldPoint()->LocalPosition() - origin), 1e-4f);

    Input::SetVirtualAxis("Vertical", 1.0f);
    scene.world.Step(kDt);
    EXPECT_NEAR(p.BobTimer(), phase + kDt * p.bobFrequency, 1e-5f) << "the next walk continues the phase";
}

TEST(PlayerMovement, FootstepEveryStepDistanceWithoutCarryingTheRemainder) {
    PlayerScene scene;
    ASSERT_FALSE(scene.player->footstepClips.empty()) << "the template carries the footstep clips";
    // 0.375 m a frame: the step distance is passed at 2.25 m, and the 0.25 m beyond is dropped, so a step sounds
    // every 6 frames (with the remainder kept, 11 steps would sound in 60 frames instead of 10).
    const float dt = 0.05f;
    Input::SetVirtualAxis("Vertical", 1.0f);
    scene.world.RunFrames(60, dt);
    EXPECT_EQ(FootstepCount(), 10u);
    // The 60th frame is itself the tenth step, so the distance has just been reset to 0.
    EXPECT_NEAR(scene.player->DistanceTraveled(), 0.0f, 1e-5f);

    // Standing still keeps the distance walked so far.
    scene.world.RunFrames(3, dt);
    Input::SetVirtualAxis("Vertical", 0.0f);
    scene.world.RunFrames(10, dt);
    // 3 * 0.375 = 1.125 m, short of the 2 m step, so there is no eleventh sound and the distance
    // waits for the next walk.
    EXPECT_NEAR(scene.player->DistanceTraveled(), 3 * 0.375f, 1e-4f);
    EXPECT_EQ(FootstepCount(), 10u);
}

TEST(PlayerMovement, EmptyClipListPlaysNothing) {
    PlayerScene scene;
    scene.player->footstepClips.clear();
    Input::SetVirtualAxis("Vertical", 1.0f);
    scene.world.RunFor(2.0f, kDt);
    EXPECT_EQ(FootstepCount(), 0u);
}

// Angles are in degrees, and a positive pitch looks down. The expected point is in world space, on
// the floor.
struct FrontCase {
    const char* name;
    Vector3 position;
    float yaw;
    float pitch;
    float lookXLimit;
    Vector3 expected;
};

class FrontPosition : public ::testing::TestWithParam<FrontCase> {};

TEST_P(FrontPosition, IsOnTheFloorAheadByPitchFlooredToTenths) {
    const FrontCase& c = GetParam();
    PlayerScene scene;
    // Set before the look input, since the pitch is clamped to it in the same frame.
    scene.player->lookXLimit = c.lookXLimit;
    scene.player->GetTransform().SetPositionAndRotation(c.position,
                                                        engine::Quaternion(glm::radians(Vector3(0, c.yaw, 0))));
    // The pitch is reached through the look input, and the main camera takes it at the end of the frame.
    Input::SetVirtualAxis("Mouse Y", -c.pitch / scene.player->lookSpeed);
    scene.world.Step(kDt);
    Input::SetVirtualAxis("Mouse Y", 0.0f);
    const Vector3 front = scene.player->GetFrontPosition();
    EXPECT_NEAR(front.x, c.expected.x, 1e-4f);
    EXPECT_EQ(front.y, 0.0f);
    EXPECT_NEAR(front.z, c.expected.z, 1e-4f);
}

// The expected reach is 3 m when level, 2.25 m halfway down and 1.5 m at the pitch limit; the
// resulting x and z are then floored to tenths. So 2.25 becomes 2.2, -1.23 goes away from zero to
// -1.3, and turned right x is 1.05 + 3 = 4.05, which becomes 4.0. A limit of 0 leaves no range to
// divide by and takes the 1.5 m end.
INSTANTIATE_TEST_SUITE_P(PlayerMovement, FrontPosition,
                         ::testing::Values(FrontCase{"LevelFloorsDown", {-1.23f, 0, 0}, 0, 0, 45, {-1.3f, 0, 3.0f}},
                                           FrontCase{"FullyDown", {0.05f, 0, 0.05f}, 0, 45, 45, {0.0f, 0, 1.5f}},
                                           FrontCase{"HalfDown", {0, 0, 0}, 0, 22.5f, 45, {0.0f, 0, 2.2f}},
                                           FrontCase{"UpCountsAsLevel", {0, 0, 0}, 0, -30, 45, {0.0f, 0, 3.0f}},
                                           FrontCase{"TurnedRight", {1.05f, 0, 1.05f}, 90, 0, 45, {4.0f, 0, 1.0f}},
                                           FrontCase{"NoPitchLimitHoldsClose", {0, 0, 0}, 0, 0, 0, {0.0f, 0, 1.5f}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PlayerMovement, FieldOfViewTweensToTheTarget) {
    PlayerScene scene;
    auto* view = scene.player->GetComponentInChildren<engine::VirtualCamera>();
    ASSERT_NE(view, nullptr);
    const float start = view->fieldOfView;
    scene.player->SetFOVSmooth(40.0f, 0.5f);
    scene.world.RunFor(0.25f, kDt);
    // Halfway through the 0.5 s the view has to be strictly between the two values; at 0.65 s the
    // tween has ended and holds the target.
    EXPECT_LT(view->fieldOfView, start);
    EXPECT_GT(view->fieldOfView, 40.0f);
    scene.world.RunFor(0.4f, kDt);
    EXPECT_FLOAT_EQ(view->fieldOfView, 40.0f);
}

TEST(PlayerMovement, MissingSceneReferencesAreReportedNotFatal) {
    PlayerScene scene;
    engine::GameObject* bare = engine::GameObject::Create("BarePlayer");
    auto* player = bare->AddComponent<PlayerController>();
    Input::SetVirtualAxis("Vertical", 1.0f);
    Input::SetVirtualAxis("Mouse X", 3.0f);
    // The bare object is put through each use it lacks a part for: frames with input for walking
    // and sway, then direct calls for the camera and the footstep.
    scene.world.RunFrames(5, kDt);
    player->SetFOVSmooth(30.0f, 0.1f);
    // The clips are borrowed from the complete player, so the missing audio source is what stops
    // the sound, not an empty clip list.
    player->footstepClips = scene.player->footstepClips;
    player->PlayFootstepSound();
    EXPECT_TRUE(scene.world.Log().Contains(engine::LogLevel::Warning, "BarePlayer has no character controller"));
    EXPECT_TRUE(scene.world.Log().Contains(engine::LogLevel::Warning, "BarePlayer has no hold point"));
    EXPECT_TRUE(scene.world.Log().Contains(engine::LogLevel::Warning, "BarePlayer has no virtual camera"));
    EXPECT_TRUE(scene.world.Log().Contains(engine::LogLevel::Warning, "BarePlayer has no audio source"));
    EXPECT_EQ(glm::length(player->Movement()), 0.0f) << "nothing to walk with";
}

} // namespace
