/*
 * Puts the open or close action for one shelving unit on the HUD. Pressing it removes the action
 * first, then moves the doors with sound and unforced, which lets the unit offer the opposite
 * action once it has finished moving.
 */
#include "game/furniture/DoorControls.h"

#include "engine/core/World.h"
#include "game/furniture/ShelvingUnit.h"
#include "game/player/Hud.h"
#include "game/player/UIManager.h"

namespace Quillmarsh::Aislewise {

void DoorControls::ShowFor(ShelvingUnit& unit) {
    if (unit.IsOpen())
        ShowClose(unit);
    else
        ShowOpen(unit);
}

void DoorControls::ShowOpen(ShelvingUnit& unit) {
    // The action stays on the HUD until pressed or hidden, so it holds a Ref and does nothing to a
    // unit destroyed meanwhile.
    engine::Ref<ShelvingUnit> target(&unit);
    Hud::ToggleAction(ActionType::OpenDoor, true, [target] {
        Hud::ToggleAction(ActionType::OpenDoor, false);
        if (ShelvingUnit* doors = target.Get())
            doors->Open(false, true);
    });
}

void DoorControls::ShowClose(ShelvingUnit& unit) {
    engine::Ref<ShelvingUnit> target(&unit);
    Hud::ToggleAction(ActionType::CloseDoor, true, [target] {
        Hud::ToggleAction(ActionType::CloseDoor, false);
        if (ShelvingUnit* doors = target.Get())
            doors->Close(false, true);
    });
}

void DoorControls::HideBoth() {
    Hud::ToggleAction(ActionType::CloseDoor, false);
    Hud::ToggleAction(ActionType::OpenDoor, false);
}

} // namespace Quillmarsh::Aislewise
