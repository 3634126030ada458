// The real store scene, headless: what a new game finds, what loading and saving keep, and what the walkable
// surface covers.
#include "SiteFixture.h"

#include "content/scenes/StoreScene.h"
#include "content/store/SiteLayout.h"
#include "content/store/SiteKit.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/platform/Folders.h"
#include "engine/ui/WorldText.h"
#include "game/furniture/Furniture.h"
#include "game/furniture/ShelvingUnit.h"
#include "game/save/SaveSystem.h"
#include "game/stock/Box.h"
#include "game/stock/Shelf.h"
#include "game/store/StoreTitle.h"

#include <glm/geometric.hpp>

#include <cmath>

#include <optional>

namespace {

using namespace store_tests;
namespace L = SiteLayout;
using testing_support::ScratchFolder;

// Only whether a surface point lies within the radius matters; the point found is dropped. The
// radius absorbs small height differences between the asked point and the surface.
bool IsOnSurface(engine::Vector3 point, float within = 0.3f) {
    engine::Vector3 found;
    return engine::NavMesh::SamplePosition(point, within, found);
}

/// Whether a path from `from` reaches `to` (not cut short at the nearest reachable point).
bool Reaches(engine::Vector3 from, engine::Vector3 to) {
    // The checks run left to right, and the empty test has to come before back(), which is
    // undefined on an empty vector. The last corner may lie up to 0.3 from the target, since path
    // ends are snapped to the surface.
    std::vector<engine::Vector3> corners;
    return engine::NavMesh::CalculatePath(from, to, corners) && !corners.empty() &&
           glm::distance(corners.back(), to) < 0.3f;
}

TEST(SiteTest, ANewGameFindsFurnitureNoLooseBoxesAndAWalkableSite) {
    // Created before the site, which loads from the save folder in use as it is constructed. With
    // nothing saved there, the scene starts a new game.
    ScratchFolder folder;
    Site site;
    site.world.Step();
    EXPECT_TRUE(engine::FindObjectsOfType<::Box>().empty()) << "stock comes through the order computer";
    const auto units = engine::FindObjectsOfType<ShelvingUnit>();
    EXPECT_GE(units.size(), 6u);
    // Compares units present in the scene with units registered in the store, so one that was
    // placed but never registered shows up as a difference.
    EXPECT_EQ(site.store->ShelvingUnits().size(), units.size()) << "every starting unit stands in the store";
    EXPECT_EQ(site.store->Expansions().size(), 3u);

    // An assertion rather than an expectation, because the surface and path checks below mean
    // nothing without a built mesh.
    ASSERT_TRUE(engine::NavMesh::IsBuilt());
    for (const engine::Ref<engine::Transform>& point : site.store->spawnPoints)
        EXPECT_TRUE(IsOnSurface(point->Position()));
    EXPECT_TRUE(IsOnSurface({0, 0, (L::PavementMinZ + L::StreetMinZ) * 0.5f})) << "the street";
    // The search radius is wider than the default 0.3, which makes this negative check stricter:
    // no surface may lie even within 0.5 of the roof's top.
    EXPECT_FALSE(IsOnSurface({0, L::WallHeight + 0.12f, 0}, 0.5f)) << "nobody walks on the roof";
    // Customers get from the pavement through the doorway to the aisles, and into the back room.
    EXPECT_TRUE(Reaches(L::SpawnPoints[0], {0.5f, 0, 0}));
    EXPECT_TRUE(Reaches(L::SpawnPoints[1], {0.5f, 0, L::BackRoomMinZ + 1.5f}));
    EXPECT_FALSE(Reaches({0.5f, 0, 0}, {-9.5f, 0, 0})) << "the unbought wing is walled off";
}

/// What a save holds, with the poses of loose boxes rounded: a box at rest still settles by a few micrometres
/// each time it is placed again.
struct SavedStore {
    // Flattens a save into strings, so a mismatch prints as readable text. Furniture poses are
    // written unrounded, which means that even a tiny drift between two saves makes the records
    // differ.
    explicit SavedStore(const GameData& data) : money(data.PlayerMoney.ToString()), minutes(data.TotalMinutes) {
        for (const FurnitureData& f : data.SavedFurnitures) {
            std::string shelves;
            // value_or returns a vector by value, which the loop keeps alive until it ends. A
            // record without a shelf list therefore reads the same as one with an empty list.
            for (const ShelfData& shelf : f.SavedShelves.value_or(std::vector<ShelfData>{}))
                shelves += fmt::format(" {}x{}", shelf.ProductID, shelf.Quantity);
            furniture.push_back(fmt::format("{} ({} {} {}) ({} {} {} {}){}", f.FurnitureID, f.Location.X, f.Location.Y,
                                            f.Location.Z, f.Orientation.X, f.Orientation.Y, f.Orientation.Z,
                                            f.Orientation.W, shelves));
        }
        // Rounds to two decimals, so 1.50004 and 1.49997 both become 1.5. Adding 0.0f turns
        // negative zero into plain zero: -0.003 rounds to -0, which would otherwise print as "-0"
        // and differ from "0".
        auto centimetres = [](float v) { return std::round(v * 100.0f) / 100.0f + 0.0f; };
        for (const BoxData& b : data.SavedBoxes)
            boxes.push_back(fmt::format("{} ({} {} {}) {}x{} {}", b.Name, centimetres(b.Location.X),
                                        centimetres(b.Location.Y), centimetres(b.Location.Z), b.ProductID, b.Quantity,
                                        b.IsOpen));
        for (const CustomPrice& price : data.CustomPrices)
            prices.push_back(fmt::format("{}={}", price.ProductId, price.PriceInCents));
    }
    bool operator==(const SavedStore&) const = default;
    std::string money;
    int32_t minutes;
    std::vector<std::string> furniture, boxes, prices;
};

TEST(SiteTest, LoadingAndSavingWithNothingDoneKeepsTheSameRecordsEveryTime) {
    ScratchFolder folder;
    // Optional because SavedStore has no default constructor and the value has to outlive the site
    // that fills it.
    std::optional<SavedStore> first;
    size_t firstSize = 0;
    {
        // Lives in its own scope, so the first site is gone before the next one loads the folder.
        Site site;
        site.world.Step();
        const auto& products = site.data->ProductDB();
        auto units = engine::FindObjectsOfType<ShelvingUnit>();
        units[0]->Shelves()[0]->RestoreProducts(products[0], 4);
        units[1]->Shelves()[1]->RestoreProducts(products[1], 2);
        // Placed slightly above the floor, so the box has to fall and come to rest before it is
        // saved.
        engine::GameObject* box = engine::Instantiate("Box_Small", {1.5f, 0.2f, -2.5f}, engine::QuaternionIdentity);
        box->GetComponent<::Box>()->RestoreProducts(site.data->GetProductById(102), 3);
        site.data->AddCustomProductPrice({products[0]->ProductID(), 199});
        site.world.RunFor(0.5f); // the box settles on the floor
        // SaveBytes performs the save, which brings Data() up to date with the scene. The snapshot
        // on the next line must therefore be taken after it.
        firstSize = site.SaveBytes(folder).size();
        first.emplace(site.data->Data());
        ASSERT_EQ(first->boxes.size(), 1u);
    }
    // Each round loads what the one before wrote but compares with the very first save, so a
    // change that builds up slowly is caught as well.
    for (int round = 1; round <= 3; ++round) {
        SCOPED_TRACE(round);
        Site site;
        site.world.RunFor(0.2f);
        EXPECT_EQ(engine::FindObjectsOfType<::Box>().size(), 1u) << "no box added by the scene";
        // Only the size is compared, not the bytes, because the box's pose may differ in its last
        // digits.
        EXPECT_EQ(site.SaveBytes(folder).size(), firstSize);
        const SavedStore again(site.data->Data());
        EXPECT_EQ(again.furniture, first->furniture);
        EXPECT_EQ(again.boxes, first->boxes);
        EXPECT_EQ(again.prices, first->prices);
        EXPECT_EQ(again.money, first->money);
        EXPECT_EQ(again.minutes, first->minutes);
    }
}

// Leaves SavedShelves unset, so the record describes a piece without shelf contents unless the
// caller adds them.
FurnitureData Piece(int32_t id, engine::Vector3 at) {
    FurnitureData record;
    record.FurnitureID = id;
    record.Name = "Piece " + std::to_string(id);
    record.Location = Location(at);
    record.Orientation = Orientation(engine::QuaternionIdentity);
    return record;
}

// The name selects the box template, as with "Box_Small" below. Product 0 with quantity 0 is how
// the tests write a box without stock.
BoxData LooseBox(const char* name, engine::Vector3 at, int32_t product, int32_t quantity) {
    BoxData record;
    record.Name = name;
    record.Location = Location(at);
    record.Orientation = Orientation(engine::QuaternionIdentity);
    record.ProductID = product;
    record.Quantity = quantity;
    return record;
}

// Positions are cut to two decimals and the orientation is left out, so two records with equal
// lines can still differ in those. A missing name prints as "-".
std::string Describe(const FurnitureData& f) {
    std::string shelves;
    if (f.SavedShelves)
        for (const ShelfData& s : *f.SavedShelves)
            shelves += std::to_string(s.ProductID) + "x" + std::to_string(s.Quantity) + " ";
    return fmt::format("{} {} ({:.2f} {:.2f} {:.2f}) {}", f.FurnitureID, f.Name.value_or("-"), f.Location.X,
                       f.Location.Y, f.Location.Z, shelves);
}

std::string Describe(const BoxData& b) {
    return fmt::format("{} ({:.2f} {:.2f} {:.2f}) {}x{}", b.Name, b.Location.X, b.Location.Y, b.Location.Z, b.ProductID,
                       b.Quantity);
}

// Overload resolution picks the Describe for the record type. Both overloads have to be declared
// above this template, because argument-dependent lookup would not find them in this unnamed
// namespace later.
template <class T> std::vector<std::string> DescribeAll(const std::vector<T>& records) {
    std::vector<std::string> lines;
    for (const T& record : records)
        lines.push_back(Describe(record));
    return lines;
}

// A save names what this game cannot place: a template the catalogue lacks, a product it lacks, a place off the
// site. Those records are reported once and written back unchanged, where they stood.
TEST(SiteTest, RecordsTheGameCannotPlaceAreReportedOnceAndKept) {
    ScratchFolder folder;
    GameData saved;
    saved.Initialize("KEPT MART", 900, 8, 0);
    FurnitureData shelfOfUnknown = Piece(1, {-3, 0, -3});
    // Template 1 is one the game knows; the unknown product on the first shelf is what keeps the
    // whole unit from being placed.
    shelfOfUnknown.SavedShelves = std::vector<ShelfData>{{999999, 4}, {0, 0}, {0, 0}};
    FurnitureData sold; // a piece sold before that save: nothing to keep
    // Only pieces 2 and 4 can be placed. Template 77 is unknown, the shelf holds an unknown
    // product and the second piece 1 lies at 400, far off the site. The sold record sits in the
    // middle on purpose, so dropping it shifts the indexes after it.
    saved.SavedFurnitures = {Piece(2, {0, 0, 3}), Piece(77, {1, 0, 1}),    sold,
                             shelfOfUnknown,      Piece(1, {400, 0, 400}), Piece(4, {2, 0, -1})};
    // Only the second box can be placed. The others fail on an unknown template, an unknown
    // product and a position at z = 300.
    saved.SavedBoxes = {LooseBox("NoSuchBox", {1, 0, -2}, 0, 0), LooseBox("Box_Small", {0, 0, -3}, 102, 2),
                        LooseBox("Box_Small", {0.5f, 0, -3}, 999999, 3), LooseBox("Box_Medium", {0, 0, 300}, 0, 0)};
    // Has to be on disk before the site is constructed, as loading happens there.
    ASSERT_TRUE(SaveSystem::SaveData(saved, engine::Folders::SaveFolder(), "GameData").Ok());

    Site site;
    EXPECT_EQ(engine::FindObjectsOfType<Furniture>().size(), 2u) << "only the two pieces that fit are placed";
    site.world.RunFor(0.3f);
    EXPECT_EQ(engine::FindObjectsOfType<::Box>().size(), 1u);
    const Message* log = UIManager::Instance()->Message();
    // Three furniture records and three boxes make six; the sold piece is not counted.
    EXPECT_EQ(log->Text(), "6 saved items could not be placed in the store; they are kept in your save.");
    EXPECT_EQ(log->Type(), Message::LogType::Warning);
    size_t reports = 0;
    // The comparison adds 1 for a matching line and 0 otherwise.
    for (const engine::LogLine& line : site.world.Log().Lines())
        reports += line.text.find("could not be placed") != std::string::npos;
    EXPECT_LE(reports, 1u) << "one report, not one per frame";

    site.data->SaveGameClick();
    // The placed pieces write their own records; the others come back unchanged, each where it stood.
    const auto furniture = DescribeAll(site.data->Data().SavedFurnitures);
    const auto boxes = DescribeAll(site.data->Data().SavedBoxes);
    const auto savedFurniture = DescribeAll(saved.SavedFurnitures);
    const auto savedBoxes = DescribeAll(saved.SavedBoxes);
    // Six records less the sold one. The order holds, so saved indexes 0, 1, 3, 4, 5 come back as
    // 0 to 4, which is why furniture[2] is compared with savedFurniture[3].
    ASSERT_EQ(furniture.size(), 5u);
    // Checked by id alone, because a placed piece writes a fresh record from the live object,
    // which need not match the saved text.
    EXPECT_EQ(site.data->Data().SavedFurnitures[0].FurnitureID, 2);
    EXPECT_EQ(furniture[1], savedFurniture[1]);
    EXPECT_EQ(furniture[2], savedFurniture[3]);
    EXPECT_EQ(furniture[3], savedFurniture[4]);
    EXPECT_EQ(site.data->Data().SavedFurnitures[4].FurnitureID, 4);
    ASSERT_EQ(boxes.size(), 4u);
    EXPECT_EQ(boxes[0], savedBoxes[0]);
    EXPECT_EQ(site.data->Data().SavedBoxes[1].ProductID, 102);
    EXPECT_EQ(boxes[2], savedBoxes[2]);
    EXPECT_EQ(boxes[3], savedBoxes[3]);
}

TEST(SiteTest, TheSaveStoresTheClockAndTheBoardsNameAndLoadingBringsThemBack) {
    ScratchFolder folder;
    {
        Site site;
        site.world.Step();
        // Changes only the board in the scene. The save picks the name up from there when
        // SaveGameClick runs, and the time from the clock in the same way.
        engine::FindObjectOfType<StoreTitle>()->Text()->text = "CORNER SHOP";
        site.clock->SetTime(21, 30);
        site.data->SaveGameClick();
        EXPECT_EQ(site.data->Data().TotalMinutes, 21 * 60 + 30);
        EXPECT_EQ(site.data->Data().StoreName, "CORNER SHOP");
    }
    Site site;
    site.world.Step();
    EXPECT_EQ(engine::FindObjectOfType<StoreTitle>()->Text()->text, "CORNER SHOP");
    EXPECT_EQ(site.clock->TotalMinutes(), 21 * 60 + 30);
}

TEST(SiteTest, ABoughtWingOpensOnLoadAndCustomersCanWalkIn) {
    ScratchFolder folder;
    GameData saved;
    saved.Initialize("WIDE MART", 900, 8, 0);
    // Level 1 means the first wing is bought, so the wing at index 0 must be open while the one at
    // index 1 keeps its wall.
    saved.ExpansionLevel = 1;
    ASSERT_TRUE(SaveSystem::SaveData(saved, engine::Folders::SaveFolder(), "GameData").Ok());
    Site site;
    site.world.Step();
    engine::Transform& wing = site.store->Expansions()[0]->GetTransform();
    EXPECT_FALSE(wing.Find("Closed Wall")->GetGameObject().IsActiveSelf());
    EXPECT_TRUE(wing.Find("Opening")->GetGameObject().IsActiveSelf());
    EXPECT_TRUE(wing.Find("Tiled Floor")->GetGameObject().IsActiveSelf());
    EXPECT_TRUE(site.store->Expansions()[1]->GetTransform().Find("Closed Wall")->GetGameObject().IsActiveSelf());
    // The 5 is the limit without wings; the bought wing adds its own share on top.
    EXPECT_EQ(site.store->MaxCustomers(), 5 + site.store->Expansions()[0]->AdditionalCustomers());
    // The same two points are unreachable in a new game, so the path has to lead through the
    // opened wall.
    EXPECT_TRUE(Reaches({0.5f, 0, 0}, {-9.5f, 0, 0}));
}

TEST(SiteTest, BuyingAWingRebuildsTheTilesOfItsRoomSoCustomersWalkIn) {
    ScratchFolder folder;
    Site site;
    site.world.Step();
    const engine::NavMeshSurface& surface = *site.store->GetComponent<engine::NavMeshSurface>();
    // Read before the purchase, since the next rebuild replaces the count. At this point it covers
    // the first build of the whole site.
    const int wholeSite = surface.LastRebuiltTiles();
    ASSERT_GT(wholeSite, 0);
    // The middle of the first wing, halfway between its two x limits.
    const engine::Vector3 inWing{(L::Expansions[0].minX + L::Expansions[0].maxX) * 0.5f, 0, 0};
    EXPECT_FALSE(Reaches({0.5f, 0, 0}, inWing)) << "the wall still stands";

    // Gives the player plenty of money, so the purchase is not refused for its price.
    site.data->SetPlayerMoney(engine::Decimal(100000));
    ASSERT_TRUE(site.store->PurchaseExpansion());
    // No step lies between the purchase and this path, so the surface must be rebuilt before
    // PurchaseExpansion returns.
    EXPECT_TRUE(Reaches({0.5f, 0, 0}, inWing));
    EXPECT_GT(surface.LastRebuiltTiles(), 0);
    EXPECT_LT(surface.LastRebuiltTiles(), wholeSite) << "only the tiles around the opened wall and the new floor";
}

TEST(SiteTest, AGameLoadedAtNightLightsItsLampsOnTheFirstFrame) {
    ScratchFolder folder;
    GameData saved;
    saved.Initialize("LATE MART", 900, 8, 0);
    // 23 * 60 = 1380 minutes, a time at which the store day has already ended.
    saved.TotalMinutes = 23 * 60;
    ASSERT_TRUE(SaveSystem::SaveData(saved, engine::Folders::SaveFolder(), "GameData").Ok());
    Site site;
    // FindAny also returns inactive objects, which is needed here because the glow is still off
    // before the first step.
    engine::GameObject* lamp = FindAny("Street Lamp Glow 1");
    ASSERT_NE(lamp, nullptr);
    EXPECT_FALSE(lamp->IsActiveSelf());
    site.world.Step();
    EXPECT_TRUE(site.store->IsTodayEnded());
    EXPECT_TRUE(lamp->IsActiveSelf());
    EXPECT_TRUE(SiteKit::Window()->IsEmissive());
    EXPECT_TRUE(SiteKit::NightLamp()->IsEmissive());
    // Exact equality: the first frame must go straight to the night colour instead of blending
    // towards it.
    EXPECT_EQ(engine::RenderSettings::fogColor, site.clock->nightFogColor);
    EXPECT_TRUE(engine::RenderSettings::fog);
}

} // namespace
