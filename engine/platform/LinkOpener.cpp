/*
 * Checks a link, records it, and starts xdg-open only when launching is enabled, which it is not
 * by default. While disabled, an accepted link still returns true. With launching on, true means
 * the process started, not that a page was shown.
 */
#include "engine/platform/LinkOpener.h"

#include "engine/core/Log.h"

#include <cctype>
#include <cerrno>
#include <cstring>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>

extern char** environ;

namespace engine {

namespace {
bool launchEnabled = false;

std::vector<std::string>& OpenedLinks() {
    static std::vector<std::string> links;
    return links;
}

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size())
        return false;
    for (size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i])
            return false;
    return true;
}

bool Launch(const std::string& url) {
    // posix_spawnp rather than fork: the audio thread may hold locks a forked child would inherit.
    std::string program = "xdg-open";
    // The link is passed as one argument with no shell between, so characters such as & or ; keep
    // no special meaning.
    char* argv[] = {program.data(), const_cast<char*>(url.c_str()), nullptr};
    pid_t pid = 0;
    int status = posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv, environ);
    // posix_spawnp returns the error number itself instead of setting errno.
    if (status != 0) {
        Log::Warning("OpenURL: cannot start xdg-open: {}", std::strerror(status));
        return false;
    }
    // xdg-open may stay until the browser returns; a detached waiter reaps it without blocking the frame.
    std::thread([pid] {
        int childStatus = 0;
        // A signal can interrupt the wait, so it is retried; giving up then would leave the
        // finished child as a zombie.
        while (waitpid(pid, &childStatus, 0) < 0 && errno == EINTR) {
        }
    }).detach();
    return true;
}
} // namespace

bool LinkOpener::IsAllowedUrl(std::string_view url) {
    std::string_view rest;
    if (StartsWithNoCase(url, "https://"))
        rest = url.substr(8);
    else if (StartsWithNoCase(url, "http://"))
        rest = url.substr(7);
    else
        return false;
    if (rest.empty())
        return false;
    for (char c : url)
        if (std::iscntrl(static_cast<unsigned char>(c)) || c == ' ')
            return false;
    return true;
}

bool LinkOpener::OpenURL(std::string_view url) {
    if (!IsAllowedUrl(url)) {
        Log::Warning("OpenURL refused '{}': only http and https links open", url);
        return false;
    }
    std::string link(url);
    // Recorded before the launch, so the list also holds links that were not launched or failed to
    // start, but no refused ones.
    OpenedLinks().push_back(link);
    if (!launchEnabled) {
        Log::Info("OpenURL (not launched): {}", link);
        return true;
    }
    return Launch(link);
}

void LinkOpener::SetLaunchEnabled(bool enabled) {
    launchEnabled = enabled;
}
bool LinkOpener::IsLaunchEnabled() {
    return launchEnabled;
}
const std::vector<std::string>& LinkOpener::Opened() {
    // This is the live list, so a caller's reference sees later additions and ClearOpened.
    return OpenedLinks();
}
void LinkOpener::ClearOpened() {
    OpenedLinks().clear();
}

} // namespace engine
