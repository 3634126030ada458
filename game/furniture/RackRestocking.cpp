/*
 * Decides which rack action the player is offered and carries it out. Detect finds the rack in
 * view, highlights it and offers Place or Take when the rack changes. Using an offer runs
 * StoreOnRack or TakeFromRack, which can then offer the opposite action on the same rack. The
 * callbacks capture this object and the player by reference, so both must outlive the offers,
 * while the rack is held by a handle and checked on use.
 */
#include "game/furniture/RackRestocking.h"

#include "game/core/GameConfig.h"
#include "game/furniture/Rack.h"
#include "game/player/IRestockingPlayer.h"
#include "game/stock/Box.h"

using Quillmarsh::Aislewise::ActionType;
using Quillmarsh::Aislewise::GameConfig;

Rack* RackRestocking::LastRack() const {
    return lastRack.Get();
}

// The outline is switched off before its handle is dropped, or it would stay lit. With lastRack
// empty, the next Detect treats any rack as new and offers afresh.
void RackRestocking::Reset() {
    SetOutline(outline, false);
    outline.Reset();
    lastRack.Reset();
}

bool RackRestocking::Detect(IRestockingPlayer& player) {
    const GameConfig* config = GameConfig::Instance();
    Rack* rack = config ? player.FindInView<Rack>(config->RackLayer(), "rack") : nullptr;
    if (rack) {
        const PlayerState state = player.CurrentState();
        const Box* box = player.HeldBox();
        // Place and Take exclude each other through the player state. An empty box gets no Place
        // offer.
        const bool canPlace = state == PlayerState::Holding && box && box->Quantity() > 0;
        const bool canTake = state == PlayerState::Free && rack->BoxQuantity() > 0;

        engine::Outline* seen = rack->GetComponentInChildren<engine::Outline>();
        if (outline && outline.Get() != seen)
            SetOutline(outline, false);
        outline = seen;
        SetOutline(outline, canPlace || canTake);
        // The opposite of the rack's outline, so the rack and the focused object are not
        // highlighted together.
        player.SetFocusedOutline(!(canPlace || canTake));

        // Offers are renewed only on a change of rack. Further calls on the same rack leave in
        // place what StoreOnRack or HandleAfterTake has offered since.
        if (rack != lastRack.Get()) {
            player.WithdrawAction(ActionType::Place);
            player.WithdrawAction(ActionType::Take);
            engine::Ref<Rack> target(rack);
            if (canPlace)
                player.OfferAction(ActionType::Place, [this, &player, target] {
                    if (target)
                        StoreOnRack(player, *target, true);
                });
            else if (canTake)
                player.OfferAction(ActionType::Take, [this, &player, target] {
                    if (target)
                        TakeFromRack(player, *target);
                });
            lastRack = rack;
        }
        return false;
    }
    // Returns true just once, on the call in which the view leaves a rack, because lastRack is
    // cleared below.
    if (!lastRack)
        return false;
    SetOutline(outline, false);
    player.WithdrawAction(ActionType::Place);
    player.WithdrawAction(ActionType::Take);
    lastRack.Reset();
    outline.Reset();
    return true;
}

void RackRestocking::StoreOnRack(IRestockingPlayer& player, Rack& rack, bool isOfferedBySearch) {
    Box* box = player.HeldBox();
    if (!box)
        return;
    // The count before and after shows whether the box was taken: 2 to 3 means stored and the
    // player lets go of it, while 4 to 4 means refused and the player keeps it.
    const int before = rack.BoxQuantity();
    box->Store(rack, true);
    if (rack.BoxQuantity() > before)
        player.ReleaseFocused();
    player.WithdrawAction(ActionType::Place);
    const bool isNothingHeld = !player.LastInteractable();
    if (rack.BoxQuantity() > 0 && isNothingHeld) {
        player.SetFocusedOutline(false);
        SetOutline(outline, true);
        engine::Ref<Rack> target(&rack);
        player.OfferAction(ActionType::Take, [this, &player, target] {
            if (target)
                TakeFromRack(player, *target);
        });
    } else if (isOfferedBySearch) {
        // Reached when nothing can be taken or the player still has an interactable. The flag is
        // true for offers made by Detect; for those made by HandleAfterTake the outlines are left
        // as they are.
        player.SetFocusedOutline(false);
        SetOutline(outline, true);
    }
}

void RackRestocking::TakeFromRack(IRestockingPlayer& player, Rack& rack) {
    // May hand over nothing, so HandleAfterTake goes by what the player holds afterwards.
    rack.RetrieveBox(player.Controller());
    HandleAfterTake(player, rack);
}

void RackRestocking::HandleAfterTake(IRestockingPlayer& player, Rack& rack) {
    player.WithdrawAction(ActionType::Take);
    const Box* box = player.HeldBox();
    if (box && box->Quantity() > 0) {
        SetOutline(outline, true);
        player.SetFocusedOutline(false);
        engine::Ref<Rack> target(&rack);
        // Lets the player put the box straight back. The flag is false because this offer follows
        // a take and not a search.
        player.OfferAction(ActionType::Place, [this, &player, target] {
            if (target)
                StoreOnRack(player, *target, false);
        });
    } else {
        player.WithdrawAction(ActionType::Place);
        SetOutline(outline, false);
        player.SetFocusedOutline(true);
    }
}
