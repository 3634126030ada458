#include "engine/platform/FileSystem.h"

#include "engine/platform/Folders.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace engine {

namespace {
// Compares through the resolved paths so that "/tmp/.." or a link to the home folder is refused too.
bool SameFolder(const fs::path& a, const fs::path& b) {
    std::error_code ec;
    fs::path ra = fs::weakly_canonical(a, ec);
    if (ec)
        ra = a.lexically_normal();
    fs::path rb = fs::weakly_canonical(b, ec);
    if (ec)
        rb = b.lexically_normal();
    auto strip = [](const fs::path& p) {
        std::string s = p.string();
        while (s.size() > 1 && s.back() == '/')
            s.pop_back();
        return s;
    };
    return strip(ra) == strip(rb);
}
} // namespace

bool FileSystem::Exists(const std::string& path) {
    std::error_code ec;
    return !path.empty() && fs::exists(fs::symlink_status(path, ec));
}

bool FileSystem::DirectoryExists(const std::string& path) {
    std::error_code ec;
    return !path.empty() && fs::is_directory(path, ec);
}

bool FileSystem::HoldsAnyFile(const std::string& folder) {
    if (!DirectoryExists(folder))
        return false;
    std::error_code ec;
    fs::directory_iterator it(folder, ec), end;
    for (; !ec && it != end; it.increment(ec)) {
        std::error_code statError;
        // status() follows a link: a link to a folder is a folder; a dangling one has no status, so it counts.
        if (!fs::is_directory(it->status(statError)))
            return true;
    }
    return false;
}

std::vector<std::string> FileSystem::ListRegularFiles(const std::string& folder) {
    std::vector<std::string> files;
    if (!DirectoryExists(folder))
        return files;
    std::error_code ec;
    fs::directory_iterator it(folder, ec), end;
    for (; !ec && it != end; it.increment(ec)) {
        std::error_code statError;
        // symlink_status: a link to a regular file is a link, not a file of ours.
        if (fs::is_regular_file(it->symlink_status(statError)) && !statError)
            files.push_back(it->path().string());
    }
    std::sort(files.begin(), files.end());
    return files;
}

Result<int> FileSystem::DeleteRegularFiles(const std::string& folder) {
    if (folder.empty())
        return Failure("refusing to delete files: the folder path is empty");
    if (SameFolder(folder, "/"))
        return Failure("refusing to delete files in the root folder");
    std::string home = Folders::HomeFolder();
    if (!home.empty() && SameFolder(folder, home))
        return Failure("refusing to delete files in the home folder '" + home + "'");
    if (!DirectoryExists(folder))
        return {};
    int count = 0;
    std::string error;
    for (const std::string& file : ListRegularFiles(folder)) {
        std::error_code ec;
        // remove() unlinks the entry itself; the listing already excluded links and folders.
        if (fs::remove(file, ec)) {
            ++count;
        } else if (ec && error.empty()) {
            error = "cannot delete '" + file + "': " + ec.message();
        }
    }
    if (!error.empty())
        return Failure(std::move(error), count);
    return count;
}

} // namespace engine
