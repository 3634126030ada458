/*
 * Checks which boxes a trash can swallows and what becomes of them. A throw marks a box as
 * disposable, and only such a box is taken when it is in the lid's volume. Swallowing starts with
 * a sound and goes on for a moment while the box shrinks, so the tests run the world until the
 * sound and inspect the box before it is destroyed. Storing a box on a rack takes the mark away
 * again.
 */
#include "tests/game_stock/BoxFixture.h"

#include <gtest/gtest.h>

using namespace box_tests;

namespace {

// The reference yields null once the box is destroyed, whereas a plain C++ reference would dangle.
bool IsAlive(const engine::Ref<Box>& box) {
    return box.Get() != nullptr;
}

TEST(TrashCan, TakesAThrownBoxButNotOneThatMerelyFellIn) {
    BoxScene s;
    engine::Instantiate(Quillmarsh::Aislewise::TrashCanTemplate::Name, {0, 0, 1.6f}, engine::QuaternionIdentity);
    // Dropped onto the can without a throw: it rests there, not disposable.
    Box& dropped = s.SpawnBox("Box_Small", {0, 1.2f, 1.6f}, s.ProductById(kCereal), 0);
    // Taken while the box surely exists, so that it can still be asked after the world has run.
    engine::Ref<Box> droppedRef(&dropped);
    s.world().RunFor(1.5f);
    EXPECT_TRUE(IsAlive(droppedRef));
    EXPECT_EQ(s.Sounds("TrashCan"), 0);

    // Picked up and thrown, it lands in the lid's volume and is swallowed with its contents.
    Box& thrown = s.HeldBox(s.ProductById(kCereal), 10, false);
    engine::Ref<Box> thrownRef(&thrown);
    s.scene.Click(ActionType::Throw);
    ASSERT_TRUE(thrown.IsDisposable());
    ASSERT_TRUE(s.world().RunUntil([&] { return s.Sounds("TrashCan") > 0; }, 2.0f)) << "the throw reaches the can";
    EXPECT_TRUE(IsAlive(thrownRef)) << "it shrinks away first";
    // While it shrinks, the box is out of play: its component is off, physics no longer moves it
    // and nothing can collide with it.
    EXPECT_FALSE(thrown.IsEnabled());
    EXPECT_TRUE(thrown.GetComponent<engine::Rigidbody>()->IsKinematic());
    EXPECT_FALSE(thrown.GetComponent<engine::BoxCollider>()->IsEnabled());
    s.world().RunFor(0.6f);
    EXPECT_FALSE(IsAlive(thrownRef));
    EXPECT_EQ(s.Sounds("TrashCan"), 1) << "swallowed once";
    EXPECT_TRUE(IsAlive(droppedRef));

    // The lid hopped and came back to rest.
    engine::GameObject* lid = engine::World::Current().Find("Lid");
    ASSERT_NE(lid, nullptr);
    // 0.8 is the lid's resting height above the can's origin.
    EXPECT_NEAR(lid->GetTransform().Position().y, 0.8f, 1e-4f);
}

TEST(TrashCan, ABoxBeingSwallowedIsNotSaved) {
    BoxScene s;
    engine::Instantiate(Quillmarsh::Aislewise::TrashCanTemplate::Name, {0, 0, 1.6f}, engine::QuaternionIdentity);
    // This box stands two metres to the side, clear of the throw, so the save has one box that
    // must be kept.
    Box& kept = s.SpawnBox("Box_Medium", {2, 0.2f, 0}, s.ProductById(kCereal), 3);
    Box& thrown = s.HeldBox(s.ProductById(kCereal), 10, false);
    engine::Ref<Box> thrownRef(&thrown);
    s.scene.Click(ActionType::Throw);
    ASSERT_TRUE(s.world().RunUntil([&] { return s.Sounds("TrashCan") > 0; }, 2.0f)) << "the throw reaches the can";
    ASSERT_TRUE(IsAlive(thrownRef)) << "saved while it shrinks";

    // Saving has to happen during the shrinking. Once the box is destroyed it would be missing
    // from the save anyway, and the test would prove nothing.
    s.scene.data->SaveGameClick();
    const auto& saved = s.scene.data->Data().SavedBoxes;
    ASSERT_EQ(saved.size(), 1u) << "the swallowed box is counted as disposed; it must not come back on load";
    EXPECT_NEAR(saved[0].Location.ToVector3().x, kept.GetTransform().Position().x, 1e-3f);
    EXPECT_EQ(saved[0].Quantity, 3);
}

TEST(TrashCan, ALooseDisposableBoxKnockedInLaterIsTaken) {
    BoxScene s;
    Box& box = s.HeldBox(s.ProductById(kCereal), 6, false);
    engine::Ref<Box> ref(&box);
    s.scene.Click(ActionType::Throw);
    s.world().RunFor(1.5f);
    ASSERT_TRUE(box.IsDisposable()) << "a thrown box lying on the floor stays disposable";
    // A can placed 0.8 below this point has its lid exactly where the box lies.
    const engine::Vector3 rest = box.GetTransform().Position();
    // The can turns up around it, as if the box had been knocked into its lid.
    engine::Instantiate(Quillmarsh::Aislewise::TrashCanTemplate::Name, rest - engine::Vector3(0, 0.8f, 0),
                        engine::QuaternionIdentity);
    s.world().RunFor(1.0f);
    EXPECT_FALSE(IsAlive(ref));
}

TEST(TrashCan, AStoredBoxIsNotDisposableUntilThrownAgain) {
    BoxScene s;
    Rack& rack = s.scene.AddRack(3.0f, 0);
    Box& box = s.HeldBox(s.ProductById(kCereal), 10, false);
    // The throw comes first because it sets the mark; a box that was never thrown would pass the
    // last check without storing having any effect.
    s.scene.Click(ActionType::Throw);
    s.world().RunFor(0.5f);
    // The box is taken up again from the floor, and the wait lets that finish before it is stored.
    s.scene.player->SetInteractable(&box);
    s.world().RunFor(0.6f);
    ASSERT_TRUE(box.Store(rack, true));
    EXPECT_FALSE(box.IsDisposable());
}

} // namespace
