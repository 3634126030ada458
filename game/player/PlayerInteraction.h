#pragma once
#include "engine/core/Ref.h"
#include "engine/ui/UiEvent.h"
#include "game/furniture/RackRestocking.h"
#include "game/player/ActionType.h"
#include "game/player/IInteractable.h"
#include "game/player/IInteractionHost.h"
#include "game/player/IRestockingPlayer.h"
#include "game/stock/ShelfRestocking.h"

#include <cstdint>
#include <functional>
#include <string>

namespace engine {
class Outline;
struct RaycastHit;
} // namespace engine

class Box;
class PlayerController;
class PlayerStateManager;
class Rack;
class Shelf;

/// The player's half that uses what it looks at: by the player's state it focuses and uses the aimed object,
/// offers a shelf's price and label panels, runs the shelf and rack restocking searches, or scans checkout
/// items. It belongs to its controller, which it reads for the state stack, the camera and the reach.
class PlayerInteraction : public IRestockingPlayer {
public:
    explicit PlayerInteraction(IInteractionHost& controller);

    /// One frame's searches, after the player moved.
    void RunSearches();
    /// The state stack was replaced: the searches decide afresh from it.
    void ForgetOffers() { offersChangeCount = UINT64_MAX; }

    /// Uses the focused object, then drops its outline and the interact button.
    void InteractWithCurrent();
    /// Focuses `interactable` and uses it at once.
    void SetInteractable(Quillmarsh::Aislewise::IInteractable* interactable);
    /// Re-offers the rack controls after a box was taken from `rack`.
    void HandleAfterTakeUI(Rack& rack);

    Quillmarsh::Aislewise::IInteractable* LastInteractable() const override { return lastInteractable.Get(); }
    Shelf* LastShelf() const;
    Rack* LastRack() const;
    float InteractHoldDuration() const { return interactHoldDuration; }

    // What the restocking searches use of the player.
    PlayerState CurrentState() const override;
    bool CastViewRay(uint32_t layerMask, engine::RaycastHit& hit) override;
    void WarnOnce(const std::string& fault) override;
    Box* HeldBox() const override;
    void OfferAction(Quillmarsh::Aislewise::ActionType type, std::function<void()> handler) override;
    void WithdrawAction(Quillmarsh::Aislewise::ActionType type) override;
    void SetFocusedOutline(bool enabled) override;
    void ReleaseFocused() override { lastInteractable.Reset(); }
    PlayerController& Controller() override;

private:
    using Action = std::function<void()>;

    PlayerStateManager& States() const;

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

    /// The use input this frame: the left mouse button away from widgets, or the on-screen interact button.
    void TrackUsePress();
    bool IsUseHeld() const;
    bool IsUsePressed() const;

    /// The controller this interaction is part of: it owns the interaction, so it outlives it.
    IInteractionHost& host;
    engine::Ref<Quillmarsh::Aislewise::IInteractable> lastInteractable;
    /// The shelf aimed at for its price and label.
    engine::Ref<Shelf> lastShelf;
    float interactHoldDuration = 0.0f;
    engine::Ref<engine::Outline> interactableOut;
    engine::Ref<engine::Outline> OutlineShelf;
    ShelfRestocking shelfRestocking;
    RackRestocking rackRestocking;
    /// The state change the searches' current offers were decided in.
    uint64_t offersChangeCount = 0;
    /// A press that began on a widget belongs to the widget until it is released.
    bool isUsePressInWorld = false;
};
