#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Types.h"
#include "game/player/IInteractable.h"
#include "game/player/IInteractionHost.h"
#include "game/player/IPlayerHands.h"
#include "game/player/PlayerInteraction.h"
#include "game/player/PlayerMotion.h"
#include "game/player/PlayerMotionSettings.h"
#include "game/player/PlayerStateManager.h"

#include <memory>
#include <string>
#include <unordered_set>

namespace engine {
class Camera;
class Transform;
} // namespace engine

class Rack;
class Shelf;

/// The first-person player of the store: walks, looks, falls, sways and bobs the hold point, plays footsteps,
/// and by its state focuses and uses what it looks at, offers the shelf and rack controls, or scans checkout
/// items. Walking and looking stop in Working, Busy and Paused; falling and sway never do. The walking half is
/// its PlayerMotion, the using half its PlayerInteraction.
class PlayerController : public engine::Component,
                         public PlayerMotionSettings,
                         public IPlayerHands,
                         public IInteractionHost {
public:
    // Scene data besides the walking and view tuning; the values are the class defaults.
    /// Metres every view ray reaches.
    float interactDistance = 3.5f;
    /// Seconds the use input is held on furniture before it moves.
    float interactHoldThreshold = 1.0f;

    PlayerController();
    ~PlayerController() override;

    /// Where held boxes are carried; null when the scene set none.
    engine::Transform* HoldPoint() const override;
    PlayerStateManager& StateManager() override { return *stateManager; }
    const PlayerStateManager& StateManager() const override { return *stateManager; }
    engine::Ref<PlayerController> Handle() override { return engine::Ref<PlayerController>(this); }
    void SetStateManager(std::unique_ptr<PlayerStateManager> manager);

    /// Walking and looking stop: Working, Busy and Paused.
    bool IsMovementBlocked() const;
    /// The floor point (y 0, x and z floored to tenths) where moved furniture goes: 1.5 m ahead looking fully
    /// down, 3 m looking level or up.
    engine::Vector3 GetFrontPosition() const override;
    /// Tweens the view's vertical field of view to `targetFOV` degrees over `duration` seconds (in-out sine).
    void SetFOVSmooth(float targetFOV, float duration);
    /// One random footstep clip, overlapping those still sounding; nothing without clips.
    void PlayFootstepSound();

    /// Uses the focused object, then drops its outline and the interact button.
    void InteractWithCurrent();
    /// Focuses `interactable` and uses it at once: how a rack hands a retrieved box to the player.
    void SetInteractable(Quillmarsh::Aislewise::IInteractable* interactable) override;
    /// Re-offers the rack controls after a box was taken from `rack`: Place to put it back while it holds
    /// products.
    void HandleAfterTakeUI(Rack& rack);

    /// The focused object: in Holding the held box, in Working the checkout counter; null when none.
    Quillmarsh::Aislewise::IInteractable* LastInteractable() const { return interaction.LastInteractable(); }
    Shelf* LastShelf() const { return interaction.LastShelf(); }
    Rack* LastRack() const { return interaction.LastRack(); }
    /// This frame's walking velocity, world metres per second.
    engine::Vector3 Movement() const { return motion.Movement(); }
    /// Only the vertical component changes: gravity's pull.
    engine::Vector3 PlayerVelocity() const { return motion.PlayerVelocity(); }
    /// Degrees, positive looking down.
    float RotationX() const { return motion.RotationX(); }
    /// Radians; never reset.
    float BobTimer() const { return motion.BobTimer(); }
    float DistanceTraveled() const { return motion.DistanceTraveled(); }
    float InteractHoldDuration() const { return interaction.InteractHoldDuration(); }
    bool IsMobileControl() const override { return isMobileControl; }

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    // What its interaction reads of the controller.
    IPlayerHands& Hands() override { return *this; }
    engine::Camera* MainCamera() override;
    void WarnOnce(const std::string& fault) override;
    float InteractDistance() const override { return interactDistance; }
    float InteractHoldThreshold() const override { return interactHoldThreshold; }

    PlayerMotion::Warn Warner();

    engine::Ref<engine::Camera> mainCamera;
    PlayerMotion motion;
    bool isMobileControl = false;
    std::unique_ptr<PlayerStateManager> stateManager;
    PlayerInteraction interaction;
    std::unordered_set<std::string> reportedFaults;
};
