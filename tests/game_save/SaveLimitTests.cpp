// A save holding more than the store can take is refused as an unreadable one is: a new game, a message, and the
// file kept aside at the first save.
#include "tests/game_core/StoreFixture.h"

#include "engine/platform/Folders.h"
#include "game/save/LoadedSaveChecks.h"
#include "game/save/SaveSystem.h"
#include "game/save/UnreadableSave.h"
#include "game/stock/Box.h"

#include <functional>

using namespace store_fixture;

namespace {

// Only x varies, so a caller can set boxes side by side on the floor.
BoxData LooseBox(float x) {
    BoxData box;
    box.Name = "Box_Small";
    box.Location = Location(engine::Vector3(x, 0.0f, 0.0f));
    box.Orientation = Orientation(engine::QuaternionIdentity);
    return box;
}

// Without an argument the piece has no rack list at all, so it adds no boxes to the total.
FurnitureData Piece(std::optional<std::vector<RackData>> racks = std::nullopt) {
    FurnitureData piece;
    piece.FurnitureID = 1;
    piece.Name = "Piece";
    piece.Orientation = Orientation(engine::QuaternionIdentity);
    piece.SavedRacks = std::move(racks);
    return piece;
}

TEST(SaveLimitTest, ASaveBeyondWhatTheStoreHoldsIsRefusedAndKept) {
    struct Case {
        const char* name;
        std::function<void(GameData&)> fill;
    } cases[] = {
        {"one furniture piece too many",
         [](GameData& d) { d.SavedFurnitures.assign(LoadedSaveChecks::MaxSavedFurnitures + 1, Piece()); }},
        {"one loose box too many",
         [](GameData& d) {
             // The <= makes this one box more than the limit, each a millimetre further along x
             // than the last.
             for (size_t i = 0; i <= LoadedSaveChecks::MaxSavedBoxes; ++i)
                 d.SavedBoxes.push_back(LooseBox(0.001f * static_cast<float>(i)));
         }},
        {"loose boxes and boxes on racks together too many",
         [](GameData& d) {
             // Neither part passes the limit alone; only the sum does. With a limit of 100 that is
             // 50 loose boxes and 51 on the rack, where each quantity stands for one box. The
             // halves pass it only if the limit is even.
             d.SavedBoxes.assign(LoadedSaveChecks::MaxSavedBoxes / 2, LooseBox(1.0f));
             RackData rack{1, std::vector<int32_t>(LoadedSaveChecks::MaxSavedBoxes / 2 + 1, 4)};
             d.SavedFurnitures.push_back(Piece(std::vector<RackData>{rack}));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Declared before the store, so it outlives it, and new for each case, so no file is left
        // over from the one before.
        ScratchFolder folder;
        GameData big;
        big.Initialize("HUGE MART", 777, 8, 0);
        c.fill(big);
        // Writing an oversized save succeeds; the limit is applied on loading.
        ASSERT_TRUE(SaveSystem::SaveData(big, engine::Folders::SaveFolder(), "GameData").Ok());
        // Read before the store exists, as the reference for both comparisons below.
        const std::string bytes = folder.Bytes(folder.SaveFile());

        Store store;
        DataManager& manager = *store.data;
        // A refused save still ends in a loaded state, with the error kept beside the new game.
        ASSERT_TRUE(manager.IsLoaded());
        EXPECT_NE(manager.LoadError().find("more than"), std::string::npos) << manager.LoadError();
        EXPECT_TRUE(manager.Data().SavedBoxes.empty());
        EXPECT_TRUE(engine::FindObjectsOfType<::Box>().empty()) << "nothing of it is restored";
        // The message is looked at after one step of the world.
        store.world.Step();
        EXPECT_EQ(store.message->Type(), Message::LogType::Error);
        EXPECT_NE(store.message->Text().find("holds more than the store can take"), std::string::npos);
        EXPECT_EQ(folder.Bytes(folder.SaveFile()), bytes) << "left as it was until a save";

        // The first save is the moment the refused file is put aside, byte for byte, instead of
        // being lost to the new one.
        manager.SaveGameClick();
        EXPECT_EQ(folder.Bytes(folder.Path() / UnreadableSave::Folder / "GameData.unreadable.dat"), bytes);
    }
}

} // namespace
