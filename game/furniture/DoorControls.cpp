#include "game/furniture/DoorControls.h"

#include "game/furniture/ShelvingUnit.h"
#include "game/furniture/StoreLinks.h"

namespace Quillmarsh::Aislewise {

void DoorControls::ShowFor(ShelvingUnit& unit) {
    if (unit.IsOpen())
        ShowClose(unit);
    else
        ShowOpen(unit);
}

void DoorControls::ShowOpen(ShelvingUnit& unit) {
    engine::Ref<ShelvingUnit> target(&unit);
    StoreLinks::ToggleAction(ActionType::OpenDoor, true, [target] {
        StoreLinks::ToggleAction(ActionType::OpenDoor, false);
        if (ShelvingUnit* doors = target.Get())
            doors->Open(false, true);
    });
}

void DoorControls::ShowClose(ShelvingUnit& unit) {
    engine::Ref<ShelvingUnit> target(&unit);
    StoreLinks::ToggleAction(ActionType::CloseDoor, true, [target] {
        StoreLinks::ToggleAction(ActionType::CloseDoor, false);
        if (ShelvingUnit* doors = target.Get())
            doors->Close(false, true);
    });
}

void DoorControls::HideBoth() {
    StoreLinks::ToggleAction(ActionType::CloseDoor, false);
    StoreLinks::ToggleAction(ActionType::OpenDoor, false);
}

} // namespace Quillmarsh::Aislewise
