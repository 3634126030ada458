#include "tests/game_furniture/WarehouseFixture.h"

#include "game/save/SaveCollector.h"

#include <gtest/gtest.h>

using namespace warehouse_tests;

namespace {

void ExpectNear(engine::Vector3 actual, engine::Vector3 expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-5f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-5f) << what;
    EXPECT_NEAR(actual.z, expected.z, 1e-5f) << what;
}

Box& HeldBox(const Warehouse& w) {
    auto* box = dynamic_cast<Box*>(w.scene.player->LastInteractable());
    EXPECT_NE(box, nullptr) << "the player holds a box";
    return *box;
}

// The player takes the top box, puts it back, and the slot gives its boxes up last in, first out; the last one
// frees the slot for another product.
TEST(Rack, TakesTheTopBoxFirstAndTheLastOneFreesTheSlot) {
    Warehouse w;
    // Stocked before the player first sees it: the rack search offers its controls when the view arrives.
    Rack& slot = *w.Spawn<::StorageRack>("StorageRack", {0, 0, 1.45f}, 180.0f).Racks()[2];
    slot.RestoreBoxes(w.Item(kCereal), {10, 10, 7});
    const std::vector<Box*> stack = Warehouse::StoredBoxes(slot);
    ASSERT_EQ(stack.size(), 3u);
    EXPECT_TRUE(Warehouse::IsLabelShown(slot));
    EXPECT_EQ(Warehouse::Amount(slot), "27") << "items, not boxes";
    EXPECT_EQ(slot.iconRenderer->GetSprite(), w.Item(kCereal)->Icon());
    w.scene.world.RunFrames(3, kDt);
    ASSERT_EQ(w.scene.player->LastRack(), &slot);
    ASSERT_TRUE(w.IsShown(ActionType::Take));

    w.Click(ActionType::Take);
    EXPECT_EQ(&HeldBox(w), stack[2]);
    EXPECT_EQ(w.State(), PlayerState::Holding);
    EXPECT_EQ(slot.BoxQuantity(), 2);
    EXPECT_EQ(Warehouse::Amount(slot), "20");
    ASSERT_TRUE(w.IsShown(ActionType::Place)) << "to put it back";

    w.Click(ActionType::Place);
    EXPECT_EQ(w.State(), PlayerState::Free);
    EXPECT_TRUE(stack[2]->IsStored());
    EXPECT_EQ(slot.GetProductQuantities(), (std::vector<int>{10, 10, 7}));
    EXPECT_EQ(Warehouse::Amount(slot), "27");
    EXPECT_TRUE(w.IsShown(ActionType::Take)) << "offered again at once";

    EXPECT_EQ(slot.RetrieveBox(), stack[2]);
    EXPECT_EQ(slot.RetrieveBox(), stack[1]);
    EXPECT_EQ(slot.Product(), w.Item(kCereal)) << "still bound while a box is left";
    EXPECT_EQ(slot.RetrieveBox(), stack[0]);
    EXPECT_FALSE(stack[0]->IsStored());
    EXPECT_EQ(slot.Product(), nullptr);
    EXPECT_FALSE(Warehouse::IsLabelShown(slot));
    EXPECT_EQ(slot.RetrieveBox(), nullptr) << "an empty slot gives nothing";

    auto& rice = w.Spawn<Box>("Box_Medium", {3, 0, 3});
    rice.RestoreProducts(w.Item(kRice), 10);
    EXPECT_TRUE(rice.Store(slot, false));
    EXPECT_EQ(slot.Product(), w.Item(kRice));
}

// A stored box destroyed behind the slot's back (a cleaner, a broken save) is neither counted nor saved, and the
// boxes above it close the gap, so the next one stored lands on a free place.
TEST(Rack, DropsADestroyedBoxAndClosesTheStack) {
    Warehouse w;
    Rack& slot = *w.AddRack({6, 0, 0}).Racks()[0];
    slot.RestoreBoxes(w.Item(kCereal), {10, 8, 7});
    const std::vector<Box*> stack = Warehouse::StoredBoxes(slot);
    ASSERT_EQ(stack.size(), 3u);
    const engine::Vector3 secondPlace = stack[1]->GetTransform().LocalPosition();

    engine::Destroy(&stack[1]->GetGameObject());
    EXPECT_EQ(slot.BoxQuantity(), 2);
    EXPECT_EQ(slot.ProductQuantity(), 17);
    EXPECT_EQ(SaveCollector::Of(slot).Quantities, (std::vector<int32_t>{10, 7}));
    EXPECT_EQ(Warehouse::Amount(slot), "17");
    ExpectNear(stack[2]->GetTransform().LocalPosition(), secondPlace, "the top box moved down");
    EXPECT_TRUE(w.scene.world.Log().Contains(engine::LogLevel::Warning, "vanished"));

    auto& next = w.Spawn<Box>("Box_Medium", {3, 0, 3});
    next.RestoreProducts(w.Item(kCereal), 5);
    ASSERT_TRUE(next.Store(slot, false));
    w.scene.world.RunFor(0.6f, kDt);
    ExpectNear(next.GetTransform().LocalPosition(), slot.StackPosition(2, next.Size()), "the next free place");

    engine::Destroy(&stack[0]->GetGameObject());
    engine::Destroy(&stack[2]->GetGameObject());
    engine::Destroy(&next.GetGameObject());
    EXPECT_EQ(slot.Product(), nullptr) << "nothing left to hold it";
    EXPECT_FALSE(Warehouse::IsLabelShown(slot));
}

// Saved records go to the slots by index; empty records, unknown products and records beyond the slots restore
// nothing, and the two that cannot be placed say so.
TEST(StorageRack, RestoresSavedSlotsByIndexAndSkipsWhatCannotBePlaced) {
    Warehouse w;
    ::StorageRack& storage = w.AddRack({6, 0, 0});
    storage.RestoreBoxesOnRacks({{kRice, {10, 4}}, {0, {5}}, {424242, {3}}, {kCereal, {10}}});
    EXPECT_EQ(storage.Racks()[0]->GetProductQuantities(), (std::vector<int>{10, 4}));
    EXPECT_EQ(storage.Racks()[1]->BoxQuantity(), 0);
    EXPECT_EQ(storage.Racks()[2]->BoxQuantity(), 0);
    EXPECT_TRUE(w.scene.world.Log().Contains(engine::LogLevel::Warning, "not in the catalogue"));
    EXPECT_TRUE(w.scene.world.Log().Contains(engine::LogLevel::Warning, "does not have"));
}

// Every slot of the shipped rack holds at least one of every delivery box, and the gapped stack never rises
// above the slot.
TEST(StorageRack, SlotsTakeEveryBoxWithinTheirHeight) {
    Warehouse w;
    ::StorageRack& storage = w.AddRack({6, 0, 0});
    ASSERT_EQ(storage.Racks().size(), 3u);
    Rack& slot = *storage.Racks()[0];
    const float height = slot.GetComponent<engine::BoxCollider>()->size.y;
    for (const char* name : {"Box_Small", "Box_Medium", "Box_Large", "Box_Flat"}) {
        const Box* box = engine::World::Current().Prototype(name)->GetComponent<Box>();
        const engine::Vector3 size = box->Size();
        slot.Initialize(store_fixture::ReadProduct(
            {{"productId", 990}, {"name", "Boxed"}, {"model", "Product_Cereal"}, {"box", name}}));
        EXPECT_GE(slot.BoxCapacity(), 1) << name;
        const engine::Vector3 top = slot.StackPosition(slot.BoxCapacity() - 1, size);
        EXPECT_LE(top.y + size.y, height + 1e-4f) << name;
    }
    slot.Initialize(nullptr);
}

} // namespace
