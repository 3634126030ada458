/*
 * Keeps named numbers in one process-wide store and mirrors them to a JSON file. Getters and
 * setters go through Loaded, which reads the file when nothing is loaded yet or the path has
 * changed. Setters and deletes change memory, mark the store dirty and call Persist, which saves
 * at once and turns a failure into a warning; Save itself returns the failure. Usable numbers live
 * in one map and the entries the store could not take in another, and a key is in at most one of
 * them. The static store has no lock.
 */
#include "engine/platform/PlayerPrefs.h"

#include "engine/core/Log.h"
#include "engine/platform/Folders.h"
#include "engine/serial/AtomicFile.h"
#include "engine/serial/BoundedJson.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <filesystem>
#include <limits>
#include <map>

namespace engine {

namespace {

// isInt tells which of the two numbers counts; the other stays zero. The type survives the file
// too: a float 2 is written as 2.0, so GetInt still answers with its default after a reload.
struct PrefValue {
    bool isInt = false;
    int intValue = 0;
    float floatValue = 0.0f;
};

struct PrefsStore {
    bool loaded = false;
    std::string path;
    std::map<std::string, PrefValue, std::less<>> values;
    /// Entries of the file that are not numbers, written back unchanged so a hand edit is not lost.
    std::map<std::string, nlohmann::json, std::less<>> kept;
    bool dirty = false;
    /// Why nothing may be written: an unreadable file is still in the way.
    std::string blocked;
};

PrefsStore& Store() {
    static PrefsStore store;
    return store;
}

/// Moves an unreadable preferences file out of the way (a rename takes a link or a folder as it is), so that
/// the defaults replace it without losing it. The new name.
Result<std::string> KeepAside(const std::string& path) {
    namespace fs = std::filesystem;
    const fs::path source(path);
    // Tries prefs.unreadable.json, then -2 up to -100, and takes the first free name.
    // symlink_status does not follow links, so a dangling link counts as taken and the rename does
    // not replace it.
    for (int attempt = 1; attempt <= 100; ++attempt) {
        const std::string name =
            attempt == 1 ? "prefs.unreadable.json" : fmt::format("prefs.unreadable-{}.json", attempt);
        const fs::path target = source.parent_path() / name;
        std::error_code ec;
        if (fs::exists(fs::symlink_status(target, ec)))
            continue;
        fs::rename(source, target, ec);
        if (ec)
            return Failure(ec.message());
        return target.string();
    }
    return Failure("too many unreadable preference files are kept already");
}

// The values stay empty either way; what differs is whether blocked is set, which makes Save fail
// and keeps Persist quiet.
void SetAsideUnreadable(PrefsStore& store, const std::string& path, const std::string& reason) {
    const Result<std::string> kept = KeepAside(path);
    if (kept) {
        Log::Warning("Preferences: {}; it was kept as '{}' and the defaults apply", reason, kept.Value());
        return;
    }
    const std::string& error = kept.Error();
    store.blocked = fmt::format("'{}' could not be read, nor kept aside ({})", path, error);
    Log::Warning("Preferences: {}; it could not be kept aside ({}), so the defaults apply and no setting is "
                 "saved until it is moved",
                 reason, error);
}

// Resets the store first, so every early return below leaves an empty store marked as loaded, and
// the file is not read again at each access. With an empty path the preferences work in memory
// only.
void LoadFrom(PrefsStore& store, const std::string& path) {
    store.loaded = true;
    store.path = path;
    store.values.clear();
    store.kept.clear();
    store.dirty = false;
    store.blocked.clear();
    if (path.empty())
        return;
    AtomicFile::RemoveAbandonedTemporaries(path);
    const Result<AtomicFile::Contents> read = AtomicFile::ReadAll(path, BoundedJson::MaxPreferencesBytes);
    if (!read) {
        std::error_code ec;
        // Nothing there (or no folder yet): a first run, an empty store.
        if (!read.Value().isMissing && std::filesystem::exists(std::filesystem::symlink_status(path, ec)))
            SetAsideUnreadable(store, path, read.Error());
        return;
    }
    const AtomicFile::Contents& file = read.Value();
    // Entries the store does not understand are kept and written back, so they must be shallow enough to copy.
    if (std::string deep = BoundedJson::CheckDepth(file.Text()); !deep.empty()) {
        SetAsideUnreadable(store, path, fmt::format("'{}' is {}", path, deep));
        return;
    }
    // With exceptions off, malformed text gives a discarded value instead of a throw.
    nlohmann::json root = nlohmann::json::parse(file.Text(), nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        SetAsideUnreadable(store, path, fmt::format("'{}' is not a JSON object", path));
        return;
    }
    std::vector<std::string> bad;
    for (auto& [key, value] : root.items()) {
        PrefValue entry;
        // Unsigned is tested first because get<int64_t> could wrap a huge value into a negative
        // one. So 2147483647 is accepted, while 2147483648 and -2147483649 go to bad and stay in
        // the file.
        if (value.is_number_integer()) {
            // Unsigned values past int's range are out of range too.
            if (value.is_number_unsigned() ? value.get<uint64_t>() > uint64_t(std::numeric_limits<int>::max())
                                           : (value.get<int64_t>() < std::numeric_limits<int>::min() ||
                                              value.get<int64_t>() > std::numeric_limits<int>::max())) {
                bad.push_back(key);
                continue;
            }
            entry.isInt = true;
            entry.intValue = static_cast<int>(value.get<int64_t>());
        } else if (value.is_number_float()) {
            double d = value.get<double>();
            // 1e39 is finite as a double but past float's maximum of about 3.4e38, so it is kept
            // as it stands instead of cast.
            if (!std::isfinite(d) || std::fabs(d) > double(std::numeric_limits<float>::max())) {
                bad.push_back(key);
                continue;
            }
            entry.floatValue = static_cast<float>(d);
        } else {
            bad.push_back(key);
            continue;
        }
        store.values[key] = entry;
    }
    if (!bad.empty()) {
        std::string names;
        for (auto& b : bad) {
            names += (names.empty() ? "'" : ", '") + b + "'";
            store.kept[b] = root[b];
        }
        Log::Warning("Preferences: '{}' holds values that are not numbers ({}); their defaults apply, and the file "
                     "keeps them as they are",
                     path, names);
    }
}

// The path is worked out again at each call, so a changed config folder takes effect at the next
// access; LoadFrom then drops the old folder's values, unsaved changes included.
PrefsStore& Loaded() {
    PrefsStore& store = Store();
    std::string path = PlayerPrefs::FilePath();
    if (!store.loaded || store.path != path)
        LoadFrom(store, path);
    return store;
}

// Floats widen to double on the way out, so 0.1f appears as 0.10000000149011612 and narrows back
// to the same float when read.
std::string Serialise(const PrefsStore& store) {
    nlohmann::json root = nlohmann::json::object();
    for (auto& [key, value] : store.kept)
        root[key] = value;
    for (auto& [key, value] : store.values) {
        if (value.isInt)
            root[key] = value.intValue;
        else
            root[key] = value.floatValue;
    }
    return root.dump(2) + "\n";
}

void Persist() {
    // The load already said that nothing is saved while an unreadable file is in the way; a slider drag would
    // repeat it at every step.
    if (!Store().blocked.empty())
        return;
    const Result<void> result = PlayerPrefs::Save();
    if (!result)
        Log::Warning("Preferences not saved: {}", result.Error());
}

} // namespace

std::string PlayerPrefs::FilePath() {
    std::string folder = Folders::ConfigFolder();
    if (folder.empty())
        return {};
    return (std::filesystem::path(folder) / "prefs.json").string();
}

float PlayerPrefs::GetFloat(std::string_view key, float defaultValue) {
    PrefsStore& store = Loaded();
    auto it = store.values.find(key);
    if (it == store.values.end())
        return defaultValue;
    // Above 16777216 a float cannot hold every integer: a stored 16777217 reads as 16777216.
    return it->second.isInt ? static_cast<float>(it->second.intValue) : it->second.floatValue;
}

int PlayerPrefs::GetInt(std::string_view key, int defaultValue) {
    PrefsStore& store = Loaded();
    auto it = store.values.find(key);
    if (it == store.values.end() || !it->second.isInt)
        return defaultValue;
    return it->second.intValue;
}

void PlayerPrefs::SetFloat(std::string_view key, float value) {
    if (!std::isfinite(value)) {
        Log::Warning("Preferences: '{}' not set: {} is not a finite number", key, value);
        return;
    }
    PrefsStore& store = Loaded();
    PrefValue entry;
    entry.floatValue = value;
    store.values[std::string(key)] = entry;
    // The new number takes over from a kept entry, so the key stays in one map. The separate find
    // is needed because map::erase takes a string_view key only from C++23.
    if (auto old = store.kept.find(key); old != store.kept.end())
        store.kept.erase(old);
    store.dirty = true;
    Persist();
}

void PlayerPrefs::SetInt(std::string_view key, int value) {
    PrefsStore& store = Loaded();
    PrefValue entry;
    entry.isInt = true;
    entry.intValue = value;
    store.values[std::string(key)] = entry;
    if (auto old = store.kept.find(key); old != store.kept.end())
        store.kept.erase(old);
    store.dirty = true;
    Persist();
}

// Looks at usable numbers only: a kept text entry answers false here, yet DeleteKey removes it
// from the file.
bool PlayerPrefs::HasKey(std::string_view key) {
    PrefsStore& store = Loaded();
    return store.values.find(key) != store.values.end();
}

void PlayerPrefs::DeleteKey(std::string_view key) {
    PrefsStore& store = Loaded();
    auto it = store.values.find(key);
    auto old = store.kept.find(key);
    if (it == store.values.end() && old == store.kept.end())
        return;
    if (it != store.values.end())
        store.values.erase(it);
    if (old != store.kept.end())
        store.kept.erase(old);
    store.dirty = true;
    Persist();
}

void PlayerPrefs::DeleteAll() {
    PrefsStore& store = Loaded();
    store.values.clear();
    store.kept.clear();
    store.dirty = true;
    Persist();
}

// An unchanged store succeeds before the path and blocked checks, so Save fails only when there is
// something to lose. dirty is cleared only after a successful write, so the next change or Save
// tries again after a failure.
Result<void> PlayerPrefs::Save() {
    PrefsStore& store = Loaded();
    if (!store.dirty)
        return {};
    if (store.path.empty())
        return Failure("no config folder: neither an override nor a home folder");
    if (!store.blocked.empty())
        return Failure(store.blocked);
    if (Result<void> folder = Folders::Create(std::filesystem::path(store.path).parent_path().string()); !folder)
        return folder;
    if (Result<void> written = AtomicFile::Write(store.path, Serialise(store)); !written)
        return written;
    store.dirty = false;
    return {};
}

// Drops the flag only; the values go when Loaded next runs LoadFrom, which also clears blocked and
// so allows saving again once the file can be read or moved.
void PlayerPrefs::Reload() {
    Store().loaded = false;
}

} // namespace engine
