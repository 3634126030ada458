/*
 * Checks what a shelf writes on its labels: the price text, the quantity and icon of its contents,
 * and the separate product tag. The contents change through restoring, taking and placing models,
 * and the labels are read back after these steps. The tag depends on the assigned label alone, so
 * a shelf can be tagged while empty or stocked without a tag.
 */
#include "tests/game_furniture/FurnitureFixture.h"

#include <gtest/gtest.h>

using namespace furniture_tests;
using engine::Decimal;

namespace {

// Dividing as Decimal keeps the cents exact: 29 becomes 0.29, which a float can only approximate.
Decimal Cents(int cents) {
    return Decimal(cents) / Decimal(100);
}

TEST(ShelfLabel, PriceTextSplitsWholeUnitsAndSmallCents) {
    struct Case {
        Decimal price;
        const char* text;
    };
    // The whole units stand in normal size and two digits of cents at 70 percent, so 5 cents need
    // a leading zero: ".05".
    const Case cases[] = {
        {Decimal(125) / Decimal(10), "$12<size=70%>.50</size>"},
        {Cents(29), "$0<size=70%>.29</size>"},
        {Decimal(3), "$3<size=70%>.00</size>"},
        {Cents(5), "$0<size=70%>.05</size>"},
        // Truncated, never rounded up into the next cent or unit.
        {Decimal(19999) / Decimal(1000), "$19<size=70%>.99</size>"},
        {Cents(123456), "$1234<size=70%>.56</size>"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Shelf::FormatPrice(c.price), c.text) << c.price.ToString();
}

TEST(ShelfLabel, FollowsContentsAndPriceChanges) {
    FurnitureStore store;
    auto& unit = store.Spawn("ShelvingUnit_Small", {4, 0, 0});
    auto product = store.ProductOf(Section::Shelf);
    ASSERT_TRUE(product);
    Shelf& shelf = *unit.Shelves()[0];
    Shelf& other = *unit.Shelves()[1];
    shelf.RestoreProducts(product, 3);
    store.scene.world.Step(kDt);
    EXPECT_EQ(PriceLabel(shelf), Shelf::FormatPrice(product->Price())) << "the first frame shows restored models";
    EXPECT_EQ(QuantityLabel(shelf), "3");
    EXPECT_EQ(shelf.iconProduct->GetSprite(), product->Icon());
    EXPECT_EQ(PriceLabel(other), "-.-");
    EXPECT_EQ(QuantityLabel(other), "-");

    // A price set for the product shows on its shelves at once, and on no other.
    store.scene.data->AddCustomProductPrice({product->ProductID(), 1250});
    EXPECT_EQ(PriceLabel(shelf), "$12<size=70%>.50</size>");
    EXPECT_EQ(PriceLabel(other), "-.-");

    // Models leave one by one; the last clears the product and the label.
    std::vector<engine::GameObject*> taken;
    // The loop ends on the null that an empty shelf returns. The models stay alive in the list,
    // and one of them serves below as the item too many.
    while (engine::GameObject* model = shelf.TakeProductModel())
        taken.push_back(model);
    EXPECT_EQ(taken.size(), 3u);
    EXPECT_EQ(shelf.Product(), nullptr);
    EXPECT_EQ(PriceLabel(shelf), "-.-");
    EXPECT_EQ(QuantityLabel(shelf), "-");
    EXPECT_EQ(shelf.iconProduct->GetSprite(), nullptr);
    EXPECT_EQ(shelf.TakeProductModel(), nullptr) << "an empty shelf gives nothing";

    // Refilled: a slot for each model until the grid is full, then "Shelf is full!" and nothing changes.
    shelf.Initialize(product);
    // Counted separately from the shelf's own quantity, so that the label and the quantity are
    // compared with the number of successful placements.
    int placed = 0;
    engine::Vector3 slot;
    for (int i = 0; i < shelf.Capacity(); ++i) {
        engine::GameObject* model = engine::Instantiate(product->Model(), &shelf.GetTransform());
        ASSERT_TRUE(shelf.PlaceProductModel(model, slot));
        // Slots are handed out in the order of the grid, with no gaps.
        EXPECT_EQ(slot, shelf.ProductPositions()[static_cast<size_t>(i)]);
        ++placed;
    }
    EXPECT_EQ(QuantityLabel(shelf), std::to_string(placed));
    EXPECT_FALSE(shelf.PlaceProductModel(taken[0], slot));
    // A refusal resets the output slot to zero, so the caller must look at the return value and
    // not use the slot.
    EXPECT_EQ(slot, engine::Vector3(0, 0, 0));
    EXPECT_EQ(shelf.Quantity(), placed);
    EXPECT_EQ(store.Log().Text(), "Shelf is full!");
    EXPECT_EQ(store.Log().Type(), Message::LogType::Warning);
}

// Two icons are involved: iconRenderer on the tag follows the assigned label, while iconProduct,
// tested above, follows the contents.
TEST(ShelfLabel, ProductTagFollowsTheLabelOnly) {
    FurnitureStore store;
    auto& unit = store.Spawn("ShelvingUnit_Small", {4, 0, 0});
    Shelf& shelf = *unit.Shelves()[2];
    auto product = store.ProductOf(Section::Shelf);
    EXPECT_FALSE(shelf.restockLabel->IsActiveSelf()) << "a shelf starts unlabelled";
    shelf.SetLabel(product);
    EXPECT_TRUE(shelf.restockLabel->IsActiveSelf());
    EXPECT_EQ(shelf.iconRenderer->GetSprite(), product->Icon());
    // Stock is added before the label is removed, so a removal that also cleared the contents
    // would show as a quantity of 0.
    shelf.RestoreProducts(product, 2);
    shelf.SetLabel(nullptr);
    EXPECT_FALSE(shelf.restockLabel->IsActiveSelf());
    EXPECT_EQ(shelf.iconRenderer->GetSprite(), nullptr);
    EXPECT_EQ(shelf.Quantity(), 2) << "the label never touches the contents";
}

} // namespace
