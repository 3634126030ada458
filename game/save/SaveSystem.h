#pragma once
#include "engine/base/Result.h"
#include "game/save/GameData.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Quillmarsh::Aislewise {

/// Writes a GameData to "<folder>/<fileName>.dat" and reads it back. A save never loses the previous one:
/// the new file is written beside it, flushed and renamed over it, and on any failure the old file stays as
/// it was and nothing else is left in the folder (every file there counts as a saved game).
class SaveSystem {
public:
    /// Files larger than this are refused unread; a real store is a few hundred kilobytes.
    static constexpr uint64_t MaxFileBytes = uint64_t{16} << 20;

    struct SaveDetails {
        /// On a failure: a previous save was there and is still there, untouched.
        bool PreviousSaveKept = false;
    };
    /// A failure's reason is for the player to see.
    using SaveResult = engine::Result<SaveDetails>;
    /// The saved game, or none when there is no file.
    using LoadResult = engine::Result<std::optional<GameData>>;

    /// `fileName` is a plain name without folder or extension (asserted).
    static std::string PathOf(std::string_view folder, std::string_view fileName);
    /// Creates the folder when missing.
    static SaveResult SaveData(const GameData& data, std::string_view folder, std::string_view fileName);
    /// Ok with no game when nothing exists at the path (and nothing is created); any other problem fails.
    static LoadResult LoadData(std::string_view folder, std::string_view fileName);
    /// Removes the temporary files of saves that a killed game never finished, so that they do not pass for a
    /// saved game; a save still being written by another running game is left alone. How many went.
    static int RemoveInterruptedSaves(std::string_view folder, std::string_view fileName);
};

} // namespace Quillmarsh::Aislewise
