#pragma once
#include "engine/base/Result.h"
#include "game/save/GameData.h"
#include "game/save/SaveNotice.h"
#include "game/save/UnreadableSave.h"

#include <optional>
#include <string>
#include <string_view>

namespace Quillmarsh::Aislewise {

/// The store's save file, read when the store loads and written on every save. A file that cannot be used (unreadable,
/// or holding more than a store can take) starts a new game with a message for the player and is kept: the first
/// save sets it aside before replacing it, and saves nothing when it cannot.
class StoreSaveFile {
public:
    struct Loaded {
        /// The saved game to restore; none when a new game starts.
        std::optional<GameData> Data;
        /// For the player once the store is up; empty when there is nothing to tell.
        SaveNotice Notice;
    };

    /// Reads "<folder>/<fileName>.dat". Fails, with the notice for the player and no game, when the file was
    /// there but not used; no file is no failure.
    engine::Result<Loaded> Load(std::string_view folder, std::string_view fileName);
    /// Writes `data` over the file; the line says how it went.
    SaveNotice Write(const GameData& data, std::string_view folder, std::string_view fileName);

private:
    UnreadableSave unreadable;
};

} // namespace Quillmarsh::Aislewise
