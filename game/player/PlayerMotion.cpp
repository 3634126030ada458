/*
 * Each frame walks, drops and turns the player, then moves the hold point and sounds footsteps
 * from the walking just computed. HandleMovement runs first because it sets `movement`, which
 * bobbing and footsteps read in the same frame. Sway and bob share the hold point: each eases its
 * local position from wherever the other left it, toward a target built on the resting place that
 * Awake stored. Awake therefore has to come before Update, and it also finds the body, audio
 * source and virtual camera used later. The field-of-view tween runs apart from Update and is
 * started on request.
 */
#include "game/player/PlayerMotion.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics/CharacterController.h"
#include "engine/render/Camera.h"
#include "engine/render/VirtualCamera.h"
#include "engine/tween/Tweens.h"
#include "game/core/Vector3Extensions.h"

#include <algorithm>
#include <cmath>

namespace {
// Keeps a blend factor within 0 to 1. A 0.5 s frame at a sway speed of 5 gives 2.5, which becomes
// 1, so the hold point lands on its target instead of overshooting it.
float Clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}
} // namespace

void PlayerMotion::Awake(engine::Component& player, const PlayerMotionSettings& settings, const Warn& warn) {
    controller = player.GetComponent<engine::CharacterController>();
    audioSource = player.GetComponent<engine::AudioSource>();
    playerVirtualCam = player.GetComponentInChildren<engine::VirtualCamera>(true);
    // The resting place has to be read before the first sway or bob moves the point, since both
    // measure their targets from it.
    if (engine::Transform* point = settings.holdPoint.Get())
        holdPointOrigin = point->LocalPosition();
    if (!controller)
        warn("has no character controller; it cannot walk or fall");
    if (!settings.holdPoint)
        warn("has no hold point; it cannot sway, bob or carry boxes");
    if (!settings.playerCamera)
        warn("has no camera pivot; it cannot look up or down");
}

void PlayerMotion::SelectLookAxes(bool isMobileControl) {
    xLookAxis = isMobileControl ? "Look X" : "Mouse X";
    yLookAxis = isMobileControl ? "Look Y" : "Mouse Y";
}

void PlayerMotion::Update(engine::Transform& self, const PlayerMotionSettings& settings, bool isBlocked,
                          const Warn& warn) {
    HandleMovement(self, settings, isBlocked);
    HandleSway(settings);
    HandleBobbing(settings);
    HandleFootsteps(settings, warn);
}

void PlayerMotion::HandleMovement(engine::Transform& self, const PlayerMotionSettings& settings, bool isBlocked) {
    const float dt = engine::Time::deltaTime;
    engine::CharacterController* body = controller.Get();
    // Drops the fall speed built up so far while standing, so stepping off a ledge starts a fresh
    // fall. Gravity is added again below, so a grounded body still gets a small downward push: at
    // 0.02 s and -9.81 the speed is about -0.2 m/s. An upward velocity is left alone.
    if (body && body->IsGrounded() && playerVelocity.y < 0.0f)
        playerVelocity.y = 0.0f;

    // Blocking zeroes the input rather than skipping the move, so `movement` becomes zero and bob
    // and footsteps stop with it.
    const float v = isBlocked ? 0.0f : settings.movingSpeed * engine::Input::GetAxis("Vertical");
    const float h = isBlocked ? 0.0f : settings.movingSpeed * engine::Input::GetAxis("Horizontal");
    // Without a body nothing walks, so nothing may bob or sound footsteps either.
    movement = body ? self.Forward() * v + self.Right() * h : engine::Vector3(0.0f);
    if (body)
        body->Move(movement * dt);

    // Gravity is a second move so that walking into a wall never cancels the fall.
    playerVelocity.y += settings.gravity * dt;
    if (body)
        body->Move(playerVelocity * dt);

    // The return comes after both moves, so a blocked player still falls while pitch and heading
    // stay as they were.
    if (isBlocked)
        return;
    // Positive pitch looks down, hence the minus sign. The stored angle itself is clamped, so
    // pushing past the limit builds up no excess that would have to be undone before the view
    // turns back. The limit must not be negative, because std::clamp needs its bounds in order.
    rotationX += -engine::Input::GetAxis(yLookAxis) * settings.lookSpeed;
    rotationX = std::clamp(rotationX, -settings.lookXLimit, settings.lookXLimit);
    if (engine::Transform* pivot = settings.playerCamera.Get())
        pivot->SetLocalEulerAngles({rotationX, 0.0f, 0.0f});
    // Yaw turns the whole player while pitch turns only the pivot, so the walking directions
    // follow the heading but not the up and down look.
    self.Rotate(engine::Vector3(0.0f, engine::Input::GetAxis(xLookAxis) * settings.lookSpeed, 0.0f),
                engine::Space::Self);
}

void PlayerMotion::HandleSway(const PlayerMotionSettings& settings) {
    engine::Transform* point = settings.holdPoint.Get();
    if (!point)
        return;
    const float a = engine::Input::GetAxis(xLookAxis);
    const float b = engine::Input::GetAxis(yLookAxis);
    const float limit = settings.maxSwayAmount;
    // The offset runs against the look input, which makes the held item lag behind the turn. With
    // the defaults an axis value of 10 gives -0.5, held to -0.2. The limit must not be negative
    // here either.
    const engine::Vector3 offset(std::clamp(-a * settings.swayAmount, -limit, limit),
                                 std::clamp(-b * settings.swayAmount, -limit, limit), 0.0f);
    // Covers a share of the remaining distance each frame: at 0.02 s and a speed of 5, one tenth
    // of it. With no look input the offset is zero and the same step brings the point home.
    const float f = Clamp01(engine::Time::deltaTime * settings.swaySpeed);
    const engine::Vector3 from = point->LocalPosition();
    point->SetLocalPosition(from + (holdPointOrigin + offset - from) * f);
}

void PlayerMotion::HandleBobbing(const PlayerMotionSettings& settings) {
    engine::Transform* point = settings.holdPoint.Get();
    if (!point)
        return;
    const float dt = engine::Time::deltaTime;
    engine::Vector3 target = holdPointOrigin;
    // The phase advances only while walking. Standing still leaves the target at the resting place
    // and keeps the phase for the next walk.
    if (glm::length(movement) > 0.1f) {
        bobTimer += dt * settings.bobFrequency;
        // The vertical part runs at twice the rate of the horizontal one, so with positive
        // amplitudes the point is highest in mid-swing and lowest at both sides.
        target += engine::Vector3(std::sin(bobTimer) * settings.bobHorizontalAmplitude,
                                  std::cos(2.0f * bobTimer) * settings.bobVerticalAmplitude, 0.0f);
    }
    // This target leaves out the sway offset, so this step also pulls the point back from any sway
    // just applied.
    const float f = Clamp01(dt * settings.bobSmoothing);
    const engine::Vector3 from = point->LocalPosition();
    point->SetLocalPosition(from + (target - from) * f);
}

void PlayerMotion::HandleFootsteps(const PlayerMotionSettings& settings, const Warn& warn) {
    const float s = glm::length(movement);
    // Standing still keeps the distance already gathered, so a stop in mid-stride does not restart
    // the count.
    if (s < 0.1f)
        return;
    distanceTraveled += s * engine::Time::deltaTime;
    // At 7.5 m/s and 0.02 s a frame adds 0.15 m, so a 2 m step sounds on the 14th frame, at 2.1 m.
    // The reset drops the extra 0.1 m, and one frame sounds at most one step.
    if (distanceTraveled >= settings.stepDistance) {
        PlayFootstepSound(settings, warn);
        distanceTraveled = 0.0f;
    }
}

void PlayerMotion::PlayFootstepSound(const PlayerMotionSettings& settings, const Warn& warn) {
    const auto& clips = settings.footstepClips;
    // Tested before the audio source, so a player without clips gets no warning about a missing
    // source, and the random pick below has at least one clip.
    if (clips.empty())
        return;
    engine::AudioSource* source = audioSource.Get();
    if (!source) {
        warn("has no audio source; footsteps are silent");
        return;
    }
    const int index = engine::Random::Range(0, static_cast<int>(clips.size()));
    source->PlayOneShot(clips[static_cast<size_t>(index)]);
}

engine::Vector3 PlayerMotion::GetFrontPosition(const engine::Transform& self, const engine::Camera* camera,
                                               float lookXLimit) const {
    float p = 0.0f;
    if (camera) {
        p = camera->GetTransform().LocalEulerAngles().x;
        // Brings angles above 180 to their negative equal, so 350 becomes -10, a look slightly
        // upward.
        if (p > 180.0f)
            p -= 360.0f;
    }
    // Maps pitch to reach. With a limit of 45, a pitch of 45 gives 0 and 1.5 m, 22.5 gives 0.5 and
    // 2.25 m, and 0 or any upward look gives 1 and 3 m. A zero limit would divide by zero, so it
    // takes the near distance. Without a camera the pitch counts as level.
    const float t = lookXLimit == 0.0f ? 0.0f : Clamp01((p - lookXLimit) / (0.0f - lookXLimit));
    const float d = 1.5f + 1.5f * t;
    const engine::Vector3 q = self.TransformPoint({0.0f, 0.0f, d});
    return Quillmarsh::Aislewise::Vector3Extensions::FloorToTenth({q.x, 0.0f, q.z});
}

void PlayerMotion::SetFOVSmooth(float targetFOV, float duration, const Warn& warn) {
    engine::VirtualCamera* view = playerVirtualCam.Get();
    if (!view) {
        warn("has no virtual camera; the field of view stays as it is");
        return;
    }
    // A newer zoom replaces one still running instead of fighting it frame by frame.
    fovTween.Kill();
    // The callbacks hold this reference by value and test it on each call, so a view that has gone
    // is neither read nor written while the tween runs.
    engine::Ref<engine::VirtualCamera> target(view);
    fovTween = engine::Tweens::To([target] { return target ? target->fieldOfView : 0.0f; },
                                  [target](float fov) {
                                      if (target)
                                          target->fieldOfView = fov;
                                  },
                                  targetFOV, duration)
                   .SetEase(engine::Ease::InOutSine)
                   .SetTarget(view);
}
