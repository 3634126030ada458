/*
 * Works out the save and config folders from environment variables, falling back to the home
 * folder, and creates folders on request. An empty string means "not known" and passes up through
 * the helpers unchanged, until Create turns it into a failure.
 */
#include "engine/platform/Folders.h"

#include <cstdlib>
#include <filesystem>
#include <pwd.h>
#include <system_error>
#include <unistd.h>

namespace engine {

namespace {
constexpr const char* kAppPath = "Quillmarsh/Aislewise";

std::string Env(const char* name) {
    // getenv gives null for an unset variable, so unset and empty look the same to callers.
    const char* value = std::getenv(name);
    return value ? std::string(value) : std::string();
}

// The XDG rules ignore relative base paths, so a stray relative value cannot point the save folder at
// the current working directory.
std::string XdgBase(const char* variable, const char* homeFallback) {
    std::string base = Env(variable);
    if (!base.empty() && base.front() == '/')
        return base;
    std::string home = Folders::HomeFolder();
    if (home.empty())
        return {};
    return (std::filesystem::path(home) / homeFallback).string();
}

// An override is used whole, without kAppPath and even when relative. With only HOME=/home/me set,
// the save folder is /home/me/.local/share followed by kAppPath.
std::string Resolve(const char* overrideVariable, const char* xdgVariable, const char* homeFallback) {
    std::string overridden = Env(overrideVariable);
    if (!overridden.empty())
        return overridden;
    std::string base = XdgBase(xdgVariable, homeFallback);
    if (base.empty())
        return {};
    return (std::filesystem::path(base) / kAppPath).string();
}
} // namespace

std::string Folders::HomeFolder() {
    std::string home = Env("HOME");
    if (!home.empty())
        return home;
    // The entry lives in storage owned by the C library; returning a string copies the path out.
    if (const passwd* entry = getpwuid(getuid()); entry && entry->pw_dir)
        return entry->pw_dir;
    return {};
}

std::string Folders::SaveFolder() {
    return Resolve("AISLEWISE_DATA_DIR", "XDG_DATA_HOME", ".local/share");
}

std::string Folders::ConfigFolder() {
    return Resolve("AISLEWISE_CONFIG_DIR", "XDG_CONFIG_HOME", ".config");
}

Result<void> Folders::Create(const std::string& folder) {
    if (folder.empty())
        return Failure("no folder: neither an override nor a home folder is set");
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    // Success is judged by `ec`, since create_directories also returns false when the folder
    // already exists.
    if (ec)
        return Failure("cannot create folder '" + folder + "': " + ec.message());
    if (!std::filesystem::is_directory(folder, ec))
        return Failure("'" + folder + "' exists but is not a folder");
    return {};
}

} // namespace engine
