/*
 * Points an environment variable at a new temporary folder and undoes that on destruction. The
 * folder sits one level below a root of its own, so a test can also place files beside it and have
 * them removed. For the preferences variable, the cached preferences are reloaded after each
 * change of the variable, on the way in and on the way out.
 */
#include "tests/support/game/ScratchFolder.h"

#include "engine/platform/PlayerPrefs.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <system_error>
#include <unistd.h>

namespace testing_support {

namespace fs = std::filesystem;

namespace {

// Preferences are read once and kept: a new preferences folder means reading them again.
bool IsPreferencesVariable(const std::string& variable) {
    return variable == "AISLEWISE_CONFIG_DIR";
}

} // namespace

ScratchFolder::ScratchFolder(const char* variable, Made made) : variable(variable) {
    // The process id keeps suites running at once apart, the counter the folders of one test.
    root = fs::temp_directory_path() /
           ("aislewise-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    // Process ids get reused, so a folder left by an earlier run may already have this name.
    fs::remove_all(root);
    fs::create_directories(root);
    path = root / "folder";
    if (made == Made::Now)
        Create();
    // The old value is copied before setenv, which may invalidate the pointer getenv returned. An
    // unset variable leaves previous empty, so the destructor unsets it again.
    if (const char* old = std::getenv(variable))
        previous = old;
    ::setenv(variable, path.c_str(), 1);
    if (IsPreferencesVariable(this->variable))
        engine::PlayerPrefs::Reload();
}

ScratchFolder::~ScratchFolder() {
    if (previous)
        ::setenv(variable.c_str(), previous->c_str(), 1);
    else
        ::unsetenv(variable.c_str());
    if (IsPreferencesVariable(variable))
        engine::PlayerPrefs::Reload();
    // The error code overload keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    fs::remove_all(root, ignored);
}

void ScratchFolder::Create() const {
    fs::create_directories(path);
}

std::vector<std::string> ScratchFolder::Files() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(path))
        names.push_back(entry.path().filename().string());
    // Directory iteration has no specified order, so sorting makes comparisons repeatable.
    std::sort(names.begin(), names.end());
    return names;
}

void ScratchFolder::Put(const std::string& name, const std::string& text) const {
    Create();
    Write(path / name, text);
}

// A file that cannot be opened reads as an empty string.
std::string ScratchFolder::Bytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void ScratchFolder::Write(const fs::path& file, const std::string& bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << bytes;
}

} // namespace testing_support
