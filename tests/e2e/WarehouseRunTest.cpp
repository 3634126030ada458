// Plays the warehouse in the real game from a saved store, continued from the main menu: a storage rack stands before
// the player with three boxes of cereal on its top slot, a small shelf to the left holds nine packs, and the current
// mission asks for ten on display. The player takes the top box, opens it, puts one pack on the shelf (the mission
// completes and pays), stores the box back, saves, and opens the label panel on the shelf. The save and the last frame
// must show all of it.
#include "content/store/SiteLayout.h"
#include "engine/math/Rotation.h"
#include "game/save/GameData.h"
#include "game/save/SaveSystem.h"
#include "tests/e2e/GameRun.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <iostream>
#include <string>

namespace {

using namespace e2e;
using namespace Quillmarsh::Aislewise;

constexpr int kCereal = 101;
constexpr int kRice = 103;
/// The small shelf and the storage rack of the furniture catalogue.
constexpr int kSmallShelf = 1;
constexpr int kStorageRack = 5;
/// The chain's "Display Product" mission for ten packs of cereal, and the one after it.
constexpr int kArrangeCereal = 3;

FurnitureData Piece(int id, engine::Vector3 position, float yaw) {
    FurnitureData piece;
    piece.FurnitureID = id;
    piece.Location = Location(position);
    piece.Orientation = Orientation(engine::Euler(0, yaw, 0));
    return piece;
}

/// A rack 1.45 m ahead of the player (its top slot at eye height) and a shelf 1.3 m to the left facing the
/// player, both on the sales floor; a second rack stands in the warehouse, where the label panel looks.
GameData WarehouseSave() {
    GameData data;
    data.Initialize("AWESOME MART", 2000, 8, 0);
    data.CurrentMission = MissionData(kArrangeCereal);
    FurnitureData rack = Piece(kStorageRack, SiteLayout::PlayerStart + engine::Vector3(0, 0, 1.45f), 180);
    rack.SavedRacks = std::vector<RackData>{{}, {}, {kCereal, {8, 8, 7}}};
    FurnitureData shelf = Piece(kSmallShelf, SiteLayout::PlayerStart + engine::Vector3(-1.3f, 0, 0), 90);
    shelf.SavedShelves = std::vector<ShelfData>{{}, {}, {kCereal, 9}};
    FurnitureData stock = Piece(kStorageRack, SiteLayout::BackRoomBounds().center * engine::Vector3(1, 0, 1), 0);
    stock.SavedRacks = std::vector<RackData>{{kRice, {10, 10}}, {kCereal, {8}}, {}};
    data.SavedFurnitures = {rack, shelf, stock};
    return data;
}

TEST(WarehouseRun, TakeFromARackFillAShelfForTheMissionStoreBackAndLabel) {
    ASSERT_TRUE(fs::exists(Executable())) << Executable();
    SKIP_WITHOUT_WINDOW_UNLESS_CI(CanOpenWindow(), "no display and no xvfb-run");

    GameFolders folders;
    const fs::path root = folders.Root();
    ASSERT_TRUE(SaveSystem::SaveData(WarehouseSave(), folders.Data().string(), "GameData").Ok());
    const fs::path script = fs::path(__FILE__).parent_path() / "rack_mission_label.json";
    const fs::path screenshot = fs::temp_directory_path() / "aislewise_warehouse_label_panel.png";

    std::string output;
    ASSERT_EQ(folders.Play(script, 368, screenshot, output, {"--pc"}), 0) << output;
    EXPECT_NE(output.find("Reward Collected! $ 150"), std::string::npos) << output;
    EXPECT_NE(output.find("Game saved successfully"), std::string::npos) << output;

    const SaveSystem::LoadResult loaded = SaveSystem::LoadData(folders.Data().string(), "GameData");
    ASSERT_TRUE(loaded.Value()) << loaded.Error();
    const GameData& saved = *loaded.Value();
    EXPECT_EQ(saved.PlayerMoney, engine::Decimal(2150));
    ASSERT_TRUE(saved.CurrentMission);
    EXPECT_EQ(saved.CurrentMission->MissionID, kArrangeCereal + 1);
    ASSERT_EQ(saved.SavedFurnitures.size(), 3u);
    const FurnitureData& rack = saved.SavedFurnitures[0];
    ASSERT_EQ(rack.FurnitureID, kStorageRack);
    ASSERT_TRUE(rack.SavedRacks);
    ASSERT_EQ(rack.SavedRacks->size(), 3u);
    // The top box went out with seven packs and came back with six.
    EXPECT_EQ((*rack.SavedRacks)[2].ProductID, kCereal);
    EXPECT_EQ((*rack.SavedRacks)[2].Quantities, (std::vector<int32_t>{8, 8, 6}));
    const FurnitureData& shelf = saved.SavedFurnitures[1];
    ASSERT_TRUE(shelf.SavedShelves);
    EXPECT_EQ((*shelf.SavedShelves)[2].Quantity, 10);
    for (const BoxData& box : saved.SavedBoxes)
        EXPECT_NE(box.ProductID, kCereal) << "the cereal box is back on the rack, not loose";

    Png png;
    ASSERT_TRUE(LoadPng(screenshot, png)) << "cannot read " << screenshot;
    std::cerr << "screenshot: " << screenshot << "\n";
    // The label panel's card in the middle lists the warehouse's rice and cereal (not the sales floor's rack).
    EXPECT_GT(png.Count(440, 150, 840, 450, IsBright), 300) << "label panel text";
}

} // namespace
