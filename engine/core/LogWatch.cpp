/*
 * Keeps a process-wide list of living watches and gives each its own copy of every line. A watch
 * joins on construction and must leave on destruction, or Notify would write through a dangling
 * pointer.
 */
#include "engine/core/LogWatch.h"

#include <algorithm>
#include <string>

namespace engine {

namespace {
std::vector<LogWatch*>& Watches() {
    static std::vector<LogWatch*> watches;
    return watches;
}
} // namespace

LogWatch::LogWatch() {
    Watches().push_back(this);
}

LogWatch::~LogWatch() {
    std::erase(Watches(), this);
}

size_t LogWatch::Find(std::string_view fragment, size_t from) const {
    for (size_t i = from; i < lines.size(); ++i)
        if (lines[i].text.find(fragment) != std::string::npos)
            return i;
    return std::string_view::npos;
}

void LogWatch::DropFirst(size_t count) {
    lines.erase(lines.begin(), lines.begin() + static_cast<std::ptrdiff_t>(std::min(count, lines.size())));
}

void LogWatch::Notify(LogLevel level, std::string_view text) {
    for (LogWatch* watch : Watches())
        watch->lines.push_back({level, std::string(text)});
}

} // namespace engine
