#pragma once
#include "engine/base/Result.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Whole-file reads and crash-safe whole-file writes.
///
/// Write contract: the bytes go to a fresh temporary file in the target's folder, which is flushed to disk
/// and renamed over the target, so readers see the old file or the new one, never a part. On any failure
/// the old file is untouched and the temporary file is removed. A replaced file keeps its permissions.
class AtomicFile {
public:
    /// What a read found: the bytes when it succeeded; on a failure, whether that was only a missing file or
    /// a file past the limit (and no bytes).
    struct Contents {
        std::vector<uint8_t> bytes;
        /// The failure is only that no file exists there (a first run, say).
        bool isMissing = false;
        /// The failure is that the file holds more than the reader's limit.
        bool isTooLarge = false;
        std::string_view Text() const { return {reinterpret_cast<const char*>(bytes.data()), bytes.size()}; }
    };

    /// A failure's reason names the file and the step.
    static Result<void> Write(const std::filesystem::path& path, std::span<const uint8_t> bytes);
    static Result<void> Write(const std::filesystem::path& path, std::string_view text);
    /// Reads at most `maxBytes` bytes and refuses a longer file, whatever its size claims (a device or a pipe
    /// claims none): the read stops at the first byte past the limit.
    static Result<Contents> ReadAll(const std::filesystem::path& path, size_t maxBytes = SIZE_MAX);

    /// Removes what a write of `path` that never finished (the process was killed) left beside it: the regular
    /// files named as `Write` names its temporary files, ".<name>.tmp-<pid>-<n>", whose process no longer runs.
    /// Returns how many were removed.
    static int RemoveAbandonedTemporaries(const std::filesystem::path& path);
};

} // namespace engine
