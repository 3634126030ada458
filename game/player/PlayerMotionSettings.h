#pragma once
#include "engine/audio/AudioClip.h"
#include "engine/core/Ref.h"

#include <vector>

namespace engine {
class Transform;
} // namespace engine

/// The player's walking and view tuning; the values are the class defaults, the scene may set others.
struct PlayerMotionSettings {
    /// Metres per second at full deflection of a movement axis.
    float movingSpeed = 7.5f;
    /// Metres per second squared, downward when negative.
    float gravity = -9.81f;
    /// Degrees per unit of look axis per frame (look axes deliver per-frame amounts).
    float lookSpeed = 2.0f;
    /// Pitch limit in degrees, both ways.
    float lookXLimit = 45.0f;
    /// Carry point of held boxes; a descendant of the view so it follows the pitch.
    engine::Ref<engine::Transform> holdPoint;
    /// Pitch pivot of the view: a child of the player that carries the virtual camera.
    engine::Ref<engine::Transform> playerCamera;
    /// Hold-point offset per unit of look axis.
    float swayAmount = 0.05f;
    /// Per second.
    float swaySpeed = 5.0f;
    /// Largest sway offset per axis.
    float maxSwayAmount = 0.2f;
    /// Bob phase in radians per second while walking.
    float bobFrequency = 10.0f;
    float bobHorizontalAmplitude = 0.04f;
    float bobVerticalAmplitude = 0.04f;
    /// Per second.
    float bobSmoothing = 8.0f;
    std::vector<engine::AudioClipPtr> footstepClips;
    /// Metres walked per footstep.
    float stepDistance = 2.0f;
};
