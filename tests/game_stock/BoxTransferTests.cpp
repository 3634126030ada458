/*
 * Moves products between a held box and a shelf, and whole boxes onto a rack, and checks both
 * sides after each move. Most tests build the shelf or rack first, bring a box into the player's
 * hands, let a frame pass so the player notices what is in view, and then click Place or Take.
 * Counts, products and controls change at the click, while models, boxes and lids are still
 * travelling, so positions are checked only after more time has run. Two tables of refusals cover
 * the moves that must leave everything as it was.
 */
#include "tests/game_stock/BoxFixture.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/ui/WorldText.h"
#include "game/player/InteractMessage.h"

#include <gtest/gtest.h>

using namespace box_tests;

namespace {

// The other product in the conflicts with cereal: it stands on, or labels, the shelf or rack that
// a cereal or milk box is brought to.
constexpr int kRice = 103;

enum class Operation { Place, Take };

// One refused move: what the box holds, what the shelf holds and is labelled for, which control is
// pressed, and the exact line and severity expected on screen. A product id of 0 stands for none,
// and the matching model count must then be 0 too, since it is compared with the quantity
// afterwards.
struct RefusalCase {
    const char* name;
    Operation operation;
    int boxProduct; // 0: an empty box
    int boxModels;
    const char* boxTemplate;
    Section shelfSection;
    int shelfProduct; // 0: an empty shelf
    int shelfModels;
    int shelfLabel; // 0: unlabelled
    engine::Vector3 shelfSize;
    const char* message;
    Message::LogType type;
};

// The two sizes differ only in height. Cereal stands on the 0.4 shelf but does not fit under the
// 0.2 one, so the low shelf has no room for it even when empty.
const engine::Vector3 kShelf{1.0f, 0.4f, 0.4f};
const engine::Vector3 kLowShelf{1.0f, 0.2f, 0.4f};

class Refusals : public ::testing::TestWithParam<RefusalCase> {};

// Every refusal is reached through the player's own control, says its line and changes neither side nor the
// controls on screen.
TEST_P(Refusals, SayWhyAndChangeNothing) {
    const RefusalCase& c = GetParam();
    BoxScene s;
    Shelf& shelf = s.AddShelf(c.shelfSection, 3.0f, c.shelfSize);
    if (c.shelfProduct != 0)
        shelf.RestoreProducts(s.ProductById(c.shelfProduct), c.shelfModels);
    // A label can be set on a shelf that holds nothing, so label and contents are separate
    // conditions and a row may use either one alone.
    if (c.shelfLabel != 0)
        shelf.SetLabel(s.ProductById(c.shelfLabel));
    Box& box = s.HeldBox(c.boxProduct ? s.ProductById(c.boxProduct) : nullptr, c.boxModels, true, c.boxTemplate);
    s.Look();
    const ActionType pressed = c.operation == Operation::Place ? ActionType::Place : ActionType::Take;
    // Guards the meaning of the test: if the control were not offered, the click would never reach
    // the box and the unchanged quantities would prove nothing.
    ASSERT_TRUE(s.scene.IsShown(pressed)) << "the player offers the control for this case";
    const bool wasPlaceShown = s.scene.IsShown(ActionType::Place);
    const bool wasTakeShown = s.scene.IsShown(ActionType::Take);
    // Kept from before the click so the same comparison serves a filled box and an empty one,
    // whose product is null.
    const auto boxProduct = box.Product();

    s.scene.Click(pressed);

    EXPECT_EQ(s.LastMessage(), c.message);
    EXPECT_EQ(s.scene.hud->Message()->Type(), c.type);
    EXPECT_EQ(box.Quantity(), c.boxModels);
    EXPECT_EQ(box.Product(), boxProduct);
    EXPECT_EQ(shelf.Quantity(), c.shelfModels);
    // Matters most for the low shelf: the product must not be bound to the shelf before it is
    // known that a model fits.
    if (c.shelfProduct == 0) {
        EXPECT_EQ(shelf.Product(), nullptr) << "a refused first model leaves the shelf empty";
    }
    EXPECT_EQ(s.scene.IsShown(ActionType::Place), wasPlaceShown);
    EXPECT_EQ(s.scene.IsShown(ActionType::Take), wasTakeShown);
    EXPECT_EQ(s.Sounds("Draw"), 0);
    EXPECT_FALSE(s.world().Log().Contains("do not offer it")) << "the control reaches the box";
}

using T = Message::LogType;
// The rows on the order of checks break two rules at once and expect the message of the first.
// Milk brought to a Shelf section labelled for rice fails both label and section, and must report
// the label. "Shelf is full!" has two rows, one with 25 packs already in place and one where not
// even the first pack fits. The row names become part of the test names, so they must be unique
// and use only letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Box, Refusals,
    ::testing::Values(
        RefusalCase{"PlaceOnShelfLabelledForAnother", Operation::Place, kCereal, 6, "Box_Medium", Section::Shelf, 0, 0,
                    kRice, kShelf, "This shelf is assigned to a different product.", T::Info},
        RefusalCase{"PlaceInTheWrongSection", Operation::Place, kMilk, 6, "Box_Medium", Section::Shelf, 0, 0, 0, kShelf,
                    "Product doesn't belong in this section.", T::Info},
        RefusalCase{"PlaceOnShelfOfAnother", Operation::Place, kCereal, 6, "Box_Medium", Section::Shelf, kRice, 3, 0,
                    kShelf, "Shelf contains a different product.", T::Info},
        RefusalCase{"PlaceOnFullShelf", Operation::Place, kCereal, 6, "Box_Medium", Section::Shelf, kCereal, 25, 0,
                    kShelf, "Shelf is full!", T::Warning},
        RefusalCase{"PlaceWhereTheProductDoesNotFit", Operation::Place, kCereal, 6, "Box_Medium", Section::Shelf, 0, 0,
                    0, kLowShelf, "Shelf is full!", T::Warning},
        // The order of the checks: the label before the section, the section before the contents, a full box
        // before its product.
        RefusalCase{"LabelIsCheckedBeforeSection", Operation::Place, kMilk, 6, "Box_Medium", Section::Shelf, 0, 0,
                    kRice, kShelf, "This shelf is assigned to a different product.", T::Info},
        RefusalCase{"SectionIsCheckedBeforeContents", Operation::Place, kMilk, 6, "Box_Medium", Section::Shelf, kRice,
                    3, 0, kShelf, "Product doesn't belong in this section.", T::Info},
        RefusalCase{"FullBoxIsCheckedBeforeProduct", Operation::Take, kCereal, 10, "Box_Medium", Section::Shelf, kRice,
                    3, 0, kShelf, "Box is full.", T::Info},
        RefusalCase{"TakeIntoFullBox", Operation::Take, kCereal, 10, "Box_Medium", Section::Shelf, kCereal, 3, 0,
                    kShelf, "Box is full.", T::Info},
        RefusalCase{"TakeIntoBoxOfAnother", Operation::Take, kCereal, 6, "Box_Medium", Section::Shelf, kRice, 3, 0,
                    kShelf, "Box contains a different product.", T::Info},
        RefusalCase{"TakeIntoEmptyBoxOfAnotherSize", Operation::Take, 0, 0, "Box_Small", Section::Shelf, kCereal, 3, 0,
                    kShelf, "Incompatible box size.", T::Info}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(BoxTransfer, PlaceAndTakeMoveOneModelEachWayAndSwapTheControls) {
    BoxScene s;
    Shelf& shelf = s.AddShelf(Section::Shelf, 3.0f);
    Box& box = s.HeldBox(s.ProductById(kCereal), 2, true);
    s.Look();
    ASSERT_TRUE(s.scene.IsShown(ActionType::Place));
    ASSERT_FALSE(s.scene.IsShown(ActionType::Take));

    // Place takes the model at the back of the box's list. The pointer is kept so the same object
    // can be followed to the shelf and back again.
    engine::GameObject* moved = box.ProductModels().back().Get();
    s.scene.Click(ActionType::Place);
    EXPECT_EQ(box.Quantity(), 1);
    ASSERT_EQ(shelf.Quantity(), 1);
    EXPECT_EQ(shelf.Product(), box.Product());
    EXPECT_EQ(moved->GetTransform().Parent(), &shelf.GetTransform());
    EXPECT_TRUE(s.scene.IsShown(ActionType::Take)) << "the first model on a shelf offers taking it back";
    EXPECT_EQ(box.quantityText.front()->text, "1");
    // The quantities have already changed; this wait is only for the model's jump, after which it
    // must sit exactly on its slot, unrotated and off the held layer.
    s.world().RunFor(0.6f);
    const engine::Vector3 slot = shelf.ProductPositions()[0];
    EXPECT_LT(glm::length(moved->GetTransform().LocalPosition() - slot), 1e-4f) << "the jump ends on slot 0";
    EXPECT_LT(AngleBetween(moved->GetTransform().LocalRotation(), engine::QuaternionIdentity), 0.01f);
    EXPECT_EQ(moved->Layer(), 0);
    EXPECT_EQ(s.Sounds("Draw"), 1);

    // The last model leaves: the box forgets its product and stops offering Place.
    s.scene.Click(ActionType::Place);
    EXPECT_EQ(box.Quantity(), 0);
    EXPECT_EQ(box.Product(), nullptr);
    EXPECT_FALSE(s.scene.IsShown(ActionType::Place));
    EXPECT_EQ(box.quantityText.front()->text, "-");
    EXPECT_FALSE(box.productIconRenderer.front()->IsEnabled());
    EXPECT_EQ(box.Capacity(), 10) << "an emptied box keeps its grid";

    // Taking back refills the empty box of the same size and offers Place again; the empty shelf hides Take.
    s.scene.Click(ActionType::Take);
    // Both sides work last in, first out. The followed model went to the shelf first, so this Take
    // returns the other one and the next Take returns the followed one.
    EXPECT_EQ(box.Quantity(), 1);
    ASSERT_NE(box.Product(), nullptr);
    EXPECT_EQ(box.Product()->ProductID(), kCereal);
    EXPECT_TRUE(s.scene.IsShown(ActionType::Place));
    s.scene.Click(ActionType::Take);
    EXPECT_EQ(box.Quantity(), 2);
    EXPECT_EQ(shelf.Quantity(), 0);
    EXPECT_EQ(shelf.Product(), nullptr);
    EXPECT_FALSE(s.scene.IsShown(ActionType::Take));
    EXPECT_EQ(moved->GetTransform().Parent(), &box.GetTransform());
    EXPECT_EQ(moved->Layer(), PlayerScene::Layer(s.scene.config->HeldObjectLayer()));
    s.world().RunFor(0.6f);
    // Being the second to come back, the followed model lands on position 1 of the box, where it
    // started.
    EXPECT_LT(glm::length(moved->GetTransform().LocalPosition() - box.ProductPositions()[1]), 1e-4f);
    EXPECT_EQ(box.quantityText.front()->text, "2");
    EXPECT_TRUE(box.productIconRenderer.front()->IsEnabled());
}

TEST(BoxTransfer, TakeAfterTheShelfWasEmptiedElsewhereDoesNothingAndHidesTake) {
    BoxScene s;
    Shelf& shelf = s.AddShelf(Section::Shelf, 3.0f);
    shelf.RestoreProducts(s.ProductById(kCereal), 1);
    Box& box = s.HeldBox(nullptr, 0, true);
    s.Look();
    ASSERT_TRUE(s.scene.IsShown(ActionType::Take));

    // A customer takes the last pack before the player presses.
    engine::Destroy(shelf.TakeProductModel());
    s.scene.Click(ActionType::Take);
    EXPECT_EQ(box.Quantity(), 0);
    EXPECT_EQ(box.Product(), nullptr);
    EXPECT_FALSE(s.scene.IsShown(ActionType::Take));
    s.world().RunFor(0.2f);
}

TEST(BoxTransfer, StockFillsALabelledShelfSilently) {
    BoxScene s;
    Shelf& shelf = s.AddShelf(Section::Shelf, 3.0f);
    shelf.SetLabel(s.ProductById(kCereal));
    // The box is never held here and no frame is needed: Stock works on the shelf it is given, and
    // the counts are right as soon as it returns. With a single model inside, the box ends empty
    // and forgets its product.
    Box& box = s.SpawnBox("Box_Medium", {2, 0, 2}, s.ProductById(kCereal), 1);
    box.Stock(shelf);
    EXPECT_EQ(shelf.Quantity(), 1);
    EXPECT_EQ(box.Quantity(), 0);
    EXPECT_EQ(box.Product(), nullptr);
    EXPECT_EQ(s.Sounds("Draw"), 0);

    // A label the product cannot fit under leaves the shelf empty.
    Shelf& low = s.AddShelf(Section::Shelf, 5.0f, kLowShelf);
    low.SetLabel(s.ProductById(kCereal));
    Box& full = s.SpawnBox("Box_Medium", {2, 0, 3}, s.ProductById(kCereal), 3);
    full.Stock(low);
    // A shelf's product comes from what stands on it and not from its label, so a labelled shelf
    // that received nothing still reports null.
    EXPECT_EQ(low.Product(), nullptr);
    EXPECT_EQ(full.Quantity(), 3);
}

// The same Place control that fills a shelf stores the whole box when a rack is in view.
TEST(BoxStore, StoringClosesTheBoxAndEndsHolding) {
    BoxScene s;
    Rack& rack = s.scene.AddRack(3.0f, 0);
    Box& box = s.HeldBox(s.ProductById(kCereal), 10, true);
    s.Look();
    ASSERT_TRUE(s.scene.IsShown(ActionType::Place));
    s.scene.Click(ActionType::Place);

    EXPECT_EQ(rack.BoxQuantity(), 1);
    EXPECT_EQ(rack.Product(), box.Product());
    EXPECT_TRUE(box.IsStored());
    EXPECT_FALSE(box.IsDisposable());
    // Closed as far as the flag goes, although the lids need the following 0.7 s to turn; the two
    // flips are therefore counted after that wait.
    EXPECT_FALSE(box.IsOpen());
    EXPECT_EQ(box.GetTransform().Parent(), &rack.GetTransform());
    EXPECT_EQ(box.Player(), nullptr);
    EXPECT_EQ(s.scene.player->StateManager().CurrentState(), PlayerState::Free);
    for (ActionType type : {ActionType::Throw, ActionType::Open, ActionType::Close})
        EXPECT_FALSE(s.scene.IsShown(type));
    s.world().RunFor(0.7f);
    EXPECT_EQ(s.Sounds("Flip"), 2) << "the lids close with both flips";
    // Storing plays the throw sound once but does not open the impact window that a real throw
    // opens, which the next check confirms.
    EXPECT_EQ(s.Sounds("Throw"), 1);
    EXPECT_FALSE(box.IsCheckingCollision());
    // Jumped onto the slot's first place, upright.
    EXPECT_NEAR(box.GetTransform().LocalPosition().y, rack.stackOffset, 1e-4f);
    EXPECT_LT(AngleBetween(box.GetTransform().LocalRotation(), engine::QuaternionIdentity), 0.01f);
}

// One refused storing. A product of 0 leaves the rack empty, so that only its size can be the
// reason for the refusal.
struct StoreRefusal {
    const char* name;
    engine::Vector3 rackSize;
    int rackProduct;
    const char* message;
};

class StoreRefusals : public ::testing::TestWithParam<StoreRefusal> {};

TEST_P(StoreRefusals, KeepTheBoxInHandAndTheRackAsItWas) {
    const StoreRefusal& c = GetParam();
    BoxScene s;
    engine::GameObject& block =
        s.scene.Block("Rack", 3.0f, c.rackSize, PlayerScene::Layer(s.scene.config->RackLayer()));
    auto* rack = block.AddComponent<Rack>();
    engine::GameObject::Create("Frame", &block.GetTransform())->AddComponent<engine::Outline>()->SetEnabled(false);
    if (c.rackProduct)
        rack->RestoreBoxes(s.ProductById(c.rackProduct), {5});
    // Read from the rack after the optional restore, so one comparison covers both the occupied
    // and the empty rack.
    const int before = rack->BoxQuantity();
    Box& box = s.HeldBox(s.ProductById(kCereal), 10, false);
    s.Look();
    ASSERT_TRUE(s.scene.IsShown(ActionType::Place));
    s.scene.Click(ActionType::Place);
    EXPECT_EQ(s.LastMessage(), c.message);
    EXPECT_EQ(rack->BoxQuantity(), before);
    EXPECT_FALSE(box.IsStored());
    EXPECT_EQ(s.scene.player->StateManager().CurrentState(), PlayerState::Holding);
    if (!c.rackProduct) {
        EXPECT_EQ(rack->Product(), nullptr) << "a box too big for the slot leaves it unbound";
    }
}

// The small rack is empty and still answers that it is full: a slot of 0.3 in each direction has
// no place for a medium box.
INSTANTIATE_TEST_SUITE_P(
    Box, StoreRefusals,
    ::testing::Values(StoreRefusal{"RackOfAnother", {2, 1, 1}, kRice, "Rack contains a different product."},
                      StoreRefusal{"RackTooSmall", {0.3f, 0.3f, 0.3f}, 0, "Rack is full!"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
