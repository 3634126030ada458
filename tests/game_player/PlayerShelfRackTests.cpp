/*
 * Checks what the player is offered when the view rests on a rack or a shelf: which of the Place,
 * Take and Price controls show, which outlines light up, and which rack or shelf the player
 * remembers. A test fills a PlayerScene, lets world.Step run the searches that decide the
 * controls, then reads the result with IsShown and IsOutlined. Several tests change the player's
 * state between a search and a Click, so that the click lands on an offer made for an earlier
 * state. PushState and PopState stand in there for a box entering or leaving the hands.
 */
#include "tests/game_player/PlayerFixture.h"

#include <gtest/gtest.h>

using namespace player_tests;

namespace {

/// What the player holds when the view reaches the rack.
enum class Hand { Nothing, FullOpenBox, EmptyOpenBox };

// One row of the rack table: the setup (hand and rack contents) and what one search must then
// offer. The name ends up in the test's name, so it has to be unique and made of letters, digits
// or underscores.
struct RackCase {
    const char* name;
    Hand hand;
    int rackBoxes;
    bool isPlaceShown;
    bool isTakeShown;
    bool isRackOutlined;
};

class RackControls : public ::testing::TestWithParam<RackCase> {};

// Runs a row in two halves: first the view on the rack with the row's hand, then the view turned
// away, where no offer may remain whatever the row expected before.
TEST_P(RackControls, AreOfferedByStateHeldBoxAndRackContents) {
    const RackCase& c = GetParam();
    PlayerScene scene;
    ASSERT_NE(PlayerScene::Cereal(), nullptr);
    Rack& rack = scene.AddRack(3.0f, c.rackBoxes);
    ASSERT_EQ(rack.BoxQuantity(), c.rackBoxes) << "the rack fixture must hold its boxes";
    if (c.hand != Hand::Nothing) {
        // The loose box is nearer than the rack (1.2 against 3.0), so it is what the first search
        // finds and PickUp takes. Both hands hold an open box; only the fill differs, 6 models or
        // 0.
        HoldableBox& box = scene.AddLooseBox(1.2f, c.hand == Hand::FullOpenBox ? 6 : 0, true);
        scene.world.Step(kDt);
        scene.PickUp();
        ASSERT_EQ(scene.player->StateManager().CurrentState(), PlayerState::Holding);
        ASSERT_EQ(scene.player->LastInteractable(), &box);
    }
    // With Hand::Nothing this is the first search. Otherwise it is a second one, needed because
    // the first was made with free hands and before the box left the line of sight.
    scene.world.Step(kDt);
    EXPECT_EQ(scene.IsShown(ActionType::Place), c.isPlaceShown);
    EXPECT_EQ(scene.IsShown(ActionType::Take), c.isTakeShown);
    EXPECT_EQ(PlayerScene::IsOutlined(rack), c.isRackOutlined);
    // The rack is remembered in all rows, even where it offers nothing: being looked at is
    // separate from having something to offer.
    EXPECT_EQ(scene.player->LastRack(), &rack);

    // Leaving the rack withdraws whatever it offered.
    scene.TurnAround();
    EXPECT_FALSE(scene.IsShown(ActionType::Place));
    EXPECT_FALSE(scene.IsShown(ActionType::Take));
    EXPECT_FALSE(PlayerScene::IsOutlined(rack));
    EXPECT_EQ(scene.player->LastRack(), nullptr);
}

// The outline goes with the offer: it is expected exactly where Place or Take is. In the last row
// the rack has 2 boxes, yet Take stays hidden because the hands are full, and Place because the
// held box is empty.
INSTANTIATE_TEST_SUITE_P(PlayerShelfRack, RackControls,
                         ::testing::Values(RackCase{"FreeAtStockedRackTakes", Hand::Nothing, 1, false, true, true},
                                           RackCase{"FreeAtEmptyRackGetsNothing", Hand::Nothing, 0, false, false,
                                                    false},
                                           RackCase{"FullBoxPlaces", Hand::FullOpenBox, 1, true, false, true},
                                           RackCase{"EmptyBoxGetsNothing", Hand::EmptyOpenBox, 2, false, false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PlayerShelfRack, TakeAtARackIsWithdrawnWhenALooseBoxInFrontIsPickedUp) {
    PlayerScene scene;
    Rack& rack = scene.AddRack(3.0f, 2);
    HoldableBox& loose = scene.AddLooseBox(1.2f, 6, false);
    scene.world.Step(kDt);
    ASSERT_TRUE(scene.IsShown(ActionType::Take));

    // The pick-up and the searches share the frame: the rack's controls are decided again for Holding at once.
    scene.PressMouse();
    scene.world.Step(kDt);
    ASSERT_EQ(scene.player->StateManager().CurrentState(), PlayerState::Holding);
    EXPECT_EQ(scene.player->LastInteractable(), &loose);
    EXPECT_FALSE(scene.IsShown(ActionType::Take)) << "a second box must not be taken while one is held";
    EXPECT_TRUE(scene.IsShown(ActionType::Place)) << "the held full box may go onto the rack instead";
    // Still 2: the press picked up the loose box and did not also act on the rack's Take, which
    // was showing at that moment.
    EXPECT_EQ(rack.BoxQuantity(), 2);
}

// The view stays on the rack through all three searches, so the player's state is the only thing
// that changes between them.
TEST(PlayerShelfRack, RackTakeActsOnlyInTheStateItWasOfferedFor) {
    PlayerScene scene;
    Rack& rack = scene.AddRack(3.0f, 2);
    scene.world.Step(kDt);
    ASSERT_TRUE(scene.IsShown(ActionType::Take));

    // Something else puts a box in hand before the next search: the control is still up, but must not act.
    scene.player->StateManager().PushState(PlayerState::Holding);
    scene.Click(ActionType::Take);
    EXPECT_EQ(rack.BoxQuantity(), 2);
    scene.world.Step(kDt);
    EXPECT_FALSE(scene.IsShown(ActionType::Take));

    // Back in Free the rack is decided afresh, although the view never left it.
    scene.player->StateManager().PopState();
    scene.world.Step(kDt);
    ASSERT_TRUE(scene.IsShown(ActionType::Take));
    // Has to be read before the click takes the box off the rack. It relies on the last box found
    // being the top one; the LastInteractable check below fails if that order ever changes.
    Box* top = engine::FindObjectsOfType<Box>().back();
    scene.Click(ActionType::Take);
    // The offered take hands the top box over: it is picked up into the player's hands.
    EXPECT_EQ(rack.BoxQuantity(), 1);
    EXPECT_EQ(scene.player->StateManager().CurrentState(), PlayerState::Holding);
    EXPECT_EQ(scene.player->LastInteractable(), top);
    EXPECT_FALSE(top->IsStored());
    EXPECT_EQ(top->GetTransform().Parent(), scene.player->HoldPoint());
    // No Step comes between the click and this check, so Place has to appear with the take itself
    // and not with the next search.
    EXPECT_TRUE(scene.IsShown(ActionType::Place)) << "to put it back";
}

// Takes the Price control through Free, Holding and Free again with the view on the same shelf.
// The stale offer is pressed once while Holding, and the renewed one once in Free.
TEST(PlayerShelfRack, PriceIsOfferedForStockedShelvesAndNeverCarriedIntoHolding) {
    PlayerScene scene;
    Shelf& shelf = scene.AddShelf(3.0f, 4);
    scene.world.Step(kDt);
    EXPECT_TRUE(scene.IsShown(ActionType::Price));
    EXPECT_TRUE(PlayerScene::IsOutlined(shelf));
    EXPECT_EQ(scene.player->LastShelf(), &shelf);

    // Emptied so that the search for "price panel" below sees only what the click writes.
    scene.world.Log().Clear();
    scene.player->StateManager().PushState(PlayerState::Holding);
    scene.Click(ActionType::Price);
    EXPECT_EQ(scene.player->StateManager().CurrentState(), PlayerState::Holding) << "no panel over a held box";
    EXPECT_FALSE(scene.world.Log().Contains("price panel"));
    scene.world.Step(kDt);
    EXPECT_FALSE(scene.IsShown(ActionType::Price));
    EXPECT_FALSE(PlayerScene::IsOutlined(shelf));

    // Without a price panel in the scene the control says so and leaves the player free to walk.
    scene.player->StateManager().PopState();
    scene.world.Step(kDt);
    ASSERT_TRUE(scene.IsShown(ActionType::Price));
    // Only a scene without a price panel can show the warning; with one, the test ends at the
    // renewed offer.
    if (scene.hud->PriceCustomizer() == nullptr) {
        scene.Click(ActionType::Price);
        EXPECT_EQ(scene.player->StateManager().CurrentState(), PlayerState::Free);
        EXPECT_TRUE(scene.world.Log().Contains(engine::LogLevel::Warning, "price panel is missing"));
    }
}

// An empty shelf has nothing to price, so neither control nor outline appears, but the player
// still remembers the shelf as the one in view.
TEST(PlayerShelfRack, EmptyShelfOffersNoPrice) {
    PlayerScene scene;
    Shelf& shelf = scene.AddShelf(3.0f, 0);
    scene.world.Step(kDt);
    EXPECT_FALSE(scene.IsShown(ActionType::Price));
    EXPECT_FALSE(PlayerScene::IsOutlined(shelf));
    EXPECT_EQ(scene.player->LastShelf(), &shelf);
}

// One row of the restock table: what the held box contains and whether it is open, how many models
// the shelf has, and which controls and outlines must follow.
struct RestockCase {
    const char* name;
    int boxModels;
    bool isBoxOpen;
    int shelfModels;
    bool isPlaceShown;
    bool isTakeShown;
    bool isShelfOutlined;
};

class RestockControls : public ::testing::TestWithParam<RestockCase> {};

TEST_P(RestockControls, FollowTheHeldBoxAndTheShelf) {
    const RestockCase& c = GetParam();
    PlayerScene scene;
    Shelf& shelf = scene.AddShelf(3.0f, c.shelfModels);
    // The box starts on the floor in front of the shelf, so it takes one search and a PickUp to
    // get it in hand, and a further search to decide the shelf's controls for it.
    HoldableBox& box = scene.AddLooseBox(1.2f, c.boxModels, c.isBoxOpen);
    scene.world.Step(kDt);
    scene.PickUp();
    ASSERT_EQ(scene.player->LastInteractable(), &box);
    scene.world.Step(kDt);
    EXPECT_EQ(scene.IsShown(ActionType::Place), c.isPlaceShown);
    EXPECT_EQ(scene.IsShown(ActionType::Take), c.isTakeShown);
    EXPECT_FALSE(scene.IsShown(ActionType::Price));
    // Every outlined part of the shelf lights up, not only the first.
    for (const engine::Outline* outline : shelf.GetComponentsInChildren<engine::Outline>())
        EXPECT_EQ(outline->IsEnabled(), c.isShelfOutlined);

    scene.TurnAround();
    EXPECT_FALSE(scene.IsShown(ActionType::Place));
    EXPECT_FALSE(scene.IsShown(ActionType::Take));
    EXPECT_FALSE(PlayerScene::IsOutlined(shelf));
}

// Place needs an open box with models in it; Take needs an open box and a stocked shelf. So 6
// models at an empty shelf give Place alone, 0 models at a shelf of 3 give Take alone, and a
// closed box gives neither, nor an outline.
INSTANTIATE_TEST_SUITE_P(PlayerShelfRack, RestockControls,
                         ::testing::Values(RestockCase{"OpenFullBoxAtStockedShelf", 6, true, 3, true, true, true},
                                           RestockCase{"OpenFullBoxAtEmptyShelf", 6, true, 0, true, false, true},
                                           RestockCase{"OpenEmptyBoxAtStockedShelf", 0, true, 3, false, true, true},
                                           RestockCase{"ClosedBoxGetsNothing", 6, false, 3, false, false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PlayerShelfRack, RestockOutlinesEndWithHolding) {
    PlayerScene scene;
    Shelf& shelf = scene.AddShelf(3.0f, 3);
    scene.AddLooseBox(1.2f, 6, true);
    scene.world.Step(kDt);
    scene.PickUp();
    scene.world.Step(kDt);
    ASSERT_TRUE(PlayerScene::IsOutlined(shelf));
    ASSERT_TRUE(scene.IsShown(ActionType::Place));

    // The box leaves the hands (thrown or stored): the shelf's restock offer goes, and Price takes its place.
    scene.player->StateManager().PopState();
    scene.world.Step(kDt);
    EXPECT_FALSE(scene.IsShown(ActionType::Place));
    EXPECT_FALSE(scene.IsShown(ActionType::Take));
    EXPECT_TRUE(scene.IsShown(ActionType::Price));
    // Restocking lights all of the shelf's outlines and pricing just one, so counting them tells a
    // leftover restock outline from the pricing one; IsEnabled adds 0 or 1 for each.
    size_t lit = 0;
    for (const engine::Outline* outline : shelf.GetComponentsInChildren<engine::Outline>())
        lit += outline->IsEnabled();
    EXPECT_EQ(lit, 1u) << "only the pricing outline";
}

// The state is Holding both when Place is offered and when it is pressed, so comparing states
// alone would let the click through. The offer has to be tied to the box it was made for.
TEST(PlayerShelfRack, RestockControlsOfferedForOneBoxDoNothingForTheNext) {
    PlayerScene scene;
    scene.AddShelf(3.0f, 3);
    HoldableBox& first = scene.AddLooseBox(1.2f, 6, true);
    scene.world.Step(kDt);
    scene.PickUp();
    scene.world.Step(kDt);
    ASSERT_TRUE(scene.IsShown(ActionType::Place));
    scene.world.Log().Clear();

    // Within one frame the box is dropped and another one picked up: Holding again, but not the same offer.
    scene.player->StateManager().PopState();
    first.GetTransform().SetParent(nullptr);
    HoldableBox& second = scene.AddLooseBox(1.2f, 6, true);
    // Making the second box the interactable also brings the state back to Holding, as the next
    // line confirms. No Step has run since the offer, so the Place control still dates from the
    // first box.
    scene.player->SetInteractable(&second);
    ASSERT_EQ(scene.player->StateManager().CurrentState(), PlayerState::Holding);
    scene.Click(ActionType::Place);
    // Both ways of acting are ruled out: a refused placement would be logged, and a successful one
    // would leave fewer than 6 models in the second box.
    EXPECT_FALSE(scene.world.Log().Contains("cannot place products"));
    EXPECT_EQ(second.Quantity(), 6);
}

} // namespace
