// Plays a new game headless (fixed frame time, so the walk is the same every run) from an input script: New Game in the
// main menu, then the player walks from the entrance through the back door to the order computer, turns it on, puts the
// first two products and the first furniture piece in the cart, checks out, levels up with the debug key, buys the
// first licence that is for sale and leaves the program. Once the deliveries are in, the player moves the new shelf and
// places it, picks up the cereal box, opens it, fills the shelf from it and saves from the pause menu. The save must
// show the money fallen by exactly what was bought, the licence's products, and the delivered goods: the spaghetti
// still boxed and the cereal on the placed shelf.
#include "content/Content.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/serial/Resources.h"
#include "game/core/GameConfig.h"
#include "game/core/License.h"
#include "game/core/Product.h"
#include "game/furniture/Furniture.h"
#include "game/save/SaveSystem.h"
#include "tests/e2e/GameRun.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

namespace {

namespace fs = std::filesystem;
using namespace Quillmarsh::Aislewise;
using engine::Decimal;

template <class T> std::shared_ptr<const T> Named(const std::string& folder, const std::string& name) {
    for (const auto& asset : engine::Resources::LoadAll<T>(folder))
        if (asset->Name() == name)
            return asset;
    ADD_FAILURE() << "no " << folder << " entry " << name;
    return nullptr;
}

TEST(OrderingRun, ANewGamePaysExactlyForStockAShelfAndALicenceThenStocksTheShelf) {
    const fs::path game = e2e::Executable();
    ASSERT_TRUE(fs::exists(game)) << game;
    const e2e::GameFolders folders;
    const fs::path root = folders.Root();
    const fs::path script = fs::path(__FILE__).parent_path() / "order_stock_and_licence.json";
    const fs::path log = root / "run.log";

    const int code = e2e::RunProgram(
        {game.string(), "--headless", "--size", "1280x720", "--frames", "3500", "--input-script", script.string()},
        log);
    const std::string output = e2e::ReadText(log);
    ASSERT_EQ(code, 0) << output;
    EXPECT_EQ(output.find("[error]"), std::string::npos) << output;
    EXPECT_NE(output.find("Checkout successful!"), std::string::npos) << output;
    ASSERT_NE(output.find("Game saved successfully"), std::string::npos) << output;

    SaveSystem::LoadResult saved = SaveSystem::LoadData(folders.Data().string(), "GameData");
    ASSERT_TRUE(saved.Value()) << saved.Error();
    const GameData& data = *saved.Value();

    // What the script bought, priced from the catalogue: a full box of each product and one piece.
    testing_support::TestWorld world;
    Content::RegisterAll();
    const auto cereal = Named<Product>("Products", "Crunchy Oat Cereal");
    const auto spaghetti = Named<Product>("Products", "Spaghetti");
    const auto snacks = Named<License>("Licenses", "Snacks and Soft Drinks");
    const engine::GameObject* shelfTemplate = engine::World::Current().Prototype("ShelvingUnit_Small");
    ASSERT_TRUE(cereal && spaghetti && snacks && shelfTemplate);
    const Furniture& shelf = *shelfTemplate->GetComponent<Furniture>();
    const Decimal spent = cereal->Price() * Decimal(cereal->GetBoxQuantity()) +
                          spaghetti->Price() * Decimal(spaghetti->GetBoxQuantity()) + shelf.Price() +
                          Decimal(snacks->Price());
    EXPECT_EQ(data.PlayerMoney, Decimal(GameConfig::Instance()->StartingMoney()) - spent)
        << "spent " << spent.ToString();
    EXPECT_EQ(data.PendingOrdersValue, Decimal(0)) << "everything was delivered before the save";
    for (const auto& product : snacks->Products())
        EXPECT_TRUE(data.LicensedProducts.contains(product->ProductID())) << product->Name();

    int cerealInBoxes = 0, spaghettiBoxes = 0;
    for (const BoxData& box : data.SavedBoxes) {
        cerealInBoxes += box.ProductID == cereal->ProductID() ? box.Quantity : 0;
        spaghettiBoxes += box.ProductID == spaghetti->ProductID() && box.Quantity == spaghetti->GetBoxQuantity();
    }
    EXPECT_EQ(cerealInBoxes, 0);
    EXPECT_EQ(spaghettiBoxes, 1);
    int cerealOnPlacedShelves = 0;
    for (const FurnitureData& piece : data.SavedFurnitures) {
        if (piece.FurnitureID != shelf.FurnitureID() || piece.WasMoving || !piece.SavedShelves)
            continue;
        for (const ShelfData& onShelf : *piece.SavedShelves)
            if (onShelf.ProductID == cereal->ProductID())
                cerealOnPlacedShelves += onShelf.Quantity;
    }
    EXPECT_EQ(cerealOnPlacedShelves, cereal->GetBoxQuantity());
}

} // namespace
