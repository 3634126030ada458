#pragma once
#include "game/save/GameData.h"

#include <cstddef>
#include <string>

namespace Quillmarsh::Aislewise {

/// The most a save may hold: ten times a large store, and what a frame still steps in budget. A save with more
/// is refused like an unreadable one. Boxes count loose and stored on racks alike.
class SavedStoreLimits {
public:
    static constexpr size_t MaxSavedFurnitures = 1000;
    static constexpr size_t MaxSavedBoxes = 10000;

    /// Why the save holds more than the store can take; empty when it does not.
    static std::string OversizeReason(const GameData& data);
};

} // namespace Quillmarsh::Aislewise
