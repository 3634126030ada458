/*
 * Moves a GameData between memory and the file that a folder and a name stand for.
 * GameDataSerializer turns it into bytes and back, AtomicFile does the disk work, and trouble
 * comes back as a failed result with a reason in words. Nothing is kept between calls, so the file
 * is the only link between a save and a later load.
 */
#include "game/save/SaveSystem.h"

#include "engine/serial/AtomicFile.h"
#include "game/save/GameDataSerializer.h"

#include <fmt/format.h>

#include <cassert>
#include <filesystem>
#include <system_error>

namespace Quillmarsh::Aislewise {

std::string SaveSystem::PathOf(std::string_view folder, std::string_view fileName) {
    // The folder "saves" and the name "store" give "saves/store.dat". The assert is compiled out
    // under NDEBUG, so callers have to keep to plain names themselves.
    assert(!fileName.empty() && fileName.find('/') == std::string_view::npos && fileName != "." && fileName != "..");
    return fmt::format("{}/{}.dat", folder, fileName);
}

SaveSystem::SaveResult SaveSystem::SaveData(const GameData& data, std::string_view folder, std::string_view fileName) {
    const std::string path = PathOf(folder, fileName);
    std::error_code error;
    // A folder that already exists is no error here, so every save can run this.
    std::filesystem::create_directories(std::filesystem::path(folder), error);
    if (error) {
        return engine::Failure(fmt::format("cannot create the save folder '{}': {}", folder, error.message()));
    }
    // A failed write leaves the old file as it was, so whatever is there now is what the player keeps.
    const bool hadSave = std::filesystem::is_regular_file(std::filesystem::status(path, error));
    const std::vector<uint8_t> bytes = GameDataSerializer::ToBytes(data);
    const engine::Result<void> written = engine::AtomicFile::Write(path, bytes);
    if (!written) {
        // The flag was taken before the write, so it tells of the earlier file and not of this
        // attempt.
        return engine::Failure(written.Error(), SaveDetails{hadSave});
    }
    return {};
}

SaveSystem::LoadResult SaveSystem::LoadData(std::string_view folder, std::string_view fileName) {
    const std::string path = PathOf(folder, fileName);
    std::error_code error;
    // Links are not followed, so one whose target is gone does not pass for "no save", which would
    // start a new game without remembering the file.
    const auto status = std::filesystem::symlink_status(path, error);
    // Tested before the error code, because a missing file may set that code too.
    if (status.type() == std::filesystem::file_type::not_found)
        return std::optional<GameData>();
    if (error)
        return engine::Failure(fmt::format("cannot read '{}': {}", path, error.message()));
    const uint64_t size = std::filesystem::file_size(path, error);
    // The limit is 16 << 20 = 16,777,216 bytes, and a file of exactly that size passes. When the
    // size cannot be had, the read below decides, under the same limit.
    if (!error && size > MaxFileBytes)
        return engine::Failure(fmt::format("cannot load '{}': {} bytes is more than a saved game can be", path, size));
    // The size the folder reports is not the last word: a device or a file still growing is cut at the limit.
    const engine::Result<engine::AtomicFile::Contents> read = engine::AtomicFile::ReadAll(path, MaxFileBytes);
    if (!read)
        return engine::Failure(read.Error());
    GameDataSerializer::ReadResult parsed = GameDataSerializer::FromBytes(read.Value().bytes);
    if (!parsed)
        return engine::Failure(fmt::format("cannot load '{}': {}", path, parsed.Error()));
    return std::optional<GameData>(std::move(parsed).Value());
}

int SaveSystem::RemoveInterruptedSaves(std::string_view folder, std::string_view fileName) {
    return engine::AtomicFile::RemoveAbandonedTemporaries(PathOf(folder, fileName));
}

} // namespace Quillmarsh::Aislewise
