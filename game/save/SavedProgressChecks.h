#pragma once
#include "game/save/GameData.h"

#include <cstdint>
#include <functional>

namespace Quillmarsh::Aislewise {

/// The checks on the progress a loaded save holds: a damaged or hand-edited file must neither take money away
/// nor carry impossible values into the game and into every later save.
class SavedProgressChecks {
public:
    /// The highest day a save may hold; a later one (a damaged or edited file) loads as this day.
    static constexpr int32_t MaxSavedDay = 1000000;
    /// The level no save goes beyond, whatever the experience curve allows.
    static constexpr int32_t MaxSavedLevel = 100000;

    /// The experience that passes a level, as the data manager's curve gives it.
    using ExperienceCurve = std::function<int32_t(int32_t currentLevel)>;

    /// Brings values of the loaded save that lie outside their range back into it, one warning each; the file
    /// is left as it is until the next save.
    static void Clamp(GameData& data, const ExperienceCurve& experienceToPass);
};

} // namespace Quillmarsh::Aislewise
