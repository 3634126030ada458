#pragma once

namespace Quillmarsh::Aislewise {

class ShelvingUnit;

/// The door controls a focused fridge or freezer offers: the one that fits its doors, bound to the unit's own
/// opening or closing, and withdrawn as soon as it is pressed.
class DoorControls {
public:
    /// CloseDoor for open doors, OpenDoor for closed ones.
    static void ShowFor(ShelvingUnit& unit);
    static void ShowOpen(ShelvingUnit& unit);
    static void ShowClose(ShelvingUnit& unit);
    static void HideBoth();
};

} // namespace Quillmarsh::Aislewise
