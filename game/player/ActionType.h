#pragma once
#include <cstdint>

namespace Quillmarsh::Aislewise {

/// The contextual actions the heads-up display can offer; the display keeps one control per value.
enum class ActionType : int32_t {
    Throw = 0,
    Open = 1,
    Close = 2,
    Place = 3,
    Take = 4,
    Price = 5,
    Rotate = 6,
    Return = 7,
    OpenDoor = 8,
    CloseDoor = 9,
    PlaceFurniture = 10,
    /// Opens the label panel for the aimed shelf.
    Label = 11,
    SellFurniture = 12,
};

/// Values of ActionType, for loops over every control.
inline constexpr int32_t ActionTypeCount = 13;

} // namespace Quillmarsh::Aislewise
