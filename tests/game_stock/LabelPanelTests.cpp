#include "tests/game_furniture/WarehouseFixture.h"

#include <gtest/gtest.h>

using namespace warehouse_tests;

namespace {

/// The warehouse holds 42 milk and 10 yoghurt (fridge goods) and 10 cereal; a fridge stands to be labelled.
struct LabelScene : Warehouse {
    LabelScene() {
        ::StorageRack& stock = AddRack({-3, 0, 8});
        stock.Racks()[0]->RestoreBoxes(Item(kMilk), {12, 12});
        stock.Racks()[1]->RestoreBoxes(Item(kYogurt), {10});
        stock.Racks()[2]->RestoreBoxes(Item(kCereal), {10});
        AddRack({3, 0, 8}).Racks()[0]->RestoreBoxes(Item(kMilk), {12, 6});
    }

    static std::string Quantity(const StorageProductUI& row) { return row.quantityText->text; }
    static bool IsClickable(const StorageProductUI& row) { return row.Button()->interactable; }
    bool IsNoticeShown() const { return labels->emptyNotif->IsActiveSelf(); }
    void Remove() const { labels->removeButton->Press(); }
};

TEST(LabelPanel, ListsTheSectionsStockWithTheShelfsLabelDisabled) {
    LabelScene s;
    Shelf& shelf = *s.Spawn<Fridge>("Fridge", {6, 0, 0}).Shelves()[1];
    shelf.SetLabel(s.Item(kMilk));
    s.labels->Open(shelf);
    EXPECT_TRUE(s.labels->GetGameObject().IsActiveSelf());
    EXPECT_TRUE(s.IsShown(ActionType::Return));
    EXPECT_FALSE(s.IsNoticeShown());
    const auto rows = s.labels->ProductUIs();
    ASSERT_EQ(rows.size(), 2u) << "fridge goods only";
    EXPECT_EQ(rows[0]->Product(), s.Item(kMilk));
    EXPECT_EQ(rows[0]->nameText->text, "Whole Milk");
    EXPECT_EQ(LabelScene::Quantity(*rows[0]), "x42");
    EXPECT_EQ(LabelScene::Quantity(*rows[1]), "x10");
    EXPECT_FALSE(LabelScene::IsClickable(*rows[0])) << "the shelf's current label";
    EXPECT_TRUE(LabelScene::IsClickable(*rows[1]));

    // Exactly the row of the chosen label is disabled.
    ASSERT_TRUE(rows[1]->Button()->Press());
    EXPECT_EQ(shelf.AssignedProduct(), s.Item(kYogurt));
    EXPECT_TRUE(shelf.restockLabel->IsActiveSelf());
    EXPECT_TRUE(LabelScene::IsClickable(*rows[0]));
    EXPECT_FALSE(LabelScene::IsClickable(*rows[1]));

    s.Remove();
    EXPECT_EQ(shelf.AssignedProduct(), nullptr);
    EXPECT_TRUE(LabelScene::IsClickable(*rows[0]));
    EXPECT_TRUE(LabelScene::IsClickable(*rows[1]));

    s.Click(ActionType::Return);
    EXPECT_FALSE(s.labels->GetGameObject().IsActiveSelf());
    EXPECT_FALSE(s.IsShown(ActionType::Return));
}

// Nothing of a freezer's section is stored: the notice shows, and the remove button still works on that shelf.
// Opening for another shelf then builds new rows, and remove acts on the new shelf only.
TEST(LabelPanel, ShowsTheNoticeWithoutStockAndEachOpeningServesItsOwnShelf) {
    LabelScene s;
    Shelf& freezerShelf = *s.Spawn<Freezer>("Freezer", {6, 0, 0}).Shelves()[0];
    Shelf& fridgeShelf = *s.Spawn<Fridge>("Fridge", {-6, 0, 0}).Shelves()[0];
    fridgeShelf.SetLabel(s.Item(kYogurt));
    s.labels->Open(fridgeShelf);
    const auto firstRows = s.labels->ProductUIs();
    ASSERT_EQ(firstRows.size(), 2u);

    freezerShelf.SetLabel(s.Item(kMilk));
    s.labels->Open(freezerShelf);
    EXPECT_TRUE(s.IsNoticeShown());
    EXPECT_TRUE(s.labels->ProductUIs().empty());
    s.scene.world.Step(kDt);
    EXPECT_TRUE(engine::FindObjectsOfType<StorageProductUI>().empty()) << "the last opening's rows are gone";

    s.Remove();
    EXPECT_EQ(freezerShelf.AssignedProduct(), nullptr);
    EXPECT_EQ(fridgeShelf.AssignedProduct(), s.Item(kYogurt)) << "not the shelf of an earlier opening";
}

/// A fridge whose top shelf is in the player's view, holding `models` milk.
Shelf& ShelfInView(Warehouse& w, int models) {
    auto& fridge = w.Spawn<Fridge>("Fridge", {0, 0, 2.2f}, 180.0f);
    Shelf& shelf = *fridge.Shelves()[3];
    if (models > 0)
        shelf.RestoreProducts(w.Item(kMilk), models);
    w.scene.world.RunFrames(3, kDt);
    EXPECT_EQ(w.scene.player->LastShelf(), &shelf);
    return shelf;
}

// The Label control of an aimed shelf, empty or stocked, holds the player while the panel is open; the close
// frees the player, and the control returns only once the view has left the shelf and come back. However often
// the panel opens, its close pops the player's state once.
TEST(LabelPanel, PlayersLabelControlHoldsThePlayerUntilTheClose) {
    LabelScene s;
    Shelf& shelf = ShelfInView(s, 0);
    ASSERT_TRUE(s.IsShown(ActionType::Label));
    EXPECT_FALSE(s.IsShown(ActionType::Price)) << "an empty shelf has no price to set";

    for (int opening = 0; opening < 2; ++opening) {
        s.Click(ActionType::Label);
        EXPECT_EQ(s.State(), PlayerState::Busy);
        EXPECT_EQ(s.labels->CurrentShelf(), &shelf);
        EXPECT_FALSE(s.IsShown(ActionType::Label));
        EXPECT_EQ(s.labels->OnClose.ListenerCount(), 1u);
        s.scene.world.RunFrames(3, kDt);
        s.Click(ActionType::Return);
        EXPECT_EQ(s.State(), PlayerState::Free);
        s.scene.world.RunFrames(3, kDt);
        EXPECT_FALSE(s.IsShown(ActionType::Label)) << "the view still rests on the shelf";
        s.scene.TurnAround();
        s.scene.player->GetTransform().SetRotation(engine::QuaternionIdentity);
        s.scene.world.RunFrames(2, kDt);
        ASSERT_TRUE(s.IsShown(ActionType::Label)) << "back on the shelf";
    }
}

} // namespace
