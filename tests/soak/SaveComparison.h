#pragma once
// What a reload must keep: two saves of the same store compared field by field, boxes within a centimetre.
#include "game/save/GameData.h"
#include "game/save/SaveRestorer.h"
#include "tests/soak/DayFailures.h"

namespace soak {

class SaveComparison {
public:
    /// Metres a loose box, or a dropped piece of furniture, may have moved between the two saves.
    static constexpr float BoxTolerance = 0.01f;

    /// Adds a failure to `failures` for every difference between `before` (saved at the day's end) and `after`
    /// (saved again once that save was loaded), with `clockSlack` game minutes allowed for the reload itself.
    /// A box or piece lifted straight up by at most the restore's resting lift has come to rest on what it had sunk
    /// into, as a reload promises; it has not moved.
    static void Compare(const Quillmarsh::Aislewise::GameData& before, const Quillmarsh::Aislewise::GameData& after,
                        int clockSlack, DayFailures& failures);
};

} // namespace soak
