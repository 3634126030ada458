#pragma once
#include "engine/base/Result.h"

#include <nlohmann/json_fwd.hpp>

#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

/// The bounds of every JSON file the game reads (preferences, data assets, input scripts): at most the kind's
/// number of bytes, read with `AtomicFile::ReadAll(path, limit)`, and at most `MaxDepth` arrays and objects
/// inside one another. A file past either limit is refused with a reason, like any unreadable one, before it
/// can take the memory or, once copied or written back, the stack.
class BoundedJson {
public:
    /// Arrays and objects nested inside one another, the outermost counting as one. The game's own files
    /// use four at most.
    static constexpr int MaxDepth = 64;
    /// Preferences hold a few named numbers: a few hundred bytes.
    static constexpr size_t MaxPreferencesBytes = size_t(1) << 20;
    /// The largest data asset is a few kilobytes; a catalogue could grow to a few hundred.
    static constexpr size_t MaxAssetBytes = size_t(4) << 20;
    /// A long recorded play is a few megabytes of entries.
    static constexpr size_t MaxInputScriptBytes = size_t(16) << 20;

    /// Parses `text`; a failure says why it was refused.
    static Result<nlohmann::json> Parse(std::string_view text);
    /// The first place where `text` nests deeper than `MaxDepth`, as a reason; empty when it does not. Text
    /// inside strings does not count; nothing else is checked (the parser does that).
    static std::string CheckDepth(std::string_view text);
};

} // namespace engine
