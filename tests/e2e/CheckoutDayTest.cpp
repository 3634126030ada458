// Plays the end of a business day through the real executable, headless, once for each of three seeds of the
// random draws, so customers walk, pick and pay differently on every run. A stocked store is continued from the
// main menu an hour before closing, every product priced at its cost (under the market price the game would
// ask by default). The player walks to the order computer and hires a cashier on its staff screen, walks out to
// the sign and opens the store; the cashier serves whoever comes. The script waits for what it needs (the menu,
// the hire's message, the store's opening, the summary that comes up once every customer has paid and gone, the
// save), never for a counted frame, so whatever the customers do the day ends. Continue skips to the next morning
// and the player saves. The saved money must be the starting money less the cashier's fee plus exactly the set
// price of every product that left the shelves.
#include "content/Content.h"
#include "engine/math/Rotation.h"
#include "engine/serial/Resources.h"
#include "game/core/GameConfig.h"
#include "game/core/Product.h"
#include "game/save/GameData.h"
#include "game/save/SaveSystem.h"
#include "tests/e2e/GameRun.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

using namespace e2e;
using namespace Quillmarsh::Aislewise;
using engine::Decimal;

constexpr int kStartingMoney = 2000;
/// An hour before the store closes at ten: time to hire and open with customers still to come.
constexpr int kSavedMinutes = 21 * 60;
constexpr int kSmallShelf = 1, kLargeShelf = 2, kFridge = 3, kFreezer = 4;

FurnitureData Piece(int id, engine::Vector3 position, float yaw, std::vector<ShelfData> shelves) {
    FurnitureData piece;
    piece.FurnitureID = id;
    piece.Location = Location(position);
    piece.Orientation = Orientation(engine::Euler(0, yaw, 0));
    piece.SavedShelves = std::move(shelves);
    return piece;
}

/// Fridges and shelves along the back wall and two back-to-back rows of shelves in the middle, all full.
std::vector<FurnitureData> StockedFloor() {
    return {
        Piece(kFridge, {-6.15f, 0, 5.15f}, 180, {{701, 6}, {702, 6}, {703, 6}, {705, 6}}),
        Piece(kFridge, {-5.05f, 0, 5.15f}, 180, {{704, 6}, {706, 6}, {701, 6}, {702, 6}}),
        Piece(kLargeShelf, {-3.6f, 0, 5.23f}, 180, {{101, 6}, {102, 6}, {103, 6}, {104, 6}}),
        Piece(kLargeShelf, {-1.9f, 0, 5.23f}, 180, {{105, 6}, {106, 6}, {107, 6}, {108, 6}}),
        Piece(kSmallShelf, {-0.4f, 0, 5.23f}, 180, {{109, 6}, {110, 6}, {111, 6}}),
        Piece(kLargeShelf, {-3.4f, 0, 1.3f}, 180, {{301, 6}, {302, 6}, {303, 6}, {304, 6}}),
        Piece(kLargeShelf, {-3.4f, 0, 1.8f}, 0, {{201, 6}, {202, 6}, {203, 6}, {204, 6}}),
        Piece(kSmallShelf, {-1.95f, 0, 1.3f}, 180, {{401, 6}, {402, 6}, {403, 6}}),
        Piece(kSmallShelf, {-1.95f, 0, 1.8f}, 0, {{601, 6}, {602, 6}, {112, 6}}),
        Piece(kFreezer, {-3.2f, 0, -1.6f}, 0, {{801, 6}, {802, 6}}),
    };
}

/// Products on display, summed over every shelf of the save.
std::map<int32_t, int32_t> OnDisplay(const std::vector<FurnitureData>& furniture) {
    std::map<int32_t, int32_t> count;
    for (const FurnitureData& piece : furniture)
        if (piece.SavedShelves)
            for (const ShelfData& shelf : *piece.SavedShelves)
                if (!shelf.IsEmpty())
                    count[shelf.ProductID] += shelf.Quantity;
    return count;
}

/// Every stocked product at its cost price from the catalogue: a price under the market price is always
/// accepted, so no draw of a customer's mood decides the day.
std::vector<CustomPrice> CostPrices(const std::map<int32_t, int32_t>& stocked) {
    testing_support::TestWorld world;
    Content::RegisterAll();
    std::vector<CustomPrice> prices;
    for (const auto& product : engine::Resources::LoadAll<Product>("Products"))
        if (stocked.contains(product->ProductID()))
            prices.push_back({product->ProductID(), product->PriceInCents()});
    EXPECT_EQ(prices.size(), stocked.size()) << "every stocked product is in the catalogue";
    return prices;
}

/// The cashier's fee, from the shipped configuration.
Decimal CashierCost() {
    testing_support::TestWorld world;
    Content::RegisterAll();
    const GameConfig* config = GameConfig::Instance();
    EXPECT_NE(config, nullptr);
    return Decimal(config ? config->CashierCost() : 0);
}

class CheckoutDay : public testing::TestWithParam<unsigned> {};

TEST_P(CheckoutDay, TheSavedMoneyGrowsByExactlyWhatLeftTheShelvesAtTheSetPrices) {
    ASSERT_TRUE(fs::exists(Executable())) << Executable();
    const GameFolders folders;
    const fs::path root = folders.Root();

    GameData start;
    start.Initialize("AWESOME MART", kStartingMoney, 8, 0);
    start.TotalMinutes = kSavedMinutes;
    start.SavedFurnitures = StockedFloor();
    const std::map<int32_t, int32_t> before = OnDisplay(start.SavedFurnitures);
    start.CustomPrices = CostPrices(before);
    ASSERT_TRUE(SaveSystem::SaveData(start, folders.Data().string(), "GameData").Ok());

    const fs::path script = fs::path(__FILE__).parent_path() / "hire_cashier_and_close_day.json";
    const fs::path log = root / "day.log";
    // Frames to spare: the script's own waits end the day, and a run that stops mid-wait fails.
    const int code = RunProgram(
        {Executable().string(), "--headless", "--pc", "--frames", "40000", "--input-script", script.string()}, log,
        {"AISLEWISE_SEED=" + std::to_string(GetParam())});
    const std::string output = ReadText(log);
    ASSERT_EQ(code, 0) << output;
    EXPECT_EQ(output.find("[error]"), std::string::npos) << output;
    ASSERT_NE(output.find("Game saved successfully"), std::string::npos) << output;

    const SaveSystem::LoadResult loaded = SaveSystem::LoadData(folders.Data().string(), "GameData");
    ASSERT_TRUE(loaded.Value()) << loaded.Error();
    const GameData& saved = *loaded.Value();
    // The summary came up only once every customer had paid and started out; Continue skipped to the morning.
    EXPECT_EQ(saved.TotalDays, start.TotalDays + 1) << output;
    EXPECT_GE(saved.TotalMinutes, 8 * 60);
    EXPECT_LT(saved.TotalMinutes, 9 * 60);
    EXPECT_EQ(saved.UnpaidProductsValue, Decimal(0)) << "nobody left with goods in hand";

    std::map<int32_t, Decimal> price;
    for (const CustomPrice& custom : start.CustomPrices)
        price[custom.ProductId] = Decimal(custom.PriceInCents) / Decimal(100);
    const std::map<int32_t, int32_t> after = OnDisplay(saved.SavedFurnitures);
    Decimal sold(0);
    int items = 0;
    for (const auto& [id, quantity] : before) {
        const int32_t left = after.contains(id) ? after.at(id) : 0;
        ASSERT_LE(left, quantity) << "product " << id;
        items += quantity - left;
        sold += price[id] * Decimal(quantity - left);
    }
    EXPECT_GE(items, 1) << "somebody was served";
    EXPECT_EQ(saved.PlayerMoney, Decimal(kStartingMoney) - CashierCost() + sold) << "sold for " << sold.ToString();
    // The new day's record starts from the money the day ended with.
    EXPECT_EQ(saved.CurrentSummary.PreviousBalance, saved.PlayerMoney);
    EXPECT_EQ(saved.CurrentSummary.TotalRevenues, Decimal(0));
}

INSTANTIATE_TEST_SUITE_P(Seeds, CheckoutDay, testing::Values(5489u, 20240611u, 77u),
                         [](const testing::TestParamInfo<unsigned>& seed) { return "Seed" + std::to_string(seed.param); });

} // namespace
