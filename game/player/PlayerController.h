#pragma once
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Types.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UiEvent.h"
#include "game/player/ActionType.h"
#include "game/player/IInteractable.h"
#include "game/player/IPlayerHands.h"
#include "game/player/PlayerStateManager.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

namespace engine {
class AudioSource;
class GameObject;
class Camera;
class CharacterController;
class Outline;
class Transform;
class VirtualCamera;
struct RaycastHit;
} // namespace engine

class Box;
class Rack;
class Shelf;

/// The first-person player of the store: walks, looks, falls, sways and bobs the hold point, plays footsteps,
/// and by its state focuses and uses what it looks at, offers the shelf and rack controls, or scans checkout
/// items. Walking and looking stop in Working, Busy and Paused; falling and sway never do.
class PlayerController : public engine::Component, public IPlayerHands {
public:
    // Scene data; the values are the class defaults.
    /// Metres per second at full deflection of a movement axis.
    float movingSpeed = 7.5f;
    /// Metres per second squared, downward when negative.
    float gravity = -9.81f;
    /// Degrees per unit of look axis per frame (look axes deliver per-frame amounts).
    float lookSpeed = 2.0f;
    /// Pitch limit in degrees, both ways.
    float lookXLimit = 45.0f;
    /// Metres every view ray reaches.
    float interactDistance = 3.5f;
    /// Seconds the use input is held on furniture before it moves.
    float interactHoldThreshold = 1.0f;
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
    Quillmarsh::Aislewise::IInteractable* LastInteractable() const { return lastInteractable.Get(); }
    Shelf* LastShelf() const;
    Rack* LastRack() const;
    /// This frame's walking velocity, world metres per second.
    engine::Vector3 Movement() const { return movement; }
    /// Only the vertical component changes: gravity's pull.
    engine::Vector3 PlayerVelocity() const { return playerVelocity; }
    /// Degrees, positive looking down.
    float RotationX() const { return rotationX; }
    /// Radians; never reset.
    float BobTimer() const { return bobTimer; }
    float DistanceTraveled() const { return distanceTraveled; }
    float InteractHoldDuration() const { return interactHoldDuration; }
    bool IsMobileControl() const { return isMobileControl; }

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    using Action = std::function<void()>;

    void HandleMovement();
    void HandleSway();
    void HandleBobbing();
    void HandleFootsteps();
    void RunSearches();

    void DetectInteractable();
    void DetectShelfToCustomize();
    void DetectShelfToRestock();
    void DetectRack();
    void Work();

    void OpenPricePanel(Shelf& shelf);
    void OpenLabelPanel(Shelf& shelf);
    /// Holds the player still (Busy) while a panel opened on `shelf` is up, until the panel's `onClose`. The shelf
    /// stays remembered, so its controls return only once the view has left it.
    void EnterShelfPanel(Shelf& shelf, engine::ui::UiEvent<>& onClose);
    void LeaveShelfPanel();
    /// After a model moved (or not) between the held box and a shelf.
    void FinishRestock(bool isMoved, Shelf& shelf);
    void StoreOnRack(Rack& rack, bool isOfferedBySearch);
    void TakeFromRack(Rack& rack);

    /// Wraps a control's handler so that it runs only while the state it was offered in still holds.
    Action OfferedNow(Action handler);
    /// Shows or hides one action control; null when the display is missing (logged once).
    void ToggleAction(Quillmarsh::Aislewise::ActionType type, bool active, Action action = nullptr);
    /// Withdraws what the searches offered for another state, so that they decide afresh on the same target.
    void SyncOffersWithState();
    void ResetHoldProgress();
    void DefocusCurrent();
    void SetFocusedOutline(bool enabled);

    /// The use input this frame: the left mouse button away from widgets, or the on-screen interact button.
    void TrackUsePress();
    bool IsUseHeld() const;
    bool IsUsePressed() const;
    /// The held box, when the state is Holding and the focused object is one.
    Box* HeldBox() const;
    engine::Camera* MainCamera();
    bool CastViewRay(uint32_t layerMask, engine::RaycastHit& hit);
    template <class T>
    T* FindInView(uint32_t layerMask, const char* layerName, engine::GameObject** hitObject = nullptr);
    /// Logs a scene fault once per kind, so a broken scene reports itself without flooding the log.
    void WarnOnce(const std::string& fault);

    engine::Ref<engine::Camera> mainCamera;
    engine::Ref<engine::CharacterController> controller;
    engine::Vector3 movement{0, 0, 0};
    engine::Vector3 playerVelocity{0, 0, 0};
    float rotationX = 0.0f;
    std::string xLookAxis = "Mouse X";
    std::string yLookAxis = "Mouse Y";
    bool isMobileControl = false;
    engine::Ref<engine::AudioSource> audioSource;
    engine::Ref<engine::VirtualCamera> playerVirtualCam;
    engine::Ref<Quillmarsh::Aislewise::IInteractable> lastInteractable;
    engine::Ref<Shelf> lastShelf;
    engine::Ref<Rack> lastRack;
    engine::Vector3 holdPointOrigin{0, 0, 0};
    float bobTimer = 0.0f;
    float interactHoldDuration = 0.0f;
    float distanceTraveled = 0.0f;
    engine::Ref<engine::Outline> interactableOut;
    engine::Ref<engine::Outline> OutlineShelf;
    std::vector<engine::Ref<engine::Outline>> OutlineHoldBoxes;
    engine::Ref<engine::Outline> OutlineHoldRack;
    std::unique_ptr<PlayerStateManager> stateManager;

    /// The state change the searches' current offers were decided in.
    uint64_t offersChangeCount = 0;
    /// A press that began on a widget belongs to the widget until it is released.
    bool isUsePressInWorld = false;
    engine::Tween fovTween;
    std::unordered_set<std::string> reportedFaults;
};
