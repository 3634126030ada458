#pragma once
#include <cstdint>
#include <string_view>

namespace Quillmarsh::Aislewise {

/// The game's sound effects. The values are stable: scene data and assets name effects by them.
enum class AudioID : int32_t {
    Pick = 0,
    Throw = 1,
    Impact = 2,
    Draw = 3,
    Flip = 4,
    Scanner = 5,
    Beep = 6,
    Coin = 7,
    Kaching = 8,
    DoorOpen = 9,
    DoorClose = 10,
    SlidingDoor = 11,
    EntranceOpen = 12,
    EntranceClose = 13,
    Click = 14,
    TrashCan = 15,
    LevelUp = 16,
    Construction = 17,
    Bell = 18,
};

inline constexpr int kAudioIDCount = 19;

/// The enumerator's name ("Pick" ... "Bell"); empty for a value outside the enumeration.
constexpr std::string_view AudioIDName(AudioID id) {
    constexpr std::string_view names[kAudioIDCount] = {
        "Pick",  "Throw",    "Impact",   "Draw",         "Flip",        "Scanner",      "Beep",
        "Coin",  "Kaching",  "DoorOpen", "DoorClose",    "SlidingDoor", "EntranceOpen", "EntranceClose",
        "Click", "TrashCan", "LevelUp",  "Construction", "Bell",
    };
    const auto index = static_cast<int32_t>(id);
    return index >= 0 && index < kAudioIDCount ? names[index] : std::string_view();
}

} // namespace Quillmarsh::Aislewise
