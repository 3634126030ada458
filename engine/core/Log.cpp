/*
 * Routes each log line to the watches first, then to the innermost capture, and to stderr when
 * there is no capture or the capture echoes.
 */
#include "engine/core/Log.h"

#include "engine/core/LogWatch.h"

#include <cstdio>

namespace engine {

namespace {
// Top of a stack of captures linked through `previous`; null when none is active.
LogCapture* activeCapture = nullptr;

const char* Prefix(LogLevel level) {
    switch (level) {
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
    }
    return "?";
}

void Print(LogLevel level, std::string_view text) {
    // The view need not end in a zero byte, so its length is passed along with it.
    std::fprintf(stderr, "[%s] %.*s\n", Prefix(level), static_cast<int>(text.size()), text.data());
}
} // namespace

void Log::Write(LogLevel level, std::string_view text) {
    LogWatch::Notify(level, text);
    if (activeCapture) {
        activeCapture->lines.push_back({level, std::string(text)});
        if (!activeCapture->echo) return;
    }
    Print(level, text);
}

LogCapture::LogCapture(bool echo) : previous(activeCapture), echo(echo) { activeCapture = this; }

// Puts back the capture that was active at construction, so captures must end in the reverse order
// of their creation, as nested scopes do.
LogCapture::~LogCapture() { activeCapture = previous; }

bool LogCapture::Contains(LogLevel level, std::string_view fragment) const {
    for (const auto& line : lines)
        if (line.level == level && line.text.find(fragment) != std::string::npos) return true;
    return false;
}

bool LogCapture::Contains(std::string_view fragment) const {
    for (const auto& line : lines)
        if (line.text.find(fragment) != std::string::npos) return true;
    return false;
}

size_t LogCapture::Count(LogLevel level) const {
    size_t n = 0;
    for (const auto& line : lines)
        if (line.level == level) ++n;
    return n;
}

} // namespace engine
