#pragma once
#include "content/Content.h"
#include "engine/core/GameObject.h"
#include "engine/serial/Resources.h"
#include "game/core/DataManager.h"
#include "game/core/GameConfig.h"
#include "game/player/Message.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace store_fixture {

namespace fs = std::filesystem;
using namespace Quillmarsh::Aislewise;

/// A save folder of the test's own, named in AISLEWISE_DATA_DIR while the object lives.
class TempSaveFolder {
public:
    TempSaveFolder() {
        path = fs::temp_directory_path() /
               ("aislewise-core-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        fs::remove_all(path);
        fs::create_directories(path);
        const char* old = std::getenv("AISLEWISE_DATA_DIR");
        if (old)
            previous = old;
        ::setenv("AISLEWISE_DATA_DIR", path.c_str(), 1);
    }
    ~TempSaveFolder() {
        if (previous)
            ::setenv("AISLEWISE_DATA_DIR", previous->c_str(), 1);
        else
            ::unsetenv("AISLEWISE_DATA_DIR");
        std::error_code ignored;
        fs::remove_all(path, ignored);
    }
    const fs::path& Path() const { return path; }
    fs::path SaveFile() const { return path / "GameData.dat"; }
    std::vector<std::string> Files() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(path))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
    std::string Bytes(const fs::path& file) const {
        std::ifstream in(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    void Write(const fs::path& file, const std::string& bytes) const {
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out << bytes;
    }

private:
    static inline int counter = 0;
    fs::path path;
    std::optional<std::string> previous;
};

/// One store scene: a message log, optionally some scene objects, then the data manager (which loads at once).
struct Store {
    explicit Store(const std::function<void()>& sceneBefore = {}) {
        Content::RegisterAll();
        message = engine::GameObject::Create("Message")->AddComponent<Message>();
        if (sceneBefore)
            sceneBefore();
        manager = engine::GameObject::Create("DataManager")->AddComponent<DataManager>();
    }
    testing_support::TestWorld world;
    Message* message = nullptr;
    DataManager* manager = nullptr;
};

/// A product read from JSON the way the catalogue reads one.
inline std::shared_ptr<Product> ReadProduct(const nlohmann::json& json) {
    engine::JsonAssetReader::Errors errors{"test product", {}};
    engine::JsonAssetReader reader(&json, errors);
    auto product = std::make_shared<Product>();
    EXPECT_TRUE(Product::ReadAsset(reader, *product)) << (errors.messages.empty() ? "" : errors.messages.front());
    return product;
}

} // namespace store_fixture
