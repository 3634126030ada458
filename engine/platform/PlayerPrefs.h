#pragma once
#include "engine/base/Result.h"

#include <string>
#include <string_view>

namespace engine {

/// The player's preferences: named float and integer values kept in `prefs.json` in the config folder.
///
/// Loaded lazily on first use (and again whenever the config folder changes, as tests do). A missing
/// file is an empty store. A file that cannot be read as a JSON object, or is past the bounds of preferences
/// (`BoundedJson::MaxPreferencesBytes`, `BoundedJson::MaxDepth`), is renamed to "prefs.unreadable.json"
/// (numbered when that exists) and the defaults apply, with one warning naming where it went; should the
/// rename fail, nothing is written for as long as it is in the way. Values that are not numbers read as
/// the defaults and stay in the file as they were. Reading never writes: only Set/Delete do, each writing
/// the whole file at once through a temporary file and a rename, so a crash mid-write keeps the previous
/// file. Main thread only.
class PlayerPrefs {
public:
    /// The stored float, or `defaultValue` when the key is missing or holds something else. An
    /// integer stored under the key reads as that number.
    static float GetFloat(std::string_view key, float defaultValue = 0.0f);
    /// The stored integer, or `defaultValue` when the key is missing or holds something else.
    static int GetInt(std::string_view key, int defaultValue = 0);
    /// Non-finite values are refused with a warning: the file could not represent them.
    static void SetFloat(std::string_view key, float value);
    static void SetInt(std::string_view key, int value);
    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    /// Writes the store now if something changed since it was read.
    static Result<void> Save();

    /// Forgets the values held in memory; the next call reads the file again.
    static void Reload();
    /// Where the store lives: `<config folder>/prefs.json`.
    static std::string FilePath();
};

} // namespace engine
