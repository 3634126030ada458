/*
 * Runs saving and loading end to end through a live store. Each test opens a ScratchFolder first,
 * so that the save folder points at a scratch directory, and then builds a Store, whose data
 * manager has loaded whatever save lies there by the time the constructor returns. Saves get there
 * either through SaveGameClick in an earlier store or through WriteSave, which puts a hand-made
 * record straight on disk. Results are read from the data manager, from the objects found in the
 * scene, from the message line and log, and from the bytes in the folder. Where a test uses two
 * stores one after the other, the first is closed by its own scope before the second is built.
 */
#include "tests/game_core/StoreFixture.h"

#include "engine/core/World.h"
#include "engine/math/Rotation.h"
#include "engine/platform/Folders.h"
#include "game/furniture/Rack.h"
#include "game/furniture/ShelvingUnit.h"
#include "game/furniture/StorageRack.h"
#include "game/save/SaveSystem.h"
#include "game/save/UnreadableSave.h"
#include "game/stock/Box.h"
#include "game/stock/Shelf.h"
#include "tests/support/FileSizeLimit.h"

#include <limits>

using namespace store_fixture;
using engine::Decimal;

namespace {

// Places a named template in the current world and returns its T component. The yaw is in degrees
// about the up axis. The component is dereferenced unchecked, so the template has to carry a T.
template <class T> T& Spawn(const char* name, engine::Vector3 position, float yaw = 0.0f) {
    engine::GameObject* object =
        engine::World::Current().Instantiate(name, position, glm::angleAxis(glm::radians(yaw), engine::Vec3::Up));
    EXPECT_NE(object, nullptr) << name;
    return *object->GetComponent<T>();
}

// The scene search also finds boxes that sit in a rack, so those are dropped by IsStored. The
// order is that of the search, and the tests below index into it.
std::vector<::Box*> LooseBoxes() {
    std::vector<::Box*> loose;
    for (::Box* box : engine::FindObjectsOfType<::Box>())
        if (!box->IsStored())
            loose.push_back(box);
    return loose;
}

// The 500 of starting money differs from the 2000 that the configuration gives a new game, which
// lets a test tell a loaded save from a fresh start.
GameData NewGame() {
    GameData data;
    data.Initialize("TEST MART", 500, 8, 0);
    return data;
}

// Writes to the same folder and name that the data manager reads, so a Store built afterwards
// loads this record. A failed ASSERT ends this helper but not the test that called it.
void WriteSave(const GameData& data) {
    ASSERT_TRUE(SaveSystem::SaveData(data, engine::Folders::SaveFolder(), "GameData").Ok());
}

// The first store saves and is torn down, then a second one loads, so what the second block finds
// can only have come through the file.
TEST(SaveLoadTest, StoreRoundTripsThroughTheDataManager) {
    ScratchFolder folder;
    int cereal = 0, spaghetti = 0;
    {
        Store store;
        DataManager& manager = *store.data;
        // The ids are taken from the product database rather than written out, and they live
        // outside both scopes because the second store is checked against them.
        cereal = manager.ProductDB().front()->ProductID();
        spaghetti = manager.ProductDB()[1]->ProductID();
        auto& unit = Spawn<ShelvingUnit>("ShelvingUnit_Small", {2, 0, 3}, 90.0f);
        // Shelf 1 is filled and shelf 0 left empty, so a load that packed the shelves together or
        // shifted them would show.
        unit.Shelves()[1]->RestoreProducts(manager.GetProductById(cereal), 6);
        auto& storage = Spawn<::StorageRack>("StorageRack", {-3, 0, 0});
        storage.Racks()[0]->RestoreBoxes(manager.GetProductById(cereal), {10, 10, 7});
        auto& box = Spawn<::Box>("Box_Small", {1, 0, 1});
        box.RestoreProducts(manager.GetProductById(spaghetti), 5);
        box.SetLidsOpen();
        // The price is given in cents: 425 has to come back as 4.25 after the load.
        manager.AddCustomProductPrice({cereal, 425});
        // 1234 + 5/10 makes 1234.5, a fraction that is later compared as text and so must survive
        // exactly.
        manager.SetPlayerMoney(Decimal(1234) + Decimal(5) / Decimal(10));
        store.world.RunFrames(3);

        // Saving twice shows that records do not pile up: if the second save added to the first,
        // there would be four pieces of furniture and two boxes instead of two and one.
        manager.SaveGameClick();
        manager.SaveGameClick();
        EXPECT_EQ(store.message->Text(), "Game saved successfully");
        EXPECT_EQ(store.message->Type(), Message::LogType::Success);
        // Emptied before each save: every piece and loose box once, the rack's boxes only inside its record.
        ASSERT_EQ(manager.Data().SavedFurnitures.size(), 2u);
        ASSERT_EQ(manager.Data().SavedBoxes.size(), 1u);
        // The listing also shows that saving leaves no temporary file beside the save.
        EXPECT_EQ(folder.Files(), std::vector<std::string>{"GameData.dat"});
    }
    {
        // The callback sets up the scene before the data manager loads, so the fridge is already
        // standing when the saved layout arrives.
        Store store([] { Spawn<ShelvingUnit>("Fridge", {0, 0, 0}); });
        DataManager& manager = *store.data;
        ASSERT_TRUE(manager.IsLoaded());
        EXPECT_TRUE(manager.LoadError().empty());
        EXPECT_EQ(manager.PlayerMoney().ToString(), "1234.5");
        EXPECT_EQ(manager.GetCustomProductPrice(*manager.GetProductById(cereal)), Decimal(425) / Decimal(100));

        auto units = engine::FindObjectsOfType<ShelvingUnit>();
        ASSERT_EQ(units.size(), 1u) << "the scene's own fridge is replaced by the saved layout";
        EXPECT_EQ(units[0]->FurnitureID(), 1);
        // The angle goes through a quaternion and back, hence a tolerance instead of an exact
        // match.
        EXPECT_NEAR(units[0]->GetTransform().EulerAngles().y, 90.0f, 0.01f);
        EXPECT_EQ(units[0]->Shelves()[0]->Quantity(), 0);
        EXPECT_EQ(units[0]->Shelves()[1]->Quantity(), 6);
        EXPECT_EQ(units[0]->Shelves()[1]->Product()->ProductID(), cereal);

        auto racks = engine::FindObjectsOfType<::StorageRack>();
        ASSERT_EQ(racks.size(), 1u);
        // The order of the quantities counts too: the part-filled box of 7 has to stay last in its
        // rack.
        EXPECT_EQ(racks[0]->Racks()[0]->GetProductQuantities(), (std::vector<int>{10, 10, 7}));
        EXPECT_EQ(racks[0]->Racks()[1]->BoxQuantity(), 0);

        auto loose = LooseBoxes();
        ASSERT_EQ(loose.size(), 1u);
        EXPECT_EQ(loose[0]->GetGameObject().Name(), "Box_Small");
        EXPECT_EQ(loose[0]->Quantity(), 5);
        EXPECT_EQ(loose[0]->Product()->ProductID(), spaghetti);
        EXPECT_TRUE(loose[0]->IsOpen());
        const engine::Quaternion open = glm::angleAxis(glm::radians(160.0f), engine::Vec3::Right);
        // A quaternion and its negative describe the same rotation, so the absolute value of the
        // dot product is compared: it is 1 when both unit rotations agree, whichever sign was
        // stored.
        EXPECT_NEAR(std::abs(glm::dot(loose[0]->lidFront->GetTransform().LocalRotation(), open)), 1.0f, 1e-5f);
    }
}

// Money tied up in orders and at the checkout is paid back on load: 500 + 150.25 + 20 gives
// 670.25, and the 170.25 is booked as revenue. Both source amounts must drop to 0, or the next
// save and load would pay them out again.
TEST(SaveLoadTest, MoneyInTransitIsRefundedOnLoad) {
    ScratchFolder folder;
    GameData saved = NewGame();
    saved.PendingOrdersValue = *Decimal::Parse("150.25");
    saved.UnpaidProductsValue = Decimal(20);
    WriteSave(saved);
    Store store;
    const GameData& data = store.data->Data();
    EXPECT_EQ(data.PlayerMoney, *Decimal::Parse("670.25"));
    EXPECT_EQ(data.CurrentSummary.TotalRevenues, *Decimal::Parse("170.25"));
    EXPECT_EQ(data.PendingOrdersValue, Decimal(0));
    EXPECT_EQ(data.UnpaidProductsValue, Decimal(0));
    EXPECT_EQ(data.StoreName, "TEST MART");
}

// One save mixes sound and unusable records, so that a bad entry is shown to cost no more than
// itself. The good entries come after bad ones, which proves that loading carries on past them.
TEST(SaveLoadTest, UnusableEntriesAreSkippedAndTheRestLoads) {
    ScratchFolder folder;
    GameData saved = NewGame();
    // Gives each box a sound position and rotation, so that name, product and quantity are the
    // only things that can make it unusable.
    auto box = [](const char* name, int product, int quantity) {
        BoxData record;
        record.Name = name;
        record.Location = Location(engine::Vector3(1, 0, 1));
        record.Orientation = Orientation(engine::QuaternionIdentity);
        record.ProductID = product;
        record.Quantity = quantity;
        return record;
    };
    // In order: an unknown template, an unknown product, a sound box, and one with far more items
    // than a box can hold.
    saved.SavedBoxes = {box("NoSuchBox", 0, 0), box("Box_Small", 999999, 3), box("Box_Small", 102, 4),
                        box("Box_Small", 102, 500)};
    FurnitureData unknown;
    unknown.FurnitureID = 77;
    FurnitureData sold; // a piece destroyed before the save
    FurnitureData unit;
    unit.FurnitureID = 1;
    // Four zeros describe no rotation at all, yet the unit is still expected in the scene with its
    // shelves filled.
    unit.Orientation = Orientation(engine::Quaternion(0, 0, 0, 0)); // a broken rotation
    // The small unit has three shelves: an empty one, a sound record, a product-less one, then two records
    // beyond its shelves.
    unit.SavedShelves = std::vector<ShelfData>{{0, 0}, {102, 4}, {0, 3}, {102, 2}, {102, 9}};
    saved.SavedFurnitures = {unknown, sold, unit};
    WriteSave(saved);

    Store store;
    ASSERT_TRUE(store.data->IsLoaded());
    auto units = engine::FindObjectsOfType<ShelvingUnit>();
    ASSERT_EQ(units.size(), 1u);
    EXPECT_EQ(units[0]->Shelves()[0]->Quantity(), 0);
    EXPECT_EQ(units[0]->Shelves()[1]->Quantity(), 4);
    // The record {0, 3} has a quantity but no product, so the shelf comes up empty rather than
    // holding three of nothing.
    EXPECT_EQ(units[0]->Shelves()[2]->Quantity(), 0);
    // The unknown template and the unknown product are not placed (they stay in the save).
    auto loose = LooseBoxes();
    // Two of the four records are left, in the order they were saved: the box of 4 first, then the
    // one saved with 500.
    ASSERT_EQ(loose.size(), 2u);
    EXPECT_EQ(loose[0]->Quantity(), 4);
    // More than the box holds: cut to its capacity.
    EXPECT_EQ(loose[1]->Quantity(), loose[1]->Capacity());
    const auto& log = store.world.Log();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "'NoSuchBox' is not placed"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "product 999999"));
    // Shelves are numbered from 0 in the log, so on a unit with three shelves the fourth and fifth
    // records are shelf 3 and shelf 4.
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "shelf 3"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "shelf 4"));
}

// A shelf's product and quantity have to agree: with nothing on it, the shelf must not keep the
// product either.
TEST(SaveLoadTest, ANegativeShelfQuantityLoadsAnEmptyShelf) {
    ScratchFolder folder;
    GameData saved = NewGame();
    FurnitureData unit;
    unit.FurnitureID = 1;
    unit.Location = Location(engine::Vector3(2, 0, 2));
    unit.Orientation = Orientation(engine::QuaternionIdentity);
    // The smallest int32 is tried beside -1 because it has no positive counterpart, so code that
    // negates a quantity would overflow on it. The sound third record shows that the shelves after
    // a bad one still load.
    unit.SavedShelves = std::vector<ShelfData>{{102, -1}, {102, std::numeric_limits<int32_t>::min()}, {102, 3}};
    saved.SavedFurnitures = {unit};
    WriteSave(saved);

    Store store;
    auto units = engine::FindObjectsOfType<ShelvingUnit>();
    ASSERT_EQ(units.size(), 1u);
    const auto& shelves = units[0]->Shelves();
    for (size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(shelves[i]->Quantity(), 0) << "shelf " << i;
        EXPECT_EQ(shelves[i]->Product(), nullptr) << "shelf " << i << " must not offer a product it has none of";
    }
    EXPECT_EQ(shelves[2]->Quantity(), 3);
    ASSERT_NE(shelves[2]->Product(), nullptr);
}

// Leaves the valid save in the folder as well as returning its bytes, so a caller that wants a
// damaged file has to write over it.
std::string ValidSaveBytes(ScratchFolder& folder) {
    WriteSave(NewGame());
    return folder.Bytes(folder.SaveFile());
}

// Follows a damaged save through its whole life: the load fails with a reason, a new game starts,
// the file stays untouched until the player saves, and that save then keeps the old bytes in a
// subfolder while a readable file takes their place.
TEST(SaveLoadTest, UnreadableSaveStartsANewGameAndIsKept) {
    struct Case {
        // Each damage function receives the bytes of a valid save and returns what goes on disk.
        // The first two ignore their input.
        const char* name;
        std::function<std::string(std::string)> damage;
    } cases[] = {
        {"garbage", [](std::string) { return std::string("this is not a saved game"); }},
        {"empty", [](std::string) { return std::string(); }},
        {"truncated", [](std::string valid) { return valid.substr(0, valid.size() / 2); }},
        {"last byte cut", [](std::string valid) { return valid.substr(0, valid.size() - 1); }},
        {"wrong root class",
         [](std::string valid) {
             // Both names have the same length, so the length stored in front of the name stays
             // right and the class name is the sole thing wrong with the stream.
             const std::string from = "Quillmarsh.Aislewise.GameData", to = "Quillmarsh.Aislewise.GameDatx";
             const size_t at = valid.find(from);
             // If the name were not found, the bytes would come back undamaged, the save would
             // load, and the LoadError check below would fail.
             if (at != std::string::npos)
                 valid.replace(at, from.size(), to);
             return valid;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new folder for each case keeps the file set aside by one case out of the next one's
        // listing.
        ScratchFolder folder;
        const std::string bad = c.damage(ValidSaveBytes(folder));
        folder.Write(folder.SaveFile(), bad);
        Store store;
        DataManager& manager = *store.data;
        ASSERT_TRUE(manager.IsLoaded());
        EXPECT_FALSE(manager.LoadError().empty());
        EXPECT_EQ(manager.Data().PlayerMoney, Decimal(2000)) << "a new game from the configuration";
        store.world.Step(); // the line waits for the first frame, when the display is awake
        EXPECT_EQ(store.message->Type(), Message::LogType::Error);
        EXPECT_NE(store.message->Text().find("could not be read"), std::string::npos);
        EXPECT_EQ(folder.Bytes(folder.SaveFile()), bad) << "the unreadable file is left as it was";

        manager.SaveGameClick();
        EXPECT_EQ(store.message->Text(), "Game saved successfully");
        // Kept in a subfolder, which the menu neither counts as a save nor deletes.
        EXPECT_EQ(folder.Files(), (std::vector<std::string>{"GameData.dat", UnreadableSave::Folder}));
        EXPECT_EQ(folder.Bytes(folder.Path() / UnreadableSave::Folder / "GameData.unreadable.dat"), bad);
        // Value() is checked because a missing file also counts as a load without error; here a
        // record must really be read.
        EXPECT_TRUE(SaveSystem::LoadData(folder.Path().string(), "GameData").Value());
    }
}

// A save that cannot be written must leave the previous file byte for byte as it was, and neither
// the message line nor the log may claim success.
TEST(SaveLoadTest, FailedWriteKeepsTheOldSaveAndSaysSo) {
    ScratchFolder folder;
    const std::string old = ValidSaveBytes(folder);
    Store store;
    // The changed balance makes the running game differ from the file, so a save that got through
    // would show in the bytes.
    store.data->SetPlayerMoney(Decimal(99999));
    {
        // The inner scope confines the limit to the save itself; it is lifted before the files are
        // examined.
        testing_support::FileSizeLimit limit(16);
        store.data->SaveGameClick();
    }
    EXPECT_EQ(store.message->Type(), Message::LogType::Error);
    EXPECT_NE(store.message->Text(), "Game saved successfully");
    EXPECT_FALSE(store.world.Log().Contains("Game saved successfully"));
    EXPECT_EQ(folder.Bytes(folder.SaveFile()), old);
    EXPECT_EQ(folder.Files(), std::vector<std::string>{"GameData.dat"}) << "no stray file left";
}

// A destroyed piece must leave no record behind, not even an empty one, and must not come back on
// the next load.
TEST(SaveLoadTest, SoldPieceWritesNothing) {
    ScratchFolder folder;
    {
        Store store;
        auto& unit = Spawn<ShelvingUnit>("ShelvingUnit_Large", {0, 0, 0});
        Spawn<ShelvingUnit>("Freezer", {3, 0, 0});
        store.world.Step();
        engine::Destroy(&unit.GetGameObject());
        // A frame runs after the destruction, so that the save sees the store without the piece.
        store.world.Step();
        store.data->SaveGameClick();
        // The second save checks that the sold piece does not reappear when the records are
        // collected again.
        store.data->SaveGameClick();
        const auto& records = store.data->Data().SavedFurnitures;
        ASSERT_EQ(records.size(), 1u) << "only the piece still in the store, at every later save";
        EXPECT_EQ(records[0].FurnitureID, 4);
    }
    Store store;
    auto units = engine::FindObjectsOfType<ShelvingUnit>();
    ASSERT_EQ(units.size(), 1u);
    EXPECT_EQ(units[0]->FurnitureID(), 4);
    EXPECT_FALSE(units[0]->IsOpen()) << "freezers start closed";
}

} // namespace
