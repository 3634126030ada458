/*
 * Checks the speech bubbles shown over customers: how long they last, where they are placed, and
 * which lines get spoken. The bubble tests put a speaker in front of the player's view, let the
 * display create a bubble for it and then advance frames by hand. The reference to the bubble
 * turns empty once it is destroyed, which is how its end is detected. The last two tests cover a
 * real customer who has two things to say, and the random choice of a line.
 */
#include "tests/game_customers/CustomersFixture.h"

#include "engine/input/Screen.h"
#include "engine/ui/RectTransform.h"
#include "game/customers/Dialogue.h"

#include <gtest/gtest.h>

namespace customers_tests {
namespace {

// The scene must stay the first member, since the speaker is created in the world that the scene
// sets up.
struct Bubble {
    CustomerStore scene;
    engine::GameObject* speaker = engine::GameObject::Create("Speaker");
    engine::Ref<ChatBubble> bubble;

    Bubble() {
        speaker->GetTransform().SetPosition({0, 0, 4}); // in front of the player's view
        bubble = engine::Ref<ChatBubble>(scene.hud().ShowChatBubble("Where is everything?", speaker->GetTransform()));
    }
    // Each frame lasts a quarter of a second, which a float holds exactly, so summed times can be
    // compared without drift.
    void Step(int frames) { scene.world().RunFrames(frames, 0.25f); }
};

TEST(ChatBubbles, ABubbleFollowsItsSpeakerForFiveSecondsOfFrameTime) {
    Bubble b;
    ASSERT_TRUE(b.bubble);
    EXPECT_EQ(b.bubble->Text(), "Where is everything?");
    EXPECT_EQ(b.bubble->GetTransform().SiblingIndex(), 0) << "drawn beneath the rest of the display";
    b.Step(1);
    EXPECT_TRUE(b.bubble->IsVisible());

    // Behind the camera it disappears, and its time keeps running.
    b.speaker->GetTransform().SetPosition({0, 0, -4});
    // Four hidden frames still add a full second to the timer.
    b.Step(4);
    EXPECT_FALSE(b.bubble->IsVisible());
    b.speaker->GetTransform().SetPosition({0, 0, 4});
    b.Step(14);
    EXPECT_TRUE(b.bubble->IsVisible());
    // 1 + 4 + 14 = 19 frames of 0.25 seconds give 4.75, so the next frame reaches 5.
    EXPECT_FLOAT_EQ(b.bubble->Timer(), 4.75f);
    b.Step(1);
    EXPECT_FALSE(b.bubble) << "gone on the frame its time reaches 5 seconds";
}

TEST(ChatBubbles, ABubbleGoesWithItsSpeaker) {
    Bubble b;
    b.Step(1);
    engine::Destroy(b.speaker);
    // Only half a second has passed by now, so the bubble's own time limit cannot be what removes
    // it.
    b.Step(1);
    EXPECT_FALSE(b.bubble);
}

/// Where a speaker stands in front of the player's view, and whether the bubble should show.
struct PlaceCase {
    const char* name;
    engine::Vector3 speakerAt;
    bool isShown;
};

class BubblePlacement : public testing::TestWithParam<PlaceCase> {};

TEST_P(BubblePlacement, ABubbleStaysOnTheScreenClearOfTheReadouts) {
    Bubble b;
    // A readout in the top right corner, as the clock and money sit.
    engine::Transform& readouts = HudBuilder::DisplayBeside(HudBuilder::Panels(b.scene.hud().GetGameObject()));
    engine::GameObject* status = engine::GameObject::Create("Status", &readouts);
    status->AddComponent<engine::ui::RectTransform>()->Place({1, 1}, {-40, -36}, {500, 140});
    b.speaker->GetTransform().SetPosition(GetParam().speakerAt);
    b.Step(1);
    ASSERT_TRUE(b.bubble);
    // Stops here on a mismatch, because the rectangle checks below only make sense for a bubble
    // that is shown.
    ASSERT_EQ(b.bubble->IsVisible(), GetParam().isShown);
    if (!GetParam().isShown)
        return;
    const engine::ui::Rect shown = b.bubble->GetComponent<engine::ui::RectTransform>()->ScreenRect();
    EXPECT_GE(shown.x, 0.0f);
    EXPECT_GE(shown.y, 0.0f);
    EXPECT_LE(shown.Max().x, static_cast<float>(engine::Screen::width));
    EXPECT_LE(shown.Max().y, static_cast<float>(engine::Screen::height));
    const engine::ui::Rect readout = status->GetComponent<engine::ui::RectTransform>()->ScreenRect();
    EXPECT_FALSE(shown.Overlaps(readout)) << "the bubble covers the clock and money";
}

// Positions are relative to a view along +z, so sideways distance over depth decides visibility:
// 3.6 / 4 = 0.9 is still shown, while 8 / 2 = 4 is not. The names become test names, which
// GoogleTest limits to letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(ChatBubbles, BubblePlacement,
                         testing::Values(PlaceCase{"Ahead", {0, 0, 6}, true},
                                         PlaceCase{"CloseByHeadAboveTheTop", {0, 0.4f, 1.0f}, true},
                                         PlaceCase{"AtTheRightEdge", {3.6f, 0, 4}, true},
                                         PlaceCase{"UnderTheReadouts", {2.6f, 1.2f, 4}, true},
                                         PlaceCase{"OutOfViewToTheSide", {8, 0, 2}, false}),
                         [](const testing::TestParamInfo<PlaceCase>& info) { return info.param.name; });

TEST(ChatBubbles, ACustomerSaysOneLineAtATime) {
    CustomerStore scene;
    const auto product = scene.ShelfProduct();
    scene.Price(*product, 99999);
    // The price is refused, then shopping ends empty-handed while the complaint still shows.
    ShelvingUnit& unit = scene.Unit({0, 0, 1}, product, 4, 180.0f);
    Customer& customer = scene.Spawn(unit.Front(), {0.0f, 0.0f, 0.0f, 0.9f});
    ASSERT_TRUE(scene.RunUntil([&] { return customer.CurrentChatBubble() != nullptr; }, 3.0f));
    // Copied as a string, so the comparison below still holds the first line even if the bubble's
    // text changes.
    const std::string complaint = customer.CurrentChatBubble()->Text();
    scene.Step(3);
    EXPECT_EQ(customer.CurrentChatBubble()->Text(), complaint) << "the not-found line was dropped";
    // Counting across the whole world also catches a second bubble that the customer no longer
    // points to.
    EXPECT_EQ(engine::World::Current().FindObjectsOfType<ChatBubble>().size(), 1u);
}

TEST(DialogueLines, OneLineAlwaysAndNoLineWithAWarning) {
    testing_support::TestWorld world;
    Dialogue one;
    one.lines.push_back({"Only this."});
    // The choice is random, so it is repeated; with one entry each draw must give that entry.
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(one.GetRandomLine(), "Only this.");
    Dialogue none;
    // An empty list yields an empty string and a logged warning, so callers get a usable value.
    EXPECT_EQ(none.GetRandomLine(), "");
    EXPECT_TRUE(world.Log().Contains("Dialogue list is empty."));
}

} // namespace
} // namespace customers_tests
