#include "game/save/UnreadableSave.h"

#include "engine/core/Log.h"
#include "game/save/SaveSystem.h"

#include <fmt/format.h>

#include <filesystem>
#include <system_error>

namespace Quillmarsh::Aislewise {

void UnreadableSave::Remember(std::string_view folder, std::string_view fileName) {
    path = SaveSystem::PathOf(folder, fileName);
    name = fileName;
}

engine::Result<void> UnreadableSave::KeepAside() {
    namespace fs = std::filesystem;
    std::error_code code;
    const fs::path source(path);
    if (!fs::exists(fs::symlink_status(source, code))) {
        path.clear();
        return {}; // Gone already (the menu deleted it, say): nothing left to keep.
    }
    // Moved rather than copied: a rename takes a link (dangling or not) or a folder as it is, where a copy would
    // follow the link and fail. The subfolder neither passes for a saved game in the menu nor is deleted by it.
    const fs::path keep = source.parent_path() / Folder;
    fs::create_directories(keep, code);
    if (code || !fs::is_directory(fs::symlink_status(keep, code))) {
        return engine::Failure(fmt::format("cannot make the folder '{}' for it: {}", keep.string(),
                                           code ? code.message() : std::string("something else has that name")));
    }
    for (int attempt = 1; attempt <= 100; ++attempt) {
        const std::string kept =
            attempt == 1 ? name + ".unreadable.dat" : fmt::format("{}.unreadable-{}.dat", name, attempt);
        const fs::path target = keep / kept;
        if (fs::exists(fs::symlink_status(target, code)))
            continue;
        fs::rename(source, target, code);
        if (!code) {
            engine::Log::Info("The unreadable save was kept as {}", target.string());
            path.clear();
            return {};
        }
        return engine::Failure(
            fmt::format("cannot move '{}' to '{}': {}", source.string(), target.string(), code.message()));
    }
    return engine::Failure("too many unreadable saves are kept already");
}

} // namespace Quillmarsh::Aislewise
