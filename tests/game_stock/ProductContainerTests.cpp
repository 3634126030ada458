#include "tests/game_stock/BoxFixture.h"

#include "engine/core/World.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Meshes.h"

#include <gtest/gtest.h>

#include <limits>

using namespace box_tests;

namespace {

engine::GameObject& Volume(const char* name, engine::Vector3 size) {
    engine::GameObject* object = engine::GameObject::Create(name);
    object->AddComponent<engine::BoxCollider>()->size = size;
    return *object;
}

std::shared_ptr<Product> Item(int id, const char* model) {
    return store_fixture::ReadProduct({{"productId", id}, {"name", model}, {"model", model}});
}

/// The game's templates and two product models: "Boxes_Test_Item", 0.1 x 0.1 x 0.15 m, and "Boxes_Test_Wide", twice
/// as wide and deep.
void RegisterModels() {
    Quillmarsh::Aislewise::Content::RegisterAll();
    engine::World::RegisterTemplate("Boxes_Test_Item", [](engine::GameObject& root) {
        root.AddComponent<engine::MeshRenderer>()->SetMesh(engine::Meshes::Box({0.1f, 0.1f, 0.15f}));
    });
    engine::World::RegisterTemplate("Boxes_Test_Wide", [](engine::GameObject& root) {
        root.AddComponent<engine::MeshRenderer>()->SetMesh(engine::Meshes::Box({0.2f, 0.1f, 0.3f}));
    });
}

TEST(ProductContainer, GridsFollowTheProductAndBadSizesGiveNoSlots) {
    testing_support::TestWorld world;
    RegisterModels();
    engine::World::RegisterTemplate("Boxes_Test_Bare", [](engine::GameObject&) {});
    auto& box = *Volume("Box", {0.45f, 0.32f, 0.39f}).AddComponent<Box>();

    struct Case {
        const char* name;
        std::shared_ptr<Product> product;
        int capacity;
        engine::Vector3 lastSlot;
    } cases[] = {
        // The floored 0.4 x 0.3 x 0.3: 4 x 3 x 2; the last slot is the top cell at the +x, +z corner.
        {"Item", Item(1, "Boxes_Test_Item"), 24, {0.15f, 0.2f, 0.075f}},
        // Re-initialised for another product, the grid is replaced.
        {"Wide", Item(2, "Boxes_Test_Wide"), 6, {0.1f, 0.2f, 0.0f}},
        {"NoMesh", Item(3, "Boxes_Test_Bare"), 0, {}},
    };
    for (const Case& c : cases) {
        box.Initialize(c.product);
        ASSERT_EQ(box.Capacity(), c.capacity) << c.name;
        if (c.capacity > 0) {
            const engine::Vector3 last = box.ProductPositions().back();
            EXPECT_LT(glm::length(last - c.lastSlot), 1e-6f) << c.name;
        }
    }
    EXPECT_TRUE(world.Log().Contains(engine::LogLevel::Error, "has no size"));

    // A saved quantity above the capacity is cut with a warning; one that cannot fit at all leaves it empty.
    box.RestoreProducts(cases[1].product, 9);
    EXPECT_EQ(box.Quantity(), 6);
    EXPECT_TRUE(world.Log().Contains(engine::LogLevel::Warning, "do not fit"));
    auto& small = *Volume("Small", {0.15f, 0.15f, 0.15f}).AddComponent<Box>();
    small.RestoreProducts(cases[1].product, 2);
    EXPECT_EQ(small.Quantity(), 0);
    EXPECT_EQ(small.Product(), nullptr);
}

// Restoring over a filled container replaces its models: the old ones go, the count never passes the slots.
TEST(ProductContainer, RestoringAFilledContainerReplacesItsModels) {
    testing_support::TestWorld world;
    RegisterModels();
    auto& box = *Volume("Box", {0.45f, 0.32f, 0.39f}).AddComponent<Box>();
    const auto item = Item(1, "Boxes_Test_Item");
    const auto wide = Item(2, "Boxes_Test_Wide");
    auto models = [&] {
        int alive = 0;
        for (engine::Transform* child : box.GetTransform().Children())
            alive += child->GetGameObject().IsAlive() && child->GetGameObject().Name().starts_with("Boxes_Test");
        return alive;
    };

    box.RestoreProducts(item, 24);
    const engine::Ref<engine::GameObject> first = box.ProductModels().front();
    struct Case {
        const char* name;
        std::shared_ptr<Product> product;
        int quantity;
        int expected;
    } cases[] = {
        {"same_product_full", item, 24, 24}, {"same_product_fewer", item, 5, 5},
        {"other_product", wide, 6, 6},       {"nothing", nullptr, 3, 0},
        {"negative", item, -4, 0},           {"most_negative", wide, std::numeric_limits<int>::min(), 0},
        {"after_empty", item, 2, 2},
    };
    for (const Case& c : cases) {
        box.RestoreProducts(c.product, c.quantity);
        EXPECT_EQ(box.Quantity(), c.expected) << c.name;
        // A product with no models could never be taken off, yet would be sought and counted.
        EXPECT_EQ(box.Product() != nullptr, c.expected > 0) << c.name;
        EXPECT_LE(box.Quantity(), box.Capacity()) << c.name;
        EXPECT_EQ(models(), c.expected) << c.name;
    }
    EXPECT_FALSE(first.IsAlive());
}

} // namespace
