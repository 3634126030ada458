#pragma once
// Fresh save and preferences folders for a test that builds a real scene, removed when the test ends.
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>
#include <unistd.h>

namespace testing_support {

class ScopedGameFolders {
public:
    /// `tag` keeps the folders of tests running at once apart.
    explicit ScopedGameFolders(const std::string& tag) {
        folder = std::filesystem::temp_directory_path() / ("aislewise_" + tag + "_" + std::to_string(::getpid()));
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder / "data");
        std::filesystem::create_directories(folder / "config");
        ::setenv("AISLEWISE_DATA_DIR", (folder / "data").c_str(), 1);
        ::setenv("AISLEWISE_CONFIG_DIR", (folder / "config").c_str(), 1);
    }
    ~ScopedGameFolders() {
        ::unsetenv("AISLEWISE_DATA_DIR");
        ::unsetenv("AISLEWISE_CONFIG_DIR");
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
    }
    ScopedGameFolders(const ScopedGameFolders&) = delete;
    ScopedGameFolders& operator=(const ScopedGameFolders&) = delete;

private:
    std::filesystem::path folder;
};

} // namespace testing_support
