/*
 * Checks how shelves, boxes and racks turn their collider volume into a grid of slots, and how
 * stock is restored into them. Each test opens a world and registers the content first, because
 * products name their models and boxes by template. A volume is then made, given its container
 * component and filled through the restore calls. The last test follows the quantities on into the
 * save record.
 */
#include "StoreFixture.h"

#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Meshes.h"
#include "game/furniture/Rack.h"
#include "game/save/SaveCollector.h"
#include "game/stock/Box.h"
#include "game/stock/Shelf.h"

using namespace store_fixture;

namespace {

// Slot positions come from float arithmetic, so each axis is compared with a small tolerance.
void ExpectNear(engine::Vector3 actual, engine::Vector3 expected, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-5f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-5f) << what;
    EXPECT_NEAR(actual.z, expected.z, 1e-5f) << what;
}

// Creates an object with its collider already sized, so that a container added afterwards finds
// its volume in place. A world must exist before the call.
engine::GameObject& Volume(const char* name, engine::Vector3 size) {
    engine::GameObject* object = engine::GameObject::Create(name);
    object->AddComponent<engine::BoxCollider>()->size = size;
    return *object;
}

TEST(ProductContainerTest, GridFillsDepthThenHeightThenWidth) {
    testing_support::TestWorld world;
    Content::RegisterAll();
    engine::World::RegisterTemplate("Test_Item_Tall", [](engine::GameObject& root) {
        root.AddComponent<engine::MeshRenderer>()->SetMesh(engine::Meshes::Box({0.1f, 0.1f, 0.15f}));
    });
    auto item = ReadProduct({{"productId", 11}, {"name", "Item"}, {"model", "Test_Item_Tall"}});
    auto& shelf = *Volume("Shelf", {0.4f, 0.3f, 0.3f}).AddComponent<::Shelf>();
    shelf.Initialize(item);
    // The 0.4 x 0.3 x 0.3 shelf holds 4 across, 3 up and 2 deep of the 0.1 x 0.1 x 0.15 item,
    // which makes 24.
    ASSERT_EQ(shelf.Capacity(), 24);
    const auto& slots = shelf.ProductPositions();
    ExpectNear(slots[0], {-0.15f, 0, -0.075f}, "slot 0");
    ExpectNear(slots[1], {-0.15f, 0, 0.075f}, "slot 1");
    ExpectNear(slots[2], {-0.15f, 0.1f, -0.075f}, "slot 2");
    // One column across takes 2 deep times 3 high, so slot 6 is the first to move sideways, from
    // -0.15 to -0.05.
    ExpectNear(slots[6], {-0.05f, 0, -0.075f}, "slot 6");

    // Restoring none still assigns the product, so an empty shelf keeps its label.
    shelf.RestoreProducts(item, 0);
    EXPECT_EQ(shelf.Product(), item);
    EXPECT_EQ(shelf.Quantity(), 0);
    shelf.RestoreProducts(item, 3);
    ASSERT_EQ(shelf.Quantity(), 3);
    ExpectNear(shelf.ProductModels()[2]->GetTransform().LocalPosition(), slots[2], "model 2");

    auto& low = *Volume("Low shelf", {0.4f, 0.05f, 0.3f}).AddComponent<::Shelf>();
    low.Initialize(item);
    EXPECT_EQ(low.Capacity(), 0) << "a product taller than the shelf fits nowhere";

    // A box lays out its grid over its floored size.
    auto& box = *Volume("Box", {0.45f, 0.32f, 0.39f}).AddComponent<::Box>();
    // Each side is rounded down to a tenth: 0.45 to 0.4, 0.32 to 0.3 and 0.39 to 0.3.
    EXPECT_EQ(box.Size(), engine::Vector3(0.4f, 0.3f, 0.3f));
}

TEST(RackTest, CapacityIgnoresTheGapThatTheGridUses) {
    testing_support::TestWorld world;
    Content::RegisterAll();
    GameConfig::Instance();
    auto product =
        ReadProduct({{"productId", 12}, {"name", "Boxed"}, {"model", "Product_Cereal"}, {"box", "Box_Medium"}});
    auto& rack = *Volume("Rack", {1.2f, 1.0f, 0.8f}).AddComponent<::Rack>();
    rack.RestoreBoxes(product, std::vector<int>(18, 0));
    EXPECT_EQ(rack.BoxCapacity(), 18);
    ASSERT_EQ(rack.BoxQuantity(), 18);
    // Looks boxes up in the order the world search returns them, which the checks below take to be
    // the stacking order.
    auto position = [&](int index) {
        return engine::FindObjectsOfType<::Box>()[static_cast<size_t>(index)]->GetTransform().LocalPosition();
    };
    ExpectNear(position(0), {-0.21f, 0.01f, 0}, "box 0");
    ExpectNear(position(1), {0.21f, 0.01f, 0}, "box 1");
    ExpectNear(position(2), {-0.21f, 0.33f, 0}, "box 2");
    // With two boxes to a layer, index 17 lies in the ninth layer, at 0.01 + 8 * 0.32 = 2.57. That
    // is above the 1.0 high volume, so capacity does not mean that each box lies inside it.
    ExpectNear(position(17), {0.21f, 2.57f, 0}, "box 17");
    EXPECT_TRUE(rack.IsFull());

    // A nineteenth box stays a loose box under the slot.
    rack.RestoreBoxes(product, std::vector<int>(19, 2));
    int loose = 0;
    for (::Box* box : engine::FindObjectsOfType<::Box>())
        loose += box->IsStored() ? 0 : 1;
    EXPECT_GE(loose, 1);
}

TEST(RackTest, QuantitiesAreSavedBottomFirst) {
    testing_support::TestWorld world;
    Content::RegisterAll();
    auto product =
        ReadProduct({{"productId", 13}, {"name", "Peas"}, {"model", "Product_FrozenPeas"}, {"box", "Box_Flat"}});
    auto& rack = *Volume("Rack", {1.2f, 0.7f, 0.6f}).AddComponent<::Rack>();
    // The odd 7 at the end makes a reversed order visible.
    rack.RestoreBoxes(product, {12, 12, 7});
    EXPECT_EQ(rack.GetProductQuantities(), (std::vector<int>{12, 12, 7}));
    EXPECT_EQ(rack.ProductQuantity(), 31);
    const RackData record = SaveCollector::Of(rack);
    EXPECT_EQ(record.ProductID, 13);
    EXPECT_EQ(record.Quantities, (std::vector<int32_t>{12, 12, 7}));
}

} // namespace
