/*
 * Loads a store from a private copy of the assets with one boxless product added, and checks that
 * it is refused while product 101 still loads.
 */
#include "tests/game_core/StoreFixture.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

namespace fs = std::filesystem;
using namespace Quillmarsh::Aislewise;

/// The shipped assets copied aside, so a test can add a file of its own without touching them.
class AssetCopy {
public:
    AssetCopy() : path(fs::temp_directory_path() / ("aislewise-ordering-assets-" + std::to_string(::getpid()))) {
        // Clears what an earlier run with the same process id may have left, then copies before
        // switching the root, which is still the source.
        fs::remove_all(path);
        fs::copy(engine::Resources::Root(), path, fs::copy_options::recursive);
        engine::Resources::SetRoot(path);
    }
    ~AssetCopy() {
        engine::Resources::SetRoot({});
        std::error_code ignored;
        fs::remove_all(path, ignored);
    }
    const fs::path path;
};

TEST(Catalogue, AProductWithoutABoxIsLeftOutWithAnErrorNamingIt) {
    // Declared before the store so the extra file is on disk when the catalogue loads, and the
    // copy outlives the store.
    AssetCopy assets;
    std::ofstream(assets.path / "Products" / "Loose.json")
        << R"([{"productId": 990, "name": "Loose Apples", "section": "Shelf", "priceInCents": 100,
               "model": "Product_Cereal"}])";
    testing_support::ScratchFolder folder;
    store_fixture::Store store;
    for (const auto& product : store.data->ProductDB())
        EXPECT_NE(product->ProductID(), 990);
    EXPECT_FALSE(store.data->GetProductById(990));
    EXPECT_TRUE(store.world.Log().Contains(engine::LogLevel::Error, "'Loose Apples' (id 990) has no box template"));
    EXPECT_NE(store.data->GetProductById(101), nullptr) << "the rest of the catalogue stays";
}

} // namespace
