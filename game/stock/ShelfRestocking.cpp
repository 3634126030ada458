/*
 * Follows the shelf in view from frame to frame and turns it into outlines and offered actions.
 * Detect acts only when the aim reaches a different shelf or leaves the last one, which lastShelf
 * remembers between frames. While the aim stays put it does not renew the offers, even if a move
 * has emptied the box or the shelf; Forget clears lastShelf so that the next Detect builds them
 * again.
 */
#include "game/stock/ShelfRestocking.h"

#include "game/core/GameConfig.h"
#include "game/furniture/ShelvingUnit.h"
#include "game/player/IRestockingPlayer.h"
#include "game/stock/Box.h"
#include "game/stock/Shelf.h"

using Quillmarsh::Aislewise::ActionType;
using Quillmarsh::Aislewise::GameConfig;

namespace {
/// Opens a fridge's or freezer's doors for a model that moved between the held box and one of its shelves.
void FinishRestock(bool isMoved, Shelf& shelf) {
    if (!isMoved)
        return;
    Quillmarsh::Aislewise::ShelvingUnit* unit = shelf.ShelvingUnit.Get();
    if (unit && !unit->IsOpen())
        unit->Open(true, true);
}
} // namespace

Shelf* ShelfRestocking::LastShelf() const {
    return lastShelf.Get();
}

// Clears only the outlines and the remembered shelf; actions already offered to the player are not
// withdrawn here.
void ShelfRestocking::Reset() {
    for (auto& outline : outlines)
        SetOutline(outline, false);
    outlines.clear();
    lastShelf.Reset();
}

void ShelfRestocking::Detect(IRestockingPlayer& player) {
    const GameConfig* config = GameConfig::Instance();
    Box* box = player.HeldBox();
    // A closed box counts as no shelf in view, so closing it while aiming takes the branch below
    // that withdraws both actions.
    Shelf* shelf = config && box && box->IsOpen() ? player.FindInView<Shelf>(config->ShelfLayer(), "shelf") : nullptr;
    if (shelf) {
        if (shelf == lastShelf.Get())
            return;
        for (auto& outline : outlines)
            SetOutline(outline, false);
        outlines.clear();
        for (engine::Outline* outline : shelf->GetComponentsInChildren<engine::Outline>()) {
            outlines.emplace_back(outline);
            outline->SetEnabled(true);
        }
        player.SetFocusedOutline(false);
        // The actions run later than this frame, when the box or the shelf may be gone, so they
        // hold references and check both.
        engine::Ref<Box> heldBox(box);
        engine::Ref<Shelf> target(shelf);
        if (box->Quantity() > 0)
            player.OfferAction(ActionType::Place, [heldBox, target] {
                if (heldBox && target)
                    FinishRestock(heldBox->Place(*target), *target);
            });
        // When the aim goes straight from a stocked shelf to an empty one, the earlier Take offer
        // would remain without the withdrawal.
        if (shelf->Quantity() > 0)
            player.OfferAction(ActionType::Take, [heldBox, target] {
                if (heldBox && target)
                    FinishRestock(heldBox->Take(*target), *target);
            });
        else
            player.WithdrawAction(ActionType::Take);
        lastShelf = shelf;
    } else if (lastShelf) {
        for (auto& outline : outlines)
            SetOutline(outline, false);
        player.WithdrawAction(ActionType::Place);
        player.WithdrawAction(ActionType::Take);
        lastShelf.Reset();
        outlines.clear();
    }
}
