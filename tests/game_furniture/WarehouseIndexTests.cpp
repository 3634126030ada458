#include "tests/game_furniture/WarehouseFixture.h"

#include <gtest/gtest.h>

using namespace warehouse_tests;

namespace {

using Stock = ::WarehouseManager::ProductStock;

Stock StockOf(const Warehouse& w, std::initializer_list<std::pair<int, int>> entries) {
    Stock stock;
    for (const auto& [id, count] : entries)
        stock.emplace_back(w.Item(id), count);
    return stock;
}

// Items of a section summed per product over every slot of the racks inside, in the order the racks first hold
// them; other sections and racks outside the warehouse add nothing.
TEST(WarehouseManager, CountsStoredItemsBySectionInRackOrder) {
    Warehouse w;
    ::StorageRack& first = w.AddRack({-3, 0, 8});
    ::StorageRack& second = w.AddRack({3, 0, 8});
    ::StorageRack& outside = w.AddRack({0, 0, -8});
    first.Racks()[0]->RestoreBoxes(w.Item(kMilk), {12});
    first.Racks()[1]->RestoreBoxes(w.Item(kMilk), {12, 12});
    second.Racks()[0]->RestoreBoxes(w.Item(kYogurt), {10});
    second.Racks()[1]->RestoreBoxes(w.Item(kMilk), {6});
    second.Racks()[2]->RestoreBoxes(w.Item(kCereal), {0});
    outside.Racks()[0]->RestoreBoxes(w.Item(kMilk), {16});

    EXPECT_EQ(w.warehouse->GetProducts(Section::Fridge), StockOf(w, {{kMilk, 42}, {kYogurt, 10}}));
    EXPECT_EQ(w.warehouse->GetProducts(Section::Shelf), StockOf(w, {{kCereal, 0}})) << "an empty box still lists";
    EXPECT_TRUE(w.warehouse->GetProducts(Section::Freezer).empty());

    // The queries for a place to put a box: claimed and full slots are passed over.
    EXPECT_EQ(w.warehouse->GetRackWithProduct(w.Item(kYogurt)), second.Racks()[0].Get());
    EXPECT_EQ(w.warehouse->GetRackWithProduct(nullptr), first.Racks()[2].Get()) << "the first empty slot";
    EXPECT_EQ(w.warehouse->GetAvailableRack(w.Item(kMilk)), first.Racks()[0].Get());
    first.Racks()[0]->SetIsTargeted(true);
    first.Racks()[1]->RestoreBoxes(w.Item(kMilk), {16, 16, 16, 16});
    ASSERT_TRUE(first.Racks()[1]->IsFull());
    EXPECT_EQ(w.warehouse->GetAvailableRack(w.Item(kMilk)), first.Racks()[2].Get());
}

// A rack counts while it stands placed inside the bounds: moving takes it out (its slots cannot be aimed at
// meanwhile), placing inside puts it in, also a place refused for overlap; selling takes it out for good.
TEST(WarehouseManager, FollowsRacksAsTheyArePlacedMovedAndSold) {
    Warehouse w;
    ::StorageRack& inside = w.AddRack({6, 0, 8});
    ::StorageRack& carried = w.AddRack({6, 0, -8});
    carried.Racks()[0]->RestoreBoxes(w.Item(kMilk), {16});
    EXPECT_TRUE(w.warehouse->IsRegistered(inside));
    EXPECT_FALSE(w.warehouse->IsRegistered(carried));
    EXPECT_TRUE(w.warehouse->GetProducts(Section::Fridge).empty()) << "stock outside is invisible";

    carried.Interact(*w.scene.player);
    w.scene.world.RunFrames(5, kDt);
    ASSERT_EQ(carried.GetTransform().Position(), engine::Vector3(0, 0, 3)) << "carried into the warehouse";
    EXPECT_FALSE(carried.Racks()[0]->GetComponent<engine::BoxCollider>()->IsEnabled());
    w.Click(ActionType::PlaceFurniture);
    EXPECT_FALSE(carried.IsMoving());
    EXPECT_TRUE(carried.Racks()[0]->GetComponent<engine::BoxCollider>()->IsEnabled());
    EXPECT_EQ(w.warehouse->GetProducts(Section::Fridge), StockOf(w, {{kMilk, 16}}));

    inside.Interact(*w.scene.player);
    EXPECT_FALSE(w.warehouse->IsRegistered(inside));
    w.scene.world.RunFrames(5, kDt);
    w.Click(ActionType::PlaceFurniture);
    EXPECT_EQ(w.Log().Text(), "Can't place furnitures here!") << "it stands on the other rack";
    EXPECT_TRUE(inside.IsMoving());
    EXPECT_TRUE(w.warehouse->IsRegistered(inside)) << "checked in again although still moving";

    w.Click(ActionType::SellFurniture);
    EXPECT_EQ(w.Log().Text(), "Furniture sold $100");
    EXPECT_FALSE(w.warehouse->IsRegistered(inside));
    EXPECT_EQ(w.scene.data->PlayerMoney(), engine::Decimal(2100));

    carried.Interact(*w.scene.player);
    w.Click(ActionType::SellFurniture);
    EXPECT_EQ(w.Log().Text(), "Shelves still have products!");
    EXPECT_EQ(w.Log().Type(), Message::LogType::Error);
    EXPECT_TRUE(carried.IsMoving());
    EXPECT_TRUE(carried.GetGameObject().IsAlive());
}

} // namespace
