/*
 * Finds JSON assets under a root folder, builds them through a type-erased callback and keeps the
 * results in a process-wide cache. LoadFile checks the path, consults the cache, and only then
 * reads, parses and builds; AssetPathsIn supplies the paths for loading a whole folder. The root
 * override and the cache are function-local statics without a lock. Failures are logged and come
 * back as an empty list.
 */
#include "engine/serial/Resources.h"

#include "engine/core/Log.h"
#include "engine/serial/AtomicFile.h"
#include "engine/serial/BoundedJson.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <system_error>
#include <utility>

namespace engine {

namespace fs = std::filesystem;

namespace {
// The array flag is kept so that a cache hit can still refuse an array file to a caller wanting a
// single asset.
struct CachedFile {
    bool isArray = false;
    std::vector<std::shared_ptr<const void>> assets;
};

fs::path& RootOverride() {
    static fs::path root;
    return root;
}

// The type is part of the key because the pointers are stored as void: the cast back to T is valid
// only for assets built as T.
std::map<std::pair<std::type_index, std::string>, CachedFile>& Cache() {
    static std::map<std::pair<std::type_index, std::string>, CachedFile> cache;
    return cache;
}

std::string Label(std::string_view path) {
    return std::string(path) + ".json";
}
} // namespace

fs::path Resources::Root() {
    if (!RootOverride().empty())
        return RootOverride();
    // An empty variable counts as unset. A set one is used without checking that the folder
    // exists, unlike the built-in folder below.
    if (const char* dir = std::getenv("AISLEWISE_ASSETS_DIR"); dir && *dir)
        return fs::path(dir) / "Resources";
#ifdef AISLEWISE_ASSETS_DIR
    std::error_code error;
    fs::path built = fs::path(AISLEWISE_ASSETS_DIR) / "Resources";
    if (fs::is_directory(built, error))
        return built;
#endif
    std::error_code exeError;
    fs::path exe = fs::read_symlink("/proc/self/exe", exeError);
    return exe.parent_path() / ".." / "assets" / "Resources";
}

void Resources::SetRoot(fs::path root) {
    RootOverride() = std::move(root);
    // Cache keys do not include the root, so old entries would otherwise answer for the same paths
    // under the new one.
    ClearCache();
}

// Assets that callers still hold stay alive through their shared pointers; a later load builds new
// instances.
void Resources::ClearCache() {
    Cache().clear();
}

// Looks at the text alone and never touches the disk. Only whole parts are compared with the dots,
// so "a..b" is accepted.
std::string Resources::CheckPath(std::string_view path) {
    if (path.empty())
        return "the path is empty";
    if (path.front() == '/')
        return "absolute paths are not resource paths";
    if (path.find('\\') != std::string_view::npos)
        return "resource paths use '/', not '\\'";
    if (path.find('\0') != std::string_view::npos)
        return "the path holds a NUL character";
    size_t start = 0;
    // The <= lets a trailing slash be seen: for "Products/" start reaches 9, equal to the size,
    // and the empty last part is refused.
    while (start <= path.size()) {
        size_t end = path.find('/', start);
        if (end == std::string_view::npos)
            end = path.size();
        std::string_view part = path.substr(start, end - start);
        if (part.empty() || part == "." || part == "..")
            return "empty, '.' and '..' parts could leave the asset folder";
        start = end + 1;
    }
    return {};
}

std::vector<std::shared_ptr<const void>> Resources::LoadFile(std::type_index type, std::string_view path,
                                                             bool allowArray, const Build& build) {
    if (std::string refused = CheckPath(path); !refused.empty()) {
        Log::Error("Resources: refused resource path '{}': {}", path, refused);
        return {};
    }
    const std::string label = Label(path);
    auto key = std::make_pair(type, std::string(path));
    if (auto it = Cache().find(key); it != Cache().end()) {
        if (it->second.isArray && !allowArray) {
            Log::Error("{}: holds an array of assets; load its folder with LoadAll", label);
            return {};
        }
        return it->second.assets;
    }

    const fs::path file = Root() / fs::path(label);
    const Result<AtomicFile::Contents> read = AtomicFile::ReadAll(file, BoundedJson::MaxAssetBytes);
    if (!read) {
        // A missing file also logs the full path searched, which shows which root was in use.
        if (read.Value().isMissing)
            Log::Error("{}: no such asset (looked for {})", label, file.string());
        else
            Log::Error("{}: {}", label, read.Error());
        return {};
    }

    Result<nlohmann::json> parsed = BoundedJson::Parse(read.Value().Text());
    if (!parsed) {
        Log::Error("{}: {}", label, parsed.Error());
        return {};
    }
    // Readers are given pointers into this document, so it must outlive the builds below.
    const nlohmann::json document = std::move(parsed).Value();
    if (document.is_array() && !allowArray) {
        Log::Error("{}: holds an array of assets; load its folder with LoadAll", label);
        return {};
    }

    AssetReader::Errors errors{label, {}};
    CachedFile entry;
    entry.isArray = document.is_array();
    auto buildOne = [&](const nlohmann::json& node, std::string fieldPath) {
        AssetReader reader(&node, errors, std::move(fieldPath));
        // The count shows whether the reader explained its refusal; the general message is added
        // only if it did not.
        const size_t before = errors.messages.size();
        if (!node.is_object()) {
            reader.Error("expected an asset (a JSON object)");
            return;
        }
        std::shared_ptr<const void> asset = build(reader);
        if (!asset && errors.messages.size() == before)
            reader.Error("rejected by its reader");
        // May push a null, but a refused asset also leaves an error, so the whole list is dropped
        // below.
        entry.assets.push_back(std::move(asset));
    };
    if (entry.isArray) {
        // Errors in the third element carry the field path "[2]".
        for (size_t i = 0; i < document.size(); ++i)
            buildOne(document[i], "[" + std::to_string(i) + "]");
    } else {
        buildOne(document, {});
    }
    // One bad element rejects the whole file. Nothing is cached, so the next request reads the
    // file again.
    if (!errors.messages.empty()) {
        for (const std::string& message : errors.messages)
            Log::Error(message);
        return {};
    }
    Cache()[key] = entry;
    return entry.assets;
}

std::vector<std::string> Resources::AssetPathsIn(std::string_view folder) {
    // An empty folder means the root itself, which CheckPath would refuse.
    if (!folder.empty()) {
        if (std::string refused = CheckPath(folder); !refused.empty()) {
            Log::Error("Resources: refused resource folder '{}': {}", folder, refused);
            return {};
        }
    }
    const fs::path directory = folder.empty() ? Root() : Root() / fs::path(std::string(folder));
    std::error_code error;
    fs::directory_iterator it(directory, error);
    if (error) {
        Log::Error("Resources: cannot list asset folder '{}' ({}): {}", folder, directory.string(), error.message());
        return {};
    }
    std::vector<std::string> names;
    // A failed increment turns the iterator into the end iterator, so the loop stops and the names
    // gathered so far are kept.
    for (; it != fs::directory_iterator(); it.increment(error)) {
        // symlink_status: a link is skipped even when it points at a regular file.
        std::error_code statusError;
        if (!fs::is_regular_file(it->symlink_status(statusError)) || statusError)
            continue;
        std::string name = it->path().filename().string();
        // The length test drops a file named just ".json", which would leave an empty name.
        if (name.size() <= 5 || name.compare(name.size() - 5, 5, ".json") != 0)
            continue;
        names.push_back(name.substr(0, name.size() - 5));
    }
    if (error)
        Log::Error("Resources: listing asset folder '{}' stopped early: {}", folder, error.message());
    // Directory iteration has no specified order; sorting makes the load order repeatable.
    std::sort(names.begin(), names.end());
    std::vector<std::string> paths;
    paths.reserve(names.size());
    for (std::string& name : names)
        paths.push_back(folder.empty() ? name : std::string(folder) + "/" + name);
    return paths;
}

} // namespace engine
