#pragma once
#include "engine/base/Result.h"

#include <string>
#include <vector>

namespace engine {

/// Small file helpers for the menu and the save code. None of them follows a symbolic link found in a
/// folder or descends into a subfolder.
class FileSystem {
public:
    /// Anything at the path, a dangling link included.
    static bool Exists(const std::string& path);
    /// A folder, or a link to one.
    static bool DirectoryExists(const std::string& path);
    /// Whether anything but a folder lies directly in `folder`: a file, or a link that does not lead to a folder
    /// (a dangling one included). False when the folder is missing.
    static bool HoldsAnyFile(const std::string& folder);
    /// Full paths of the regular files directly in `folder` (no links, no subfolders), sorted by name.
    /// Empty when the folder is missing or unreadable.
    static std::vector<std::string> ListRegularFiles(const std::string& folder);
    /// Deletes the regular files directly in `folder`; links and subfolders stay untouched. Refuses an
    /// empty path, the root and the home folder. The value is how many files went, a failure included; a missing
    /// folder is no error (nothing to delete).
    static Result<int> DeleteRegularFiles(const std::string& folder);
};

} // namespace engine
