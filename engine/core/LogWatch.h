#pragma once
#include "engine/core/Log.h"

#include <cstddef>
#include <string_view>
#include <vector>

namespace engine {

/// Keeps every log line written while it lives, whether or not a capture swallows the line; any number of
/// watches see the same lines. Unlike a capture it never changes what reaches stderr.
class LogWatch {
public:
    LogWatch();
    ~LogWatch();
    LogWatch(const LogWatch&) = delete;
    LogWatch& operator=(const LogWatch&) = delete;

    const std::vector<LogLine>& Lines() const { return lines; }
    /// Index of the first line at or after `from` that contains the fragment; npos when none does.
    size_t Find(std::string_view fragment, size_t from = 0) const;
    /// Forgets the first `count` lines (a reader done with them keeps memory flat over a long run).
    void DropFirst(size_t count);

    /// Called by the log for every line written.
    static void Notify(LogLevel level, std::string_view text);

private:
    std::vector<LogLine> lines;
};

} // namespace engine
