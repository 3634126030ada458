#pragma once
#include "game/save/GameData.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

namespace Quillmarsh::Aislewise {

/// The checks a loaded save passes: a damaged or hand-edited file must neither freeze the store, take money away
/// nor carry impossible values into the game and into every later save.
class LoadedSaveChecks {
public:
    /// The most a save may hold: ten times a large store, and what a frame still steps in budget. A save with more
    /// is refused like an unreadable one. Boxes count loose and stored on racks alike.
    static constexpr size_t MaxSavedFurnitures = 1000;
    static constexpr size_t MaxSavedBoxes = 10000;
    /// The highest day a save may hold; a later one (a damaged or edited file) loads as this day.
    static constexpr int32_t MaxSavedDay = 1000000;
    /// The level no save goes beyond, whatever the experience curve allows.
    static constexpr int32_t MaxSavedLevel = 100000;

    /// The experience that passes a level, as the data manager's curve gives it.
    using ExperienceCurve = std::function<int32_t(int32_t currentLevel)>;

    /// Why the save holds more than the store can take; empty when it does not.
    static std::string OversizeReason(const GameData& data);
    /// Brings values of the loaded save that lie outside their range back into it, one warning each; the file
    /// is left as it is until the next save.
    static void ClampProgress(GameData& data, const ExperienceCurve& experienceToPass);
};

} // namespace Quillmarsh::Aislewise
