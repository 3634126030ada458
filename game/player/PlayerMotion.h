#pragma once
#include "engine/core/Ref.h"
#include "engine/math/Types.h"
#include "engine/tween/Tween.h"
#include "game/player/PlayerMotionSettings.h"

#include <functional>
#include <string>

namespace engine {
class AudioSource;
class Camera;
class CharacterController;
class Component;
class Transform;
class VirtualCamera;
} // namespace engine

/// The player's body and view: walking, falling, looking, the sway and bob of the hold point and footsteps.
/// Walking and looking stop while blocked; falling and sway never do.
class PlayerMotion {
public:
    /// Reports a scene fault of the player once.
    using Warn = std::function<void(const std::string&)>;

    /// Finds the body, the footstep source and the view on `player`'s object and remembers the hold point's
    /// resting place.
    void Awake(engine::Component& player, const PlayerMotionSettings& settings, const Warn& warn);
    /// Looks with the on-screen look area in the mobile control mode, with the mouse otherwise.
    void SelectLookAxes(bool isMobileControl);
    /// One frame of walking, falling and looking (unless `isBlocked`), sway, bob and footsteps.
    void Update(engine::Transform& self, const PlayerMotionSettings& settings, bool isBlocked, const Warn& warn);

    /// The floor point (y 0, x and z floored to tenths) 1.5 m ahead looking fully down, 3 m looking level or up.
    engine::Vector3 GetFrontPosition(const engine::Transform& self, const engine::Camera* camera,
                                     float lookXLimit) const;
    /// Tweens the view's vertical field of view to `targetFOV` degrees over `duration` seconds (in-out sine).
    void SetFOVSmooth(float targetFOV, float duration, const Warn& warn);
    /// One random footstep clip, overlapping those still sounding; nothing without clips.
    void PlayFootstepSound(const PlayerMotionSettings& settings, const Warn& warn);

    engine::Vector3 Movement() const { return movement; }
    engine::Vector3 PlayerVelocity() const { return playerVelocity; }
    float RotationX() const { return rotationX; }
    float BobTimer() const { return bobTimer; }
    float DistanceTraveled() const { return distanceTraveled; }

private:
    void HandleMovement(engine::Transform& self, const PlayerMotionSettings& settings, bool isBlocked);
    void HandleSway(const PlayerMotionSettings& settings);
    void HandleBobbing(const PlayerMotionSettings& settings);
    void HandleFootsteps(const PlayerMotionSettings& settings, const Warn& warn);

    engine::Ref<engine::CharacterController> controller;
    engine::Ref<engine::AudioSource> audioSource;
    engine::Ref<engine::VirtualCamera> playerVirtualCam;
    engine::Vector3 movement{0, 0, 0};
    engine::Vector3 playerVelocity{0, 0, 0};
    float rotationX = 0.0f;
    std::string xLookAxis = "Mouse X";
    std::string yLookAxis = "Mouse Y";
    engine::Vector3 holdPointOrigin{0, 0, 0};
    float bobTimer = 0.0f;
    float distanceTraveled = 0.0f;
    engine::Tween fovTween;
};
