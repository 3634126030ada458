/*
 * Follows a box through pick-up, throw, saving and lid motion, mostly by pressing the player's own
 * controls in a BoxScene and then advancing its simulated clock. State such as the parent, the
 * holding player and the controls on screen is checked right after the click, while motion,
 * physics and sound are checked after a measured stretch of time. Those stretches are tied to the
 * box's timings: 0.2 s until a held box leaves physics, about 0.3 s for each pair of lids and 3 s
 * for the window in which impacts are heard. Changing one of those durations means moving the
 * checks here with it.
 */
#include "tests/game_stock/BoxFixture.h"

#include "engine/core/Time.h"
#include "engine/physics/Collision.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/WorldText.h"
#include "game/player/InteractMessage.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace box_tests;

namespace {

TEST(BoxHolding, AClickPicksUpALooseBoxAndItsPhysicsGoOffAfterAFifthOfASecond) {
    BoxScene s;
    Box& box = s.BoxOnTable(s.ProductById(kCereal), 6);
    s.Look();
    ASSERT_EQ(s.scene.player->LastInteractable(), &box) << "the box is focusable";
    EXPECT_EQ(s.scene.hud->InteractMessage()->Text(), Box::PickUpHint);
    // One label and one icon stand for the rest: the text is the bare model count, 6 for the six
    // cereal packs.
    EXPECT_EQ(box.quantityText.front()->text, "6");
    EXPECT_TRUE(box.productIconRenderer.front()->IsEnabled());

    s.scene.PressMouse();
    s.world().Step(kDt);
    EXPECT_EQ(s.scene.player->StateManager().CurrentState(), PlayerState::Holding);
    EXPECT_EQ(box.Player(), s.scene.player);
    EXPECT_EQ(box.GetTransform().Parent(), s.scene.player->HoldPoint());
    EXPECT_TRUE(s.scene.IsShown(ActionType::Throw));
    EXPECT_TRUE(s.scene.IsShown(ActionType::Open));
    EXPECT_FALSE(s.scene.IsShown(ActionType::Close));
    EXPECT_FALSE(s.scene.hud->InteractMessage()->IsShown());
    EXPECT_EQ(s.Sounds("Pick"), 1);
    // Only the visible parts, the lids and the product models, move to the held layer. The box's
    // root object stays on the interactable layer, as the last of these checks pins down.
    const int held = PlayerScene::Layer(s.scene.config->HeldObjectLayer());
    EXPECT_EQ(box.lidFront->Layer(), held);
    EXPECT_EQ(box.ProductModels().front()->Layer(), held);
    EXPECT_EQ(box.GetGameObject().Layer(), PlayerScene::Layer(s.scene.config->InteractableLayer()));

    auto* body = box.GetComponent<engine::Rigidbody>();
    auto* collider = box.GetComponent<engine::BoxCollider>();
    // Together with the frame of the click this is still short of 0.2 s, so the body must be
    // dynamic and the collider on. The next run goes well past that mark, and also gives the box
    // time to reach the hold point, where its local position is zero.
    s.world().RunFor(0.15f);
    EXPECT_FALSE(body->IsKinematic()) << "still dynamic within the first 0.2 s";
    EXPECT_TRUE(collider->IsEnabled());
    s.world().RunFor(0.4f);
    EXPECT_TRUE(body->IsKinematic());
    EXPECT_FALSE(collider->IsEnabled());
    EXPECT_LT(glm::length(box.GetTransform().LocalPosition()), 1e-3f) << "settled on the hold point";
}

TEST(BoxHolding, ThrowNeedsRoomAndHandsTheBoxBackToPhysics) {
    BoxScene s;
    // The box starts off to the side and is handed over through SetInteractable, so no aiming is
    // involved. A single step follows, which keeps the first Throw inside the 0.2 s during which
    // the collider is still enabled.
    Box& box = s.SpawnBox("Box_Medium", {3, 0, -3}, s.ProductById(kCereal), 6);
    s.world().Step(kDt);
    s.scene.player->SetInteractable(&box);
    s.world().Step(kDt);

    // Within 0.2 s the box's own collider is still on and fills the room it would need.
    s.scene.Click(ActionType::Throw);
    EXPECT_EQ(s.LastMessage(), "Can't throw object here!");
    EXPECT_EQ(s.scene.hud->Message()->Type(), Message::LogType::Error);
    EXPECT_EQ(s.scene.player->StateManager().CurrentState(), PlayerState::Holding);
    EXPECT_EQ(box.GetTransform().Parent(), s.scene.player->HoldPoint());

    // A wall right at the hands refuses it as well.
    s.world().RunFor(0.6f);
    engine::GameObject& wall = s.scene.Block("Wall", 0.8f, {2, 2, 0.3f}, 0);
    wall.GetTransform().SetPosition({0, 1.15f, 0.8f});
    s.scene.Click(ActionType::Throw);
    EXPECT_EQ(s.scene.player->StateManager().CurrentState(), PlayerState::Holding);
    // A frame passes after the wall is destroyed, so the next Throw is tried in a world without
    // it.
    engine::Destroy(&wall);
    s.world().Step(kDt);

    // Read before the click, because from the throw on physics may turn the box and its forward
    // would no longer be the direction of the impulse.
    const engine::Vector3 forward = box.GetTransform().Forward();
    s.scene.Click(ActionType::Throw);
    EXPECT_EQ(s.scene.player->StateManager().CurrentState(), PlayerState::Free);
    EXPECT_EQ(box.GetTransform().Parent(), nullptr);
    EXPECT_EQ(box.Player(), nullptr);
    EXPECT_TRUE(box.IsDisposable());
    EXPECT_TRUE(box.IsCheckingCollision());
    for (ActionType type : {ActionType::Throw, ActionType::Open, ActionType::Close, ActionType::Place,
                            ActionType::Take})
        EXPECT_FALSE(s.scene.IsShown(type));
    EXPECT_EQ(s.Sounds("Throw"), 1);
    EXPECT_EQ(box.lidFront->Layer(), 0);
    auto* body = box.GetComponent<engine::Rigidbody>();
    EXPECT_FALSE(body->IsKinematic());
    EXPECT_TRUE(box.GetComponent<engine::BoxCollider>()->IsEnabled());
    s.world().Step(kDt);
    // An impulse of 3.5 along the box's forward on a 2 kg body.
    const engine::Vector3 v = body->Velocity();
    // With a mass of 2 the expected speed is 3.5 / 2 = 1.75 m/s. The vertical part is dropped from
    // the velocity because gravity has already acted on it during the step.
    EXPECT_NEAR(glm::dot(engine::Vector3(v.x, 0, v.z), forward), 3.5f / body->mass, 0.05f);

    // The fall onto the floor is loud; the window closes after three seconds.
    s.world().RunFor(1.5f);
    EXPECT_GE(s.Sounds("Impact"), 1);
    EXPECT_TRUE(box.IsCheckingCollision());
    // One step, 1.5 s and 1.6 s add up to just over 3.1 s since the throw, past the end of the
    // three-second window.
    s.world().RunFor(1.6f);
    EXPECT_FALSE(box.IsCheckingCollision());
}

/// A box whose contacts a test can deliver by hand.
class ProbeBox : public Box {
public:
    // The speed is the only thing filled in; the three pointers are null, so the path from here to
    // the impact sound must not need them.
    void Hit(float speed) { OnCollisionEnter(engine::Collision{nullptr, nullptr, nullptr, {speed, 0, 0}}); }
};

TEST(BoxHolding, ImpactsSoundOnlyAboveTwoMetresASecondWithinTheWindow) {
    BoxScene s;
    engine::GameObject* object = engine::GameObject::Create("Probe");
    object->GetTransform().SetPosition({3, 0, -3});
    object->AddComponent<engine::BoxCollider>()->size = {0.405f, 0.305f, 0.405f};
    object->AddComponent<engine::Rigidbody>();
    // Assembled by hand because Hit exists only on ProbeBox. It therefore has no lids, labels or
    // products, and picking up and throwing must cope with a box that bare.
    auto* probe = object->AddComponent<ProbeBox>();
    s.world().Step(kDt);

    probe->Hit(9.0f);
    EXPECT_EQ(s.Sounds("Impact"), 0) << "a box never thrown is quiet";

    s.scene.player->SetInteractable(probe);
    s.world().RunFor(0.6f);
    s.scene.Click(ActionType::Throw);
    ASSERT_TRUE(probe->IsCheckingCollision());
    // The count is taken after the throw, and no frame runs during the loop, so real contacts
    // cannot add to it and each rise comes from Hit alone.
    const int before = s.Sounds("Impact");
    struct Case {
        float speed;
        int sounds;
    } cases[] = {{2.0f, 0}, {1.0f, 0}, {2.01f, 1}};
    // A running total: with n sounds before the loop the expected values are n, n and n + 1.
    // Exactly 2.0 is silent and 2.01 is heard, so the limit itself does not count as an impact.
    int expected = before;
    for (const Case& c : cases) {
        probe->Hit(c.speed);
        expected += c.sounds;
        EXPECT_EQ(s.Sounds("Impact"), expected) << "speed " << c.speed;
    }
}

// Counting from the first throw, the box is picked up at 1.0 s, thrown again at 1.6 s and checked
// at 3.2 s. The first window ran out at 3 s, while the second throw is only 1.6 s old at the
// check.
TEST(BoxHolding, ASecondThrowWithinTheWindowIsCutShortByTheFirst) {
    BoxScene s;
    Box& box = s.HeldBox(s.ProductById(kCereal), 6, false);
    s.scene.Click(ActionType::Throw);
    s.world().RunFor(1.0f);
    box.GetTransform().SetPosition({0, 0.2f, 2.0f});
    s.scene.player->SetInteractable(&box);
    EXPECT_FALSE(box.IsDisposable()) << "picking up ends disposability";
    s.world().RunFor(0.6f);
    s.scene.Click(ActionType::Throw);
    s.world().RunFor(1.6f);
    EXPECT_FALSE(box.IsCheckingCollision()) << "the first window has ended and cleared the flag";
}

TEST(BoxSaving, HeldAndLooseBoxesSaveThemselvesAndStoredOnesDoNot) {
    BoxScene s;
    Rack& rack = s.scene.AddRack(3.0f, 0);
    Box& stored = s.SpawnBox("Box_Medium", {2, 0, 2}, s.ProductById(kCereal), 10);
    s.world().Step(kDt);
    ASSERT_TRUE(stored.Store(rack, false));
    s.SpawnBox("Box_Small", {-2, 0, 2}, nullptr, 0);
    Box& held = s.HeldBox(s.ProductById(kCereal), 4, true);
    s.scene.data->SaveGameClick();
    const auto& saved = s.scene.data->Data().SavedBoxes;
    ASSERT_EQ(saved.size(), 2u);
    // The loose box is empty and saves product 0, so a non-zero product picks out the held one
    // without relying on the order of the records. The size check before it has already ruled out
    // a third record for the stored box.
    const auto heldRecord = std::find_if(saved.begin(), saved.end(), [](const auto& b) { return b.ProductID != 0; });
    ASSERT_NE(heldRecord, saved.end());
    EXPECT_EQ(heldRecord->Name, "Box_Medium");
    EXPECT_EQ(heldRecord->Quantity, 4);
    EXPECT_TRUE(heldRecord->IsOpen);
    EXPECT_LT(glm::length(heldRecord->Location.ToVector3() - held.GetTransform().Position()), 1e-4f)
        << "saved where the hands hold it";
}

// Describes one lid by a pointer to the Box member that holds it, the local axis it turns about
// and its two end angles in degrees.
struct LidPose {
    engine::Ref<engine::GameObject> Box::* lid;
    engine::Vector3 axis;
    float closed;
    float open;
};

// The order matters: the tests use entries 0 and 1 as the front and back pair, which opens first,
// and entry 2 for the sides. Opposite lids share an axis and have mirrored signs.
const LidPose kLids[] = {{&Box::lidFront, {1, 0, 0}, -90, 160},
                         {&Box::lidBack, {1, 0, 0}, 90, -160},
                         {&Box::lidLeft, {0, 0, 1}, 90, -160},
                         {&Box::lidRight, {0, 0, 1}, -90, 160}};

// Degrees between the lid's present local rotation and the chosen end pose, so 0 means it has
// arrived. The tests accept up to 0.5 as being there.
float OffPose(const Box& box, const LidPose& pose, bool isOpen) {
    return AngleBetween((box.*pose.lid)->GetTransform().LocalRotation(),
                        engine::AngleAxis(isOpen ? pose.open : pose.closed, pose.axis));
}

TEST(BoxLids, OpenTurnsFrontAndBackThenTheSidesAndCloseUndoesIt) {
    BoxScene s;
    Box& box = s.HeldBox(s.ProductById(kCereal), 6, false);
    for (const LidPose& pose : kLids)
        ASSERT_LT(OffPose(box, pose, false), 0.5f) << "the template's closed pose";

    s.scene.Click(ActionType::Open);
    // Through the player's control the flag and the offered buttons change at the click, before
    // any lid has moved. The quiet OpenLidsSmooth sets the flag only at the end.
    EXPECT_TRUE(box.IsOpen());
    EXPECT_TRUE(s.scene.IsShown(ActionType::Close));
    EXPECT_FALSE(s.scene.IsShown(ActionType::Open));
    // Chosen to fall just after the first pair has finished, when the sides have left their closed
    // pose but are still more than 20 degrees from open.
    s.world().RunFor(0.32f);
    EXPECT_LT(OffPose(box, kLids[0], true), 0.5f);
    EXPECT_LT(OffPose(box, kLids[1], true), 0.5f);
    EXPECT_GT(OffPose(box, kLids[2], false), 0.5f) << "the sides have started";
    EXPECT_GT(OffPose(box, kLids[2], true), 20.0f) << "but not finished";

    // Close before the sequence ends is ignored: the lids finish opening and Close stays offered.
    s.scene.Click(ActionType::Close);
    EXPECT_TRUE(box.IsOpen());
    EXPECT_TRUE(s.scene.IsShown(ActionType::Close));
    s.world().RunFor(0.35f);
    for (const LidPose& pose : kLids)
        EXPECT_LT(OffPose(box, pose, true), 0.5f);
    // One flip for each pair of lids, not for each lid; closing later adds two more and makes
    // four.
    EXPECT_EQ(s.Sounds("Flip"), 2);

    s.scene.Click(ActionType::Close);
    EXPECT_FALSE(box.IsOpen());
    EXPECT_TRUE(s.scene.IsShown(ActionType::Open));
    EXPECT_FALSE(s.scene.IsShown(ActionType::Close));
    s.world().RunFor(0.32f);
    EXPECT_LT(OffPose(box, kLids[2], false), 0.5f) << "the sides close first";
    EXPECT_GT(OffPose(box, kLids[0], false), 0.5f);
    s.world().RunFor(0.35f);
    for (const LidPose& pose : kLids)
        EXPECT_LT(OffPose(box, pose, false), 0.5f);
    EXPECT_EQ(s.Sounds("Flip"), 4);
}

TEST(BoxLids, ARestoredOpenBoxClosesByTheSameTurns) {
    BoxScene s;
    // SetLidsOpen puts the lids in the open pose without playing the motion, so this checks that
    // the pose set directly is one that Close can start from and still end shut.
    Box& box = s.HeldBox(s.ProductById(kCereal), 6, true);
    for (const LidPose& pose : kLids)
        EXPECT_LT(OffPose(box, pose, true), 0.5f);
    EXPECT_TRUE(s.scene.IsShown(ActionType::Close)) << "an open box offers Close when picked up";
    s.scene.Click(ActionType::Close);
    s.world().RunFor(0.7f);
    for (const LidPose& pose : kLids)
        EXPECT_LT(OffPose(box, pose, false), 0.5f);
}

TEST(BoxLids, QuietMotionsChangeNoControlsAndMakeNoSound) {
    BoxScene s;
    Box& box = s.SpawnBox("Box_Medium", {3, 0, -3}, s.ProductById(kCereal), 6);
    s.world().Step(kDt);
    box.OpenLidsSmooth();
    s.world().RunFor(0.3f);
    EXPECT_FALSE(box.IsOpen()) << "open only once both pairs are up";
    s.world().RunFor(0.4f);
    EXPECT_TRUE(box.IsOpen());
    for (const LidPose& pose : kLids)
        EXPECT_LT(OffPose(box, pose, true), 0.5f);

    // Unlike the quiet opening, the quiet closing clears the flag at once, while the lids still
    // need most of the 0.7 s to come down.
    box.CloseIfOpened();
    EXPECT_FALSE(box.IsOpen());
    s.world().RunFor(0.7f);
    for (const LidPose& pose : kLids)
        EXPECT_LT(OffPose(box, pose, false), 0.5f);
    EXPECT_EQ(s.Sounds("Flip"), 0);
    EXPECT_FALSE(s.scene.IsShown(ActionType::Open));
    EXPECT_FALSE(s.scene.IsShown(ActionType::Close));
}

} // namespace
