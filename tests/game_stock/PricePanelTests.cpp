/*
 * Checks the panel on which the player sets a product's selling price, from opening it to the
 * labels on the shelves. A test opens the panel with a product, moves the price by button or
 * slider and reads the result from the edited price and the text fields. Nothing reaches the
 * store's data until the confirm button is pressed; a plain close drops the edit. The last two
 * tests come in through the player's Price control instead, so they also cover the player's state
 * and need a few frames for the view to settle on a shelf.
 */
#include "tests/game_furniture/FurnitureFixture.h"

#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

using namespace furniture_tests;
using engine::Decimal;

namespace {

// The cost goes in as whole cents, and the id is repeated in the name, so 9001 reads "Item 9001"
// and a panel showing the wrong product is noticed.
std::shared_ptr<const Product> Priced(int id, int costCents) {
    return store_fixture::ReadProduct(
        {{"productId", id}, {"name", "Item " + std::to_string(id)}, {"priceInCents", costCents}});
}

// A text reference that is not set reads as an empty string, so the comparison fails with a
// message instead of the test crashing.
std::string TextOf(const engine::Ref<engine::ui::Text>& text) {
    return text ? text->text : "";
}

// The bounds are half and twice the cost, in cents and rounded down: a cost of 125 gives 62 and
// 250. The panel opens at the stored price, or at the cost when none is stored, moved into those
// bounds.
struct OpenCase {
    const char* name;
    int costCents;
    int storedCents; // 0: no custom price
    float lower, upper;
    int openCents;
    const char* profit;
};

class PricePanelOpens : public ::testing::TestWithParam<OpenCase> {};

TEST_P(PricePanelOpens, WithBoundsPriceAndProfit) {
    const OpenCase& c = GetParam();
    FurnitureStore store;
    auto product = Priced(9001, c.costCents);
    // Storing a 0 would make it a custom price of nothing, so the two cases without one leave the
    // data untouched.
    if (c.storedCents > 0)
        store.scene.data->AddCustomProductPrice({product->ProductID(), c.storedCents});
    store.panel->Open(product);
    ASSERT_TRUE(store.panel->GetGameObject().IsActiveSelf());
    // Exact comparison of floats is fine here because the bounds are small whole numbers of cents.
    EXPECT_EQ(store.panel->LowerBound(), c.lower);
    EXPECT_EQ(store.panel->UpperBound(), c.upper);
    ASSERT_TRUE(store.panel->EditedPrice());
    EXPECT_EQ(store.panel->EditedPrice()->ProductId, 9001);
    EXPECT_EQ(store.panel->EditedPrice()->PriceInCents, c.openCents);
    // Profit is the opened price minus the cost, and its sign picks the colour: 53 - 40 gives
    // green $0.13, 50 - 100 gives red $-0.50, and zero is white.
    EXPECT_EQ(TextOf(store.panel->profitText), c.profit);
    EXPECT_EQ(TextOf(store.panel->productNameText), "Item 9001");
}

INSTANTIATE_TEST_SUITE_P(
    PricePanel, PricePanelOpens,
    ::testing::Values(OpenCase{"CatalogueCostBreaksEven", 125, 0, 62, 250, 125, "<color=white>$0.00"},
                      OpenCase{"HalfAndTwiceAreFloored", 99, 0, 49, 198, 99, "<color=white>$0.00"},
                      // 0.53 is no exact float: opened and confirmed it must stay 53 cents, not become 52.
                      OpenCase{"StoredPriceKeepsItsCents", 40, 53, 20, 80, 53, "<color=green>$0.13"},
                      OpenCase{"StoredPriceBelowTheBoundShowsTheBound", 100, 10, 50, 200, 50, "<color=red>$-0.50"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PricePanel, ButtonsStepByACentWithinTheBoundsAndAlwaysClick) {
    FurnitureStore store;
    auto product = Priced(9002, 125);
    store.panel->Open(product);
    auto& world = store.scene.world;
    world.Log().Clear();
    // One press takes 125 to 124, a cent below the cost, so the profit turns negative and red at
    // once.
    store.panel->decreaseButton->Press();
    EXPECT_EQ(store.panel->EditedPrice()->PriceInCents, 124);
    EXPECT_EQ(TextOf(store.panel->customPriceText), "$1.24");
    EXPECT_EQ(TextOf(store.panel->profitText), "<color=red>$-0.01");

    // The slider counts in cents. 250 is twice the cost of 125, hence the upper bound, and leaves
    // 125 cents of profit.
    store.panel->priceSlider->SetValue(250);
    EXPECT_EQ(TextOf(store.panel->profitText), "<color=green>$1.25");
    store.panel->increaseButton->Press();
    EXPECT_EQ(store.panel->EditedPrice()->PriceInCents, 250) << "the upper bound only clicks";
    // 62 is the lower bound, half of 125 rounded down.
    store.panel->priceSlider->SetValue(62);
    store.panel->decreaseButton->Press();
    EXPECT_EQ(store.panel->EditedPrice()->PriceInCents, 62) << "the lower bound only clicks";
}

TEST(PricePanel, ConfirmStoresAndEveryShelfShowsItCloseDiscards) {
    FurnitureStore store;
    auto product = store.ProductOf(Section::Shelf);
    auto& left = store.Spawn("ShelvingUnit_Small", {4, 0, 0});
    auto& right = store.Spawn("ShelvingUnit_Large", {-4, 0, 0});
    left.Shelves()[0]->RestoreProducts(product, 2);
    right.Shelves()[3]->RestoreProducts(product, 5);
    store.scene.world.Step(kDt);
    int closes = 0;
    // The counter shows that a plain close and a confirm each raise the event once, ending at 2.
    store.panel->OnClose.AddListener([&closes] { ++closes; });

    // Closing by other means stores nothing.
    store.panel->Open(product);
    // This makes the edited price differ from the catalogue price; without the press, a close that
    // wrongly stored the price would go unnoticed.
    store.panel->increaseButton->Press();
    store.panel->Close();
    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(store.panel->GetGameObject().IsActiveSelf());
    EXPECT_FALSE(store.panel->EditedPrice());
    EXPECT_EQ(store.scene.data->GetCustomProductPrice(*product), product->Price());

    store.panel->Open(product);
    store.panel->priceSlider->SetValue(store.panel->UpperBound());
    // Read before the confirm is pressed, because a closed panel holds no edited price.
    const int64_t cents = store.panel->EditedPrice()->PriceInCents;
    store.panel->confirmButton->Press();
    EXPECT_EQ(closes, 2);
    EXPECT_FALSE(store.panel->GetGameObject().IsActiveSelf());
    const Decimal stored = Decimal(cents) / Decimal(100);
    EXPECT_EQ(store.scene.data->GetCustomProductPrice(*product), stored);
    // The two shelves stand on different units, so the new price has to reach both without either
    // being touched, and no frame is run in between.
    EXPECT_EQ(PriceLabel(*left.Shelves()[0]), Shelf::FormatPrice(stored));
    EXPECT_EQ(PriceLabel(*right.Shelves()[3]), Shelf::FormatPrice(stored));
}

// Both products sell for 120 cents but cost 100 and 150, so the profit is +20 for one and -30 for
// the other. The equal price means the second opening must work its texts out from the new product
// and not from a change of price.
TEST(PricePanel, TwoProductsWithOnePriceEachShowTheirOwnProfit) {
    FurnitureStore store;
    auto cheap = Priced(9003, 100);
    auto dear = Priced(9004, 150);
    store.scene.data->AddCustomProductPrice({9003, 120});
    store.scene.data->AddCustomProductPrice({9004, 120});
    store.panel->Open(cheap);
    EXPECT_EQ(TextOf(store.panel->profitText), "<color=green>$0.20");
    store.panel->Close();
    store.panel->Open(dear);
    EXPECT_EQ(TextOf(store.panel->profitText), "<color=red>$-0.30");
    EXPECT_EQ(TextOf(store.panel->productNameText), "Item 9004");
}

// The player's Price control reaches the panel, and its close gives the player back the view.
TEST(PricePanel, PlayersPriceControlOpensItAndTheCloseFreesThePlayer) {
    FurnitureStore store;
    auto product = store.ProductOf(Section::Fridge);
    // Turned by 180 degrees, the fridge faces the player, whose view then rests on its shelf 3.
    auto& fridge = store.Spawn<Fridge>("Fridge", {0, 0, 2.2f}, 180.0f);
    fridge.Shelves()[3]->RestoreProducts(product, 4);
    store.scene.world.RunFrames(3, kDt);
    ASSERT_EQ(store.scene.player->LastShelf(), fridge.Shelves()[3].Get());
    ASSERT_TRUE(store.IsShown(ActionType::Price));

    store.Click(ActionType::Price);
    EXPECT_EQ(store.State(), PlayerState::Busy);
    EXPECT_TRUE(store.panel->GetGameObject().IsActiveSelf());
    EXPECT_EQ(store.panel->CurrentProduct(), product);
    // The doors need some time to swing, so the check waits half a second.
    store.scene.world.RunFor(0.5f, kDt);
    EXPECT_TRUE(fridge.IsOpen()) << "pricing a fridge shelf opens its doors";

    store.panel->confirmButton->Press();
    EXPECT_EQ(store.State(), PlayerState::Free);
    // The control comes back only once the view has left the shelf and returned to it.
    store.scene.world.RunFrames(3, kDt);
    EXPECT_FALSE(store.IsShown(ActionType::Price));
    // Turning away and back to the starting rotation makes the view leave the shelf and enter it
    // again.
    store.scene.TurnAround();
    store.scene.player->GetTransform().SetRotation(engine::QuaternionIdentity);
    store.scene.world.RunFrames(2, kDt);
    EXPECT_TRUE(store.IsShown(ActionType::Price));
}

// A Price offered for a stocked shelf and pressed after someone emptied it opens nothing and leaves the player
// free.
TEST(PricePanel, PriceOnAShelfEmptiedMeanwhileDoesNothing) {
    FurnitureStore store;
    auto product = store.ProductOf(Section::Shelf);
    auto& unit = store.Spawn("ShelvingUnit_Large", {0, 0, 2.2f}, 180.0f);
    Shelf& shelf = *unit.Shelves()[3];
    shelf.RestoreProducts(product, 1);
    store.scene.world.RunFrames(3, kDt);
    ASSERT_EQ(store.scene.player->LastShelf(), &shelf);
    ASSERT_TRUE(store.IsShown(ActionType::Price));

    // Taking the only model also clears the shelf's product. No frame runs before the click, so
    // the control offered for the stocked shelf is still there to be pressed.
    engine::Destroy(shelf.TakeProductModel());
    store.Click(ActionType::Price);
    EXPECT_FALSE(store.panel->GetGameObject().IsActiveSelf());
    EXPECT_EQ(store.State(), PlayerState::Free);
    EXPECT_FALSE(store.IsShown(ActionType::Price));
}

} // namespace
