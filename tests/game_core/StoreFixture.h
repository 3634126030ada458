#pragma once
#include "content/Content.h"
#include "engine/core/GameObject.h"
#include "engine/serial/Resources.h"
#include "game/core/DataManager.h"
#include "game/core/GameConfig.h"
#include "game/player/Message.h"
#include "tests/support/game/GameFixture.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>

namespace store_fixture {

namespace fs = std::filesystem;
using namespace Quillmarsh::Aislewise;

using testing_support::ScratchFolder;

/// One store's services from the shared builder: a message log, optionally some scene objects, then the data
/// manager (which loads at once).
struct Store : testing_support::GameFixture {
    explicit Store(const std::function<void()>& sceneBefore = {}) {
        WithContent().WithMessageLog();
        if (sceneBefore)
            sceneBefore();
        WithDataManager();
    }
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
