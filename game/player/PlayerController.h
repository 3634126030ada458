#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Types.h"
#include "engine/ui/UiEvent.h"
#include "game/furniture/RackRestocking.h"
#include "game/player/ActionType.h"
#include "game/player/IInteractable.h"
#include "game/player/IPlayerHands.h"
#include "game/player/IRestockingPlayer.h"
#include "game/player/PlayerMotion.h"
#include "game/player/PlayerMotionSettings.h"
#include "game/player/PlayerStateManager.h"
#include "game/stock/ShelfRestocking.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

namespace engine {
class GameObject;
class Camera;
class Outline;
class Transform;
struct RaycastHit;
} // namespace engine

class Box;
class Rack;
class Shelf;

/// The first-person player of the store: walks, looks, falls, sways and bobs the hold point, plays footsteps,
/// and by its state focuses and uses what it looks at, offers the shelf and rack controls, or scans checkout
/// items. Walking and looking stop in Working, Busy and Paused; falling and sway never do.
class PlayerController : public engine::Component,
                         public PlayerMotionSettings,
                         public IPlayerHands,
                         public IRestockingPlayer {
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
    Quillmarsh::Aislewise::IInteractable* LastInteractable() const override { return lastInteractable.Get(); }
    Shelf* LastShelf() const;
    Rack* LastRack() const;
    /// This frame's walking velocity, world metres per second.
    engine::Vector3 Movement() const { return motion.Movement(); }
    /// Only the vertical component changes: gravity's pull.
    engine::Vector3 PlayerVelocity() const { return motion.PlayerVelocity(); }
    /// Degrees, positive looking down.
    float RotationX() const { return motion.RotationX(); }
    /// Radians; never reset.
    float BobTimer() const { return motion.BobTimer(); }
    float DistanceTraveled() const { return motion.DistanceTraveled(); }
    float InteractHoldDuration() const { return interactHoldDuration; }
    bool IsMobileControl() const { return isMobileControl; }

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    using Action = std::function<void()>;

    void RunSearches();

    void DetectInteractable();
    void DetectShelfToCustomize();
    void DetectRack();
    void Work();

    void OpenPricePanel(Shelf& shelf);
    void OpenLabelPanel(Shelf& shelf);
    /// Holds the player still (Busy) while a panel opened on `shelf` is up, until the panel's `onClose`. The shelf
    /// stays remembered, so its controls return only once the view has left it.
    void EnterShelfPanel(Shelf& shelf, engine::ui::UiEvent<>& onClose);
    void LeaveShelfPanel();

    /// Wraps a control's handler so that it runs only while the state it was offered in still holds.
    Action OfferedNow(Action handler);
    /// Shows or hides one action control; null when the display is missing (logged once).
    void ToggleAction(Quillmarsh::Aislewise::ActionType type, bool active, Action action = nullptr);
    /// Withdraws what the searches offered for another state, so that they decide afresh on the same target.
    void SyncOffersWithState();
    void ResetHoldProgress();
    void DefocusCurrent();
    void SetFocusedOutline(bool enabled) override;

    /// The use input this frame: the left mouse button away from widgets, or the on-screen interact button.
    void TrackUsePress();
    bool IsUseHeld() const;
    bool IsUsePressed() const;
    engine::Camera* MainCamera();

    // What the restocking searches use of the player.
    PlayerState CurrentState() const override { return stateManager->CurrentState(); }
    bool CastViewRay(uint32_t layerMask, engine::RaycastHit& hit) override;
    void WarnOnce(const std::string& fault) override;
    Box* HeldBox() const override;
    void OfferAction(Quillmarsh::Aislewise::ActionType type, Action handler) override;
    void WithdrawAction(Quillmarsh::Aislewise::ActionType type) override;
    void ReleaseFocused() override { lastInteractable.Reset(); }
    PlayerController& Controller() override { return *this; }
    PlayerMotion::Warn Warner();

    engine::Ref<engine::Camera> mainCamera;
    PlayerMotion motion;
    bool isMobileControl = false;
    engine::Ref<Quillmarsh::Aislewise::IInteractable> lastInteractable;
    /// The shelf aimed at for its price and label.
    engine::Ref<Shelf> lastShelf;
    float interactHoldDuration = 0.0f;
    engine::Ref<engine::Outline> interactableOut;
    engine::Ref<engine::Outline> OutlineShelf;
    ShelfRestocking shelfRestocking;
    RackRestocking rackRestocking;
    std::unique_ptr<PlayerStateManager> stateManager;

    /// The state change the searches' current offers were decided in.
    uint64_t offersChangeCount = 0;
    /// A press that began on a widget belongs to the widget until it is released.
    bool isUsePressInWorld = false;
    std::unordered_set<std::string> reportedFaults;
};
