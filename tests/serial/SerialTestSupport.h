#pragma once
#include "engine/core/Log.h"
#include "engine/serial/Resources.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace serial_tests {

/// A scratch folder removed afterwards; asset tests point the resource root at its Resources/.
class ScratchFolder {
public:
    ScratchFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "aislewise-serial-XXXXXX").string();
        root = mkdtemp(pattern.data());
    }
    ~ScratchFolder() {
        std::error_code ignored;
        std::filesystem::permissions(root, std::filesystem::perms::owner_all, ignored);
        std::filesystem::remove_all(root, ignored);
    }
    const std::filesystem::path& Path() const { return root; }
    void Write(const std::string& relative, const std::string& text) const {
        std::filesystem::path file = root / relative;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
    }
    std::string Read(const std::string& relative) const {
        std::ifstream in(root / relative, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    /// Names of everything in a folder of the scratch area, sorted.
    std::vector<std::string> Listing(const std::string& relative = {}) const {
        std::vector<std::string> names;
        for (auto& entry : std::filesystem::directory_iterator(root / relative))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

private:
    std::filesystem::path root;
};

/// Points Resources at a scratch Resources/ folder and captures the log.
struct AssetFixture : ::testing::Test {
    ScratchFolder scratch;
    engine::LogCapture log;
    AssetFixture() { engine::Resources::SetRoot(scratch.Path() / "Resources"); }
    ~AssetFixture() override { engine::Resources::SetRoot({}); }
    void Asset(const std::string& path, const std::string& json) const { scratch.Write("Resources/" + path, json); }
};

} // namespace serial_tests
