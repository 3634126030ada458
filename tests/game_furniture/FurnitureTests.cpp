/*
 * Runs the furniture pieces through a real store scene: facing and refund arithmetic first, then
 * carrying, turning, placing and selling, and finally placement repair and a save and load. Most
 * tests spawn a piece, step the world so that it starts up, put it in move mode through Interact
 * or a held mouse button, and then click a HUD action. Results are read from the piece, the player
 * state, the message log and the player's money. Physics and carrying advance only while the world
 * is stepped, so the number of frames between two actions is part of each test.
 */
#include "tests/game_furniture/FurnitureFixture.h"

#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/physics/BoxCollider.h"
#include "game/furniture/StorageRack.h"
#include "game/save/SaveSystem.h"

#include <gtest/gtest.h>

using namespace furniture_tests;
using engine::Decimal;
using Direction = Furniture::Direction;

namespace {

// World yaw in degrees. Reading Euler angles back from a rotation brings float noise, so the tests
// compare this value with a tolerance.
float Yaw(const engine::Component& piece) {
    return piece.GetTransform().EulerAngles().y;
}

// Reads the material now on the renderer. Move mode replaces it with one based on movingMaterial,
// so the tint tells whether the piece may be placed.
engine::Color TintOf(const Furniture& piece) {
    return piece.mainRenderer->SharedMaterial()->MainColor();
}

// The quarters are open intervals and their four edges fall to North: 45.1 is East, but 45 and 135
// are both North, and so are 225 and 315, which border on South and West.
TEST(Furniture, FacingTableClassifiesBoundariesAsNorth) {
    struct Case {
        float yaw;
        Direction facing;
    };
    const Case cases[] = {{0, Direction::North},    {44.9f, Direction::North}, {45, Direction::North},
                          {45.1f, Direction::East}, {134.9f, Direction::East}, {135, Direction::North},
                          {180, Direction::South},  {225, Direction::North},   {300, Direction::West},
                          {315, Direction::North},  {359, Direction::North}};
    for (const Case& c : cases)
        EXPECT_EQ(Furniture::FacingOf(c.yaw), c.facing) << c.yaw;
}

// A piece given a boundary yaw reads it back with float noise (45 as 45.0000038); it still faces North.
TEST(Furniture, PiecesSpawnedAtABoundaryYawFaceNorth) {
    FurnitureStore store;
    for (float yaw : {45.0f, 135.0f, 225.0f, 315.0f}) {
        auto& unit = store.Spawn("ShelvingUnit_Small", {6, 0, 0}, yaw);
        // The yaw read back is printed on failure, because the noise in it, not the yaw asked for,
        // decides the facing.
        EXPECT_EQ(unit.CurrentDirection(), Direction::North) << yaw << " read back as " << Yaw(unit);
        engine::Destroy(&unit.GetGameObject());
    }
    // These two lines bracket the tolerance around an edge: 0.0000038 degrees past 45 still counts
    // as the edge, while 0.01 degrees past it is already East.
    EXPECT_EQ(Furniture::FacingOf(45.0000038f), Direction::North);
    EXPECT_EQ(Furniture::FacingOf(45.01f), Direction::East);
}

// Ties go to the even number: 25.00 halves to 12.5 and gives 12, while 75.00 halves to 37.5 and
// gives 38. A price of 0.99 halves to 0.495 and refunds nothing.
TEST(Furniture, RefundIsHalfThePriceInWholeUnitsTiesToEven) {
    struct Case {
        int priceInCents;
        int refund;
    };
    for (const Case c : {Case{15000, 75}, Case{2500, 12}, Case{7500, 38}, Case{99, 0}, Case{90000, 450}})
        EXPECT_EQ(Furniture::RefundOf(Decimal(c.priceInCents) / Decimal(100)), c.refund) << c.priceInCents;
}

TEST(Furniture, CatalogueHasEightPiecesWithIdsFromOne) {
    FurnitureStore store;
    const auto& pieces = store.scene.data->FurnitureDB();
    // Fatal on purpose of the loop below: the ids are checked against the index, so entry 0 must
    // have id 1 and entry 7 id 8, with no gaps or reordering.
    ASSERT_EQ(pieces.size(), 8u);
    for (size_t i = 0; i < pieces.size(); ++i) {
        EXPECT_EQ(pieces[i]->FurnitureID(), static_cast<int>(i) + 1);
        EXPECT_GT(pieces[i]->Price(), Decimal(0)) << pieces[i]->Name();
        EXPECT_GT(pieces[i]->OrderTime(), 0) << pieces[i]->Name();
        EXPECT_NE(pieces[i]->Icon(), nullptr) << pieces[i]->Name();
        EXPECT_TRUE(pieces[i]->mainRenderer && pieces[i]->movingMaterial) << pieces[i]->Name();
    }
}

TEST(Furniture, HoldingTheUseInputOnARealPieceCarriesItAndPlaceEndsIt) {
    FurnitureStore store;
    auto& unit = store.Spawn("ShelvingUnit_Large", {0, 0, 2.2f}, 10.0f);
    store.scene.world.Step(kDt);
    ASSERT_EQ(store.scene.player->LastInteractable(), &unit) << "a real piece can be focused";
    EXPECT_EQ(store.scene.hud->InteractMessage()->Text(), Furniture::MoveHint);

    store.scene.PressMouse();
    // The frames must run between press and release, since the piece can notice a held button only
    // while the world steps.
    store.scene.world.RunFrames(62, kDt);
    store.scene.ReleaseMouse();
    ASSERT_TRUE(unit.IsMoving()) << "the held use reaches the piece";
    EXPECT_EQ(store.State(), PlayerState::Moving);
    for (ActionType type : {ActionType::PlaceFurniture, ActionType::SellFurniture, ActionType::Rotate})
        EXPECT_TRUE(store.IsShown(type));
    auto* body = unit.GetComponent<engine::Rigidbody>();
    ASSERT_NE(body, nullptr);
    // A carried piece is a kinematic trigger: it goes where it is put, unaffected by gravity, and
    // reports what it touches without pushing it.
    EXPECT_TRUE(body->IsKinematic());
    EXPECT_TRUE(unit.GetComponent<engine::BoxCollider>()->IsTrigger());
    // rfind with start position 0 can match only at the beginning, so this is a prefix test. The
    // material on the renderer may add a suffix to the name of movingMaterial.
    EXPECT_EQ(unit.mainRenderer->SharedMaterial()->name.rfind(unit.movingMaterial->name, 0), 0u);

    // Facing North (yaw 10), it squares up to 0 and follows the point in front of the player.
    store.scene.world.RunFor(0.6f, kDt);
    EXPECT_NEAR(Yaw(unit), 0.0f, 0.01f);
    EXPECT_EQ(unit.GetTransform().Position(), store.scene.player->GetFrontPosition());

    store.Click(ActionType::PlaceFurniture);
    EXPECT_FALSE(unit.IsMoving());
    EXPECT_EQ(store.State(), PlayerState::Free);
    // Placing undoes the whole carried state: the body is removed and the collider is solid again,
    // so the piece stands as a fixed obstacle.
    EXPECT_EQ(unit.GetComponent<engine::Rigidbody>(), nullptr);
    EXPECT_FALSE(unit.GetComponent<engine::BoxCollider>()->IsTrigger());
    for (ActionType type : {ActionType::PlaceFurniture, ActionType::SellFurniture, ActionType::Rotate})
        EXPECT_FALSE(store.IsShown(type));
}

// The first turn starts from the quarter the piece faces, not from its actual yaw: 100 degrees is
// East, or 90, so one click leads to 180 and not 190. The fourth click comes back to 90, not to
// the 100 it was spawned with.
TEST(Furniture, RotateTurnsInQuarterTurnsFromTheFacedQuarter) {
    FurnitureStore store;
    auto& east = store.Spawn("ShelvingUnit_Small", {6, 0, 0}, 100.0f);
    store.scene.world.Step(kDt);
    east.Interact(*store.scene.player);
    store.scene.world.RunFor(0.6f, kDt);
    EXPECT_NEAR(Yaw(east), 100.0f, 0.01f) << "only a North piece squares up";
    const float expected[] = {180, 270, 0, 90};
    for (float yaw : expected) {
        store.Click(ActionType::Rotate);
        // Each turn is given 0.6 seconds to finish before the yaw is read and the next click is
        // made.
        store.scene.world.RunFor(0.6f, kDt);
        // The shift by 0.01 before the wrap keeps a yaw just under 360 equal to 0: 359.995 becomes
        // 360.005, wraps to 0.005 and is compared with 0.01.
        EXPECT_NEAR(std::fmod(Yaw(east) + 0.01f, 360.0f), yaw + 0.01f, 0.02f);
    }
}

/// Carries `unit` onto `obstacle`, which stands where the carried piece goes: 3 m ahead of the level-looking
/// player.
void CarryOnto(FurnitureStore& store, Furniture& unit, Furniture& obstacle) {
    obstacle.GetTransform().SetPosition({0, 0, 3});
    store.scene.world.Step(kDt);
    unit.Interact(*store.scene.player);
    store.scene.world.RunFrames(5, kDt);
    // A fatal assertion leaves only this helper, so the calling test runs on after a failure here.
    // The position is compared exactly.
    ASSERT_EQ(unit.GetTransform().Position(), engine::Vector3(0, 0, 3));
}

TEST(Furniture, PlacedOnlyWhereItOverlapsNothingButTheFloor) {
    FurnitureStore store;
    auto& unit = store.Spawn("ShelvingUnit_Small", {6, 0, 0});
    auto& obstacle = store.Spawn("ShelvingUnit_Small", {-6, 0, 0});
    CarryOnto(store, unit, obstacle);
    // The other unit's body and its three shelves; the floor never counts.
    EXPECT_EQ(unit.OverlapCount(), 4u);
    // Half-transparent red marks a blocked spot, and green, further down, a free one.
    EXPECT_EQ(TintOf(unit), engine::Color(1, 0, 0, 0.5f));

    store.Click(ActionType::PlaceFurniture);
    EXPECT_EQ(store.Log().Text(), "Can't place furnitures here!");
    EXPECT_EQ(store.Log().Type(), Message::LogType::Error);
    // A refused placement changes nothing: the piece stays in the player's hands and can be tried
    // again elsewhere.
    EXPECT_TRUE(unit.IsMoving());
    EXPECT_EQ(store.State(), PlayerState::Moving);

    obstacle.GetTransform().SetPosition({-8, 0, 0});
    // The overlaps and the tint are brought up to date as frames run, so the moved obstacle needs
    // a few before the spot counts as free.
    store.scene.world.RunFrames(5, kDt);
    EXPECT_EQ(unit.OverlapCount(), 0u);
    EXPECT_EQ(TintOf(unit), engine::Color(0, 1, 0, 0.5f));
    store.Click(ActionType::PlaceFurniture);
    EXPECT_FALSE(unit.IsMoving());
    EXPECT_EQ(store.State(), PlayerState::Free);
}

// The rack carries its slots as parts of itself. If they counted as overlaps, it could never be
// put down, even on an empty floor.
TEST(Furniture, ItsOwnPartsNeverBlockIt) {
    FurnitureStore store;
    auto& rack = store.Spawn<::StorageRack>("StorageRack", {6, 0, 0});
    store.scene.world.Step(kDt);
    rack.Interact(*store.scene.player);
    store.scene.world.RunFrames(5, kDt);
    EXPECT_EQ(rack.OverlapCount(), 0u);
    store.Click(ActionType::PlaceFurniture);
    EXPECT_FALSE(rack.IsMoving());
}

TEST(Furniture, AnOverlappingPieceThatIsSoldOrDestroyedNoLongerBlocks) {
    FurnitureStore store;
    auto& unit = store.Spawn("ShelvingUnit_Small", {6, 0, 0});
    auto& obstacle = store.Spawn<Fridge>("Fridge", {-6, 0, 0});
    CarryOnto(store, unit, obstacle);
    ASSERT_GT(unit.OverlapCount(), 0u);
    engine::Destroy(&obstacle.GetGameObject());
    // No frame runs between the destruction and the click, so the placement check itself must
    // disregard a piece that is already gone.
    store.Click(ActionType::PlaceFurniture);
    EXPECT_FALSE(unit.IsMoving());
}

TEST(Furniture, SaleRefundsHalfTheCatalogueAndRebuildsTheWalkableSurfaceWithoutThePiece) {
    FurnitureStore store;
    auto* surface = store.storeObject->AddComponent<engine::NavMeshSurface>();
    // Both layers are needed: the ground gives the surface to walk on, and the interactable layer
    // lets the fridge cut its hole into it.
    surface->layerMask = (1u << player_tests::PlayerScene::Layer(store.scene.config->GroundLayer())) |
                         (1u << player_tests::PlayerScene::Layer(store.scene.config->InteractableLayer()));
    auto& fridge = store.Spawn<Fridge>("Fridge", {0, 0, 3});
    store.scene.world.Step(kDt);
    ASSERT_TRUE(engine::NavMesh::IsBuilt());
    engine::Vector3 onFloor;
    // The search radius of 0.1 m is smaller than the fridge's footprint, so no walkable point is
    // found until the fridge is gone.
    ASSERT_FALSE(engine::NavMesh::SamplePosition({0, 0, 3}, 0.1f, onFloor)) << "the fridge stands there";

    const Decimal money = store.scene.data->PlayerMoney();
    const size_t sounds = store.OneShots();
    fridge.Interact(*store.scene.player);
    store.scene.world.Step(kDt);
    store.Click(ActionType::SellFurniture);
    // A refund of 375 corresponds to a catalogue price of 750.
    EXPECT_EQ(store.scene.data->PlayerMoney(), money + Decimal(375));
    EXPECT_EQ(store.Log().Text(), "Furniture sold $375");
    EXPECT_EQ(store.Log().Type(), Message::LogType::Success);
    EXPECT_EQ(store.OneShots(), sounds + 1);
    EXPECT_EQ(store.State(), PlayerState::Free);
    // Checked before the next step, so the rebuild belongs to the sale itself and must already
    // leave out the fridge.
    EXPECT_TRUE(engine::NavMesh::SamplePosition({0, 0, 3}, 0.1f, onFloor)) << "rebuilt without the sold piece";
    store.scene.world.Step(kDt);
    EXPECT_TRUE(engine::FindObjectsOfType<Fridge>().empty());
}

// Three heights, three outcomes: 0.5 m up gets a body and falls, 0.05 m up is taken as standing
// and gets none, and 1 m below the floor is moved to the delivery point with a body to drop there.
TEST(Furniture, PlacementRepairDropsRaisedPiecesAndBringsSunkenOnesToTheDelivery) {
    FurnitureStore store;
    auto& raised = store.Spawn("ShelvingUnit_Small", {3, 0.5f, 0});
    auto& level = store.Spawn("ShelvingUnit_Small", {-3, 0.05f, 0});
    auto& sunken = store.Spawn("ShelvingUnit_Small", {0, -1, 6});
    store.scene.world.Step(kDt);
    EXPECT_NE(raised.GetComponent<engine::Rigidbody>(), nullptr);
    EXPECT_EQ(level.GetComponent<engine::Rigidbody>(), nullptr);
    ASSERT_NE(sunken.GetComponent<engine::Rigidbody>(), nullptr);
    EXPECT_NEAR(sunken.GetTransform().Position().x, FurnitureStore::Delivery.x, 1e-4f);
    EXPECT_NEAR(sunken.GetTransform().Position().z, FurnitureStore::Delivery.z, 1e-4f);
    store.scene.world.RunFor(1.5f, kDt);
    EXPECT_NEAR(raised.GetTransform().Position().y, 0.0f, 0.05f) << "it fell onto the floor";

    // A delivered piece already has its body: asking again must not give it a second one.
    raised.ActivatePhysics();
    EXPECT_EQ(raised.GetGameObject().GetComponents<engine::Rigidbody>().size(), 1u);
}

// A dropped piece comes to rest a hair into the floor, as resting contacts do; saved and loaded there, it must stay
// where it lay rather than count as sunken and be carried off to the delivery point.
TEST(Furniture, APieceRestingAHairBelowTheFloorStaysWhereItLies) {
    FurnitureStore store;
    for (const float y : {-0.00002f, -0.004f}) {
        auto& resting = store.Spawn("ShelvingUnit_Small", {4, y, 2});
        store.scene.world.Step(kDt);
        EXPECT_NEAR(resting.GetTransform().Position().x, 4.0f, 1e-4f) << "at y " << y;
        EXPECT_NEAR(resting.GetTransform().Position().z, 2.0f, 1e-4f) << "at y " << y;
        // The piece is removed and a step run before the next depth is tried, so that the two
        // never share the spot.
        engine::Destroy(&resting.GetGameObject());
        store.scene.world.Step(kDt);
    }
}

TEST(Furniture, SaveAndLoadKeepStockedUnitsAndDropTheSoldOne) {
    // Declared before both stores so that it outlives them: the first writes its save here and the
    // second reads it.
    testing_support::ScratchFolder folder;
    // The product is looked up in the store under test, so the pointer comparisons after loading
    // use the second store's own catalogue.
    const auto cereal = [](const FurnitureStore& s) { return s.ProductOf(Section::Shelf); };
    const auto frozen = [](const FurnitureStore& s) { return s.ProductOf(Section::Freezer); };
    {
        FurnitureStore store(false);
        auto& small = store.Spawn("ShelvingUnit_Small", {3, 0, 2}, 90.0f);
        auto& freezer = store.Spawn<Freezer>("Freezer", {-3, 0, 2}, 180.0f);
        auto& sold = store.Spawn("ShelvingUnit_Low", {0, 0, 6});
        auto& carried = store.Spawn("ShelvingUnit_Wide", {6, 0, 6});
        small.Shelves()[0]->RestoreProducts(cereal(store), 5);
        small.Shelves()[2]->RestoreProducts(store.ProductOf(Section::Shelf, 1), 2);
        freezer.Shelves()[1]->RestoreProducts(frozen(store), 3);
        store.scene.world.Step(kDt);
        // The sale ends move mode, which leaves the player free to pick up the next piece before
        // saving.
        sold.Interact(*store.scene.player);
        store.Click(ActionType::SellFurniture);
        carried.Interact(*store.scene.player);
        store.scene.world.Step(kDt);
        store.scene.data->SaveGameClick();
        EXPECT_EQ(store.Log().Text(), "Game saved successfully");
    }
    FurnitureStore store(false);
    // Building the store is enough to load the save; no separate load call is made.
    ASSERT_TRUE(store.scene.data->IsLoaded());
    EXPECT_TRUE(store.scene.data->LoadError().empty()) << store.scene.data->LoadError();
    store.scene.world.Step(kDt);
    // Keyed by catalogue id, which works because the test spawns one piece of each kind. The
    // search for ShelvingUnit finds the freezer as well.
    std::map<int, ShelvingUnit*> byId;
    for (ShelvingUnit* unit : engine::FindObjectsOfType<ShelvingUnit>())
        byId[unit->FurnitureID()] = unit;
    ASSERT_EQ(byId.size(), 3u) << "the sold piece stays sold";
    ASSERT_TRUE(byId.count(1) && byId.count(4) && byId.count(6));
    const ShelvingUnit& small = *byId[1];
    EXPECT_NEAR(Yaw(small), 90.0f, 0.01f);
    EXPECT_EQ(small.Shelves()[0]->Quantity(), 5);
    EXPECT_EQ(small.Shelves()[0]->Product(), cereal(store));
    // The empty shelf between two stocked ones shows that shelves are restored by position and not
    // packed together.
    EXPECT_EQ(small.Shelves()[1]->Quantity(), 0);
    EXPECT_EQ(small.Shelves()[2]->Quantity(), 2);
    EXPECT_EQ(QuantityLabel(*small.Shelves()[0]), "5");
    EXPECT_EQ(byId[4]->Shelves()[1]->Quantity(), 3);
    EXPECT_EQ(byId[4]->Shelves()[1]->Product(), frozen(store));
    EXPECT_FALSE(byId[4]->IsOpen()) << "doors are never saved open";
    // Saved while carried: it comes back at the delivery point and drops.
    EXPECT_NEAR(byId[6]->GetTransform().Position().x, FurnitureStore::Delivery.x, 1e-4f);
    EXPECT_NEAR(byId[6]->GetTransform().Position().z, FurnitureStore::Delivery.z, 1e-4f);
    EXPECT_NE(byId[6]->GetComponent<engine::Rigidbody>(), nullptr);
}

} // namespace
