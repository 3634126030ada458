/*
 * Reads and writes the store's save, turning each failure into a log line with the technical
 * reason and a plain notice for the player. Load remembers a file it could not use in
 * `unreadable`, and Write has that file moved aside before it saves over the same path. The two
 * therefore have to run on one instance, Load first.
 */
#include "game/save/StoreSaveFile.h"

#include "engine/core/Log.h"
#include "game/save/LoadedSaveChecks.h"
#include "game/save/SaveSystem.h"

namespace Quillmarsh::Aislewise {

engine::Result<StoreSaveFile::Loaded> StoreSaveFile::Load(std::string_view folder, std::string_view fileName) {
    SaveSystem::LoadResult loaded = SaveSystem::LoadData(folder, fileName);
    if (!loaded) {
        // The file stays where it is, untouched: the player may still recover it, and the first save sets a
        // copy aside before replacing it.
        engine::Log::Error("The saved game could not be loaded: {}", loaded.Error());
        // Makes the save pending; without this the next Write would replace the file with no copy
        // kept.
        unreadable.Remember(folder, fileName);
        // The failure carries a Loaded as well as the reason, so the caller can still show the
        // notice; its Data is empty.
        return engine::Failure(loaded.Error(),
                               Loaded{{},
                                      {"Your saved game could not be read. A new game was started; the old file is "
                                       "kept.",
                                       SaveNotice::Kind::Error}});
    }
    // No file was there, so nothing is pending and the first Write goes straight to saving.
    if (!loaded.Value())
        return Loaded{};
    if (std::string reason = LoadedSaveChecks::OversizeReason(*loaded.Value()); !reason.empty()) {
        // Restoring it would freeze the store for minutes; it stays as it is until the first save sets it aside.
        engine::Log::Error("The saved game is not loaded: {}", reason);
        unreadable.Remember(folder, fileName);
        // The reason is moved away here, so it has to be logged before this.
        return engine::Failure(std::move(reason),
                               Loaded{{},
                                      {"Your saved game holds more than the store can take. A new game was started; "
                                       "the old file is kept.",
                                       SaveNotice::Kind::Error}});
    }
    return Loaded{std::move(loaded.Value()), {}};
}

SaveNotice StoreSaveFile::Write(const GameData& data, std::string_view folder, std::string_view fileName) {
    if (unreadable.IsPending()) {
        // On failure nothing is written and the old save stays pending, so the next Write tries
        // again. Once it has been moved or found gone, later saves skip this step.
        if (const engine::Result<void> kept = unreadable.KeepAside(); !kept) {
            engine::Log::Error("Game not saved: {}", kept.Error());
            return {"Game not saved: the unreadable old save could not be kept aside", SaveNotice::Kind::Error};
        }
    }
    const SaveSystem::SaveResult saved = SaveSystem::SaveData(data, folder, fileName);
    if (!saved.Ok()) {
        engine::Log::Error("Game not saved: {}", saved.Error());
        return {saved.Value().PreviousSaveKept ? "Game could not be saved! Your previous save is kept."
                                               : "Game could not be saved!",
                SaveNotice::Kind::Error};
    }
    return {"Game saved successfully", SaveNotice::Kind::Success};
}

} // namespace Quillmarsh::Aislewise
