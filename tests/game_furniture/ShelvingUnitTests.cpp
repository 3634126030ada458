/*
 * Tests what shelving units add to plain furniture: restoring stock, picking a shelf, switching
 * shelves off while carried, and the doors of fridges and freezers. The door tests work either
 * through the HUD buttons, which need the piece in the player's focus, or by calling Open and
 * Close directly, as for a piece nobody looks at. Door motion takes time, so the world is run for
 * a fraction of a second before the end state is read.
 */
#include "tests/game_furniture/FurnitureFixture.h"

#include "engine/physics/BoxCollider.h"
#include "engine/tween/Tweens.h"

#include <gtest/gtest.h>

using namespace furniture_tests;

namespace {

TEST(ShelvingUnit, RestoresOnlyCompleteRecordsAndSkipsStrayOnesWithAWarning) {
    FurnitureStore store;
    auto product = store.ProductOf(Section::Shelf);
    auto& unit = store.Spawn("ShelvingUnit_Small", {4, 0, 0});
    ASSERT_EQ(unit.Shelves().size(), 3u);
    // Cleared so that the warnings found below can come only from the restore calls.
    store.scene.world.Log().Clear();
    // (product 5, none), (none, 3), (product, 4), then a record beyond the three shelves and an unknown product.
    unit.RestoreProductsOnShelves({{5, 0}, {0, 3}, {product->ProductID(), 4}, {product->ProductID(), 2}});
    EXPECT_EQ(unit.Shelves()[0]->Quantity(), 0);
    EXPECT_EQ(unit.Shelves()[1]->Quantity(), 0);
    EXPECT_EQ(unit.Shelves()[2]->Quantity(), 4);
    EXPECT_EQ(unit.Shelves()[2]->Product(), product);
    // Shelves are numbered from 0 here, so the fourth record, at index 3, is the one without a
    // shelf.
    EXPECT_TRUE(store.scene.world.Log().Contains(engine::LogLevel::Warning, "shelf 3"));

    auto& other = store.Spawn("ShelvingUnit_Small", {-4, 0, 0});
    // A complete record whose product id the catalogue lacks: the shelf stays empty and the
    // warning names the id.
    other.RestoreProductsOnShelves({{424242, 3}});
    EXPECT_EQ(other.Shelves()[0]->Quantity(), 0);
    EXPECT_TRUE(store.scene.world.Log().Contains(engine::LogLevel::Warning, "424242"));
}

TEST(ShelvingUnit, GetShelfDrawsOnlyAmongStockedShelves) {
    FurnitureStore store;
    auto& unit = store.Spawn("ShelvingUnit_Small", {4, 0, 0});
    // With nothing stocked there is no shelf to return, so callers must be ready for null.
    EXPECT_EQ(unit.GetShelf(), nullptr);
    unit.Shelves()[1]->RestoreProducts(store.ProductOf(Section::Shelf), 2);
    // Repeated because the choice is random: one draw could hit the stocked shelf by luck.
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(unit.GetShelf(), unit.Shelves()[1].Get());
    unit.Shelves()[2]->RestoreProducts(store.ProductOf(Section::Shelf, 1), 2);
    // The scripted values stand for both ends of the range. Among the two stocked shelves, 0.0
    // gives the first and 0.99 the last; a draw among all three would give the empty shelf 0 for
    // 0.0.
    store.scene.world.ScriptRandom({0.0f, 0.99f});
    EXPECT_EQ(unit.GetShelf(), unit.Shelves()[1].Get());
    EXPECT_EQ(unit.GetShelf(), unit.Shelves()[2].Get());
    // One metre ahead of the unit along its facing, which is +Z at yaw 0.
    EXPECT_EQ(unit.Front(), engine::Vector3(4, 0, 1));
}

/// A piece in move mode, carried by the fixture's player.
template <class T> T& Carry(FurnitureStore& store, T& piece) {
    piece.Interact(*store.scene.player);
    // Non-fatal, since a fatal assertion cannot be used in a function that returns a value.
    EXPECT_TRUE(piece.IsMoving());
    return piece;
}

TEST(ShelvingUnit, MoveModeSwitchesTheShelvesOffAndSellingWaitsForEmptyShelves) {
    FurnitureStore store;
    auto& unit = store.Spawn("ShelvingUnit_Small", {4, 0, 0});
    Shelf& stocked = *unit.Shelves()[0];
    stocked.RestoreProducts(store.ProductOf(Section::Shelf), 1);
    // This shelf has a product assigned but no stock, which sets up the last part of the test.
    unit.Shelves()[1]->SetLabel(store.ProductOf(Section::Shelf, 1));
    store.scene.world.Step(kDt);
    const auto money = store.scene.data->PlayerMoney();

    Carry(store, unit);
    EXPECT_EQ(store.State(), PlayerState::Moving);
    // Each shelf has a collider of its own, apart from the one on the unit, so each must be
    // switched off.
    for (const auto& shelf : unit.Shelves())
        EXPECT_FALSE(shelf->GetComponent<engine::BoxCollider>()->IsEnabled());
    store.Click(ActionType::SellFurniture);
    EXPECT_EQ(store.Log().Text(), "Shelves still have products!");
    EXPECT_EQ(store.Log().Type(), Message::LogType::Error);
    // The refused sale leaves the unit carried and the money untouched, so the same move can end
    // in a sale once the shelf is empty.
    EXPECT_TRUE(unit.IsMoving());
    EXPECT_EQ(store.scene.data->PlayerMoney(), money);

    // A label alone does not block the sale.
    engine::Destroy(stocked.TakeProductModel());
    store.Click(ActionType::SellFurniture);
    // The step lets the destruction of the sold unit take effect before the search for remaining
    // units.
    store.scene.world.Step(kDt);
    EXPECT_TRUE(engine::FindObjectsOfType<ShelvingUnit>().empty());
    EXPECT_EQ(store.scene.data->PlayerMoney(), money + engine::Decimal(75));
    EXPECT_EQ(store.State(), PlayerState::Free);
}

TEST(ShelvingUnit, PlacingSwitchesTheShelvesBackOn) {
    FurnitureStore store;
    auto& unit = store.Spawn("ShelvingUnit_Small", {4, 0, 0});
    store.scene.world.Step(kDt);
    Carry(store, unit);
    // Lets the carried unit reach the free spot in front of the player before it is placed.
    store.scene.world.Step(kDt);
    store.Click(ActionType::PlaceFurniture);
    EXPECT_FALSE(unit.IsMoving());
    for (const auto& shelf : unit.Shelves())
        EXPECT_TRUE(shelf->GetComponent<engine::BoxCollider>()->IsEnabled());
}

// ---- Doors ----

TEST(Doors, FridgeButtonsSwingTheDoorsAndSwapWhenTheMotionEnds) {
    FurnitureStore store;
    // Turned by 180 degrees, the fridge faces the player at the origin, near enough to be focused.
    auto& fridge = store.Spawn<Fridge>("Fridge", {0, 0, 2.2f}, 180.0f);
    store.scene.world.Step(kDt);
    ASSERT_EQ(store.scene.player->LastInteractable(), &fridge);
    EXPECT_FALSE(fridge.IsOpen()) << "every fridge starts closed";
    ASSERT_TRUE(store.IsShown(ActionType::OpenDoor));
    EXPECT_FALSE(store.IsShown(ActionType::CloseDoor));
    const size_t sounds = store.OneShots();

    store.Click(ActionType::OpenDoor);
    // The button goes at once, but its counterpart comes only when the doors have stopped. In
    // between neither is shown, so the motion cannot be reversed halfway from the HUD.
    EXPECT_FALSE(store.IsShown(ActionType::OpenDoor));
    // The two runs of 0.2 seconds fall on either side of the end of the motion: still moving after
    // the first, fully open after the second.
    store.scene.world.RunFor(0.2f, kDt);
    EXPECT_FALSE(fridge.IsOpen()) << "open only once the doors are";
    EXPECT_FALSE(store.IsShown(ActionType::CloseDoor));
    store.scene.world.RunFor(0.2f, kDt);
    EXPECT_TRUE(fridge.IsOpen());
    EXPECT_TRUE(store.IsShown(ActionType::CloseDoor));
    EXPECT_NEAR(fridge.doorLeft->GetTransform().LocalEulerAngles().y, 90.0f, 0.01f);
    // The right door swings the other way, to -90 degrees, which reads back as 270.
    EXPECT_NEAR(fridge.doorRight->GetTransform().LocalEulerAngles().y, 270.0f, 0.01f);
    EXPECT_EQ(store.OneShots(), sounds + 1);

    store.Click(ActionType::CloseDoor);
    store.scene.world.RunFor(0.4f, kDt);
    EXPECT_FALSE(fridge.IsOpen());
    EXPECT_TRUE(store.IsShown(ActionType::OpenDoor));
    EXPECT_NEAR(fridge.doorLeft->GetTransform().LocalEulerAngles().y, 0.0f, 0.01f);

    // Looking away hides both door controls.
    store.scene.TurnAround();
    EXPECT_FALSE(store.IsShown(ActionType::OpenDoor));
    EXPECT_FALSE(store.IsShown(ActionType::CloseDoor));
}

TEST(Doors, SingleDoorFridgeAndForcedOpeningsLeaveTheControlsAlone) {
    FurnitureStore store;
    // Off to the side, out of the player's view, so a button appearing here would come from the
    // door call and not from focus.
    auto& fridge = store.Spawn<Fridge>("Fridge_Single", {5, 0, 0});
    EXPECT_FALSE(fridge.doorRight);
    store.scene.world.Step(kDt);
    store.scene.world.Log().Clear();
    // Opening must cope with the missing right door, and IsOpen has to follow the motion even
    // though no button is switched.
    fridge.Open(true, false);
    store.scene.world.RunFor(0.4f, kDt);
    EXPECT_TRUE(fridge.IsOpen());
    EXPECT_FALSE(store.IsShown(ActionType::CloseDoor));
    EXPECT_FALSE(store.scene.world.Log().Contains(engine::LogLevel::Error, ""));
    fridge.Close(true, false);
    store.scene.world.RunFor(0.4f, kDt);
    EXPECT_FALSE(fridge.IsOpen());
    EXPECT_FALSE(store.IsShown(ActionType::OpenDoor));
}

TEST(Doors, ACustomerSlidesTheRightLidSilently) {
    FurnitureStore store;
    auto& freezer = store.Spawn<Freezer>("Freezer", {5, 0, 0});
    store.scene.world.Step(kDt);
    const size_t sounds = store.OneShots();
    freezer.Open(true, false);
    store.scene.world.RunFor(0.4f, kDt);
    EXPECT_TRUE(freezer.IsOpen());
    EXPECT_NEAR(freezer.doorRight->GetTransform().LocalPosition().x, 0.85f, 1e-5f);
    // Compared exactly, because the left lid must not move at all. Only the right one slides, by
    // 0.85 along its local x.
    EXPECT_EQ(freezer.doorLeft->GetTransform().LocalPosition().x, 0.0f);
    EXPECT_EQ(store.OneShots(), sounds);
    freezer.Close(true, false);
    store.scene.world.RunFor(0.4f, kDt);
    EXPECT_FALSE(freezer.IsOpen());
    EXPECT_EQ(freezer.doorRight->GetTransform().LocalPosition().x, 0.0f);
}

// The side is decided by the local x of the point looked at: above 0 moves the left lid to -0.85,
// while 0 and below moves the right lid to 0.85.
TEST(Doors, ThePlayerOpensTheFreezerLidOnTheSideTheyLookAt) {
    struct Case {
        float lookAtLocalX;
        bool isLeftLid;
    };
    for (const Case c : {Case{0.3f, true}, Case{-0.3f, false}, Case{0.0f, false}}) {
        // A new store for each case, so that the view and the lids start from rest.
        FurnitureStore store;
        // Looking down 30 degrees at the lids from above; the freezer's local x is the world's.
        auto& freezer = store.Spawn<Freezer>("Freezer", {-c.lookAtLocalX, 0, 1.5f});
        engine::Input::SetVirtualAxis("Mouse Y", -15.0f);
        store.scene.world.Step(kDt);
        // Reset after one step; otherwise the view would go on turning in the frames that follow.
        engine::Input::SetVirtualAxis("Mouse Y", 0.0f);
        store.scene.world.RunFrames(3, kDt);
        ASSERT_EQ(store.scene.player->LastInteractable(), &freezer) << c.lookAtLocalX;
        store.Click(ActionType::OpenDoor);
        store.scene.world.RunFor(0.4f, kDt);
        EXPECT_TRUE(freezer.IsOpen());
        EXPECT_TRUE(store.IsShown(ActionType::CloseDoor));
        const float left = freezer.doorLeft->GetTransform().LocalPosition().x;
        const float right = freezer.doorRight->GetTransform().LocalPosition().x;
        EXPECT_NEAR(left, c.isLeftLid ? -0.85f : 0.0f, 1e-5f) << c.lookAtLocalX;
        EXPECT_NEAR(right, c.isLeftLid ? 0.0f : 0.85f, 1e-5f) << c.lookAtLocalX;
    }
}

// Being carried does not end the focus, so the door button stays and still works. The doors swing
// while the fridge is in move mode.
TEST(Doors, AFocusedFridgeKeepsItsDoorControlWhileCarried) {
    FurnitureStore store;
    auto& fridge = store.Spawn<Fridge>("Fridge", {0, 0, 2.2f}, 180.0f);
    store.scene.world.Step(kDt);
    ASSERT_TRUE(store.IsShown(ActionType::OpenDoor));
    Carry(store, fridge);
    store.scene.world.Step(kDt);
    EXPECT_TRUE(store.IsShown(ActionType::OpenDoor));
    store.Click(ActionType::OpenDoor);
    store.scene.world.RunFor(0.4f, kDt);
    EXPECT_TRUE(fridge.IsOpen());
}

} // namespace
