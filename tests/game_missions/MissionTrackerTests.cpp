/*
 * Checks the mission panel: the title and detail it writes per goal, its collection of completed
 * missions, and its reward key. The tests feed it either by calling UpdateDisplay directly or
 * through the chain, whose announcements the panel listens to. Completion only marks the panel as
 * collecting; the reward and the next mission follow in a later frame, so tests step the world
 * before checking them. Missions planted with SetCurrent bypass the announcements and leave the
 * panel as it was.
 */
#include "tests/game_missions/MissionFixture.h"

#include <gtest/gtest.h>

using namespace mission_tests;

namespace {

Mission Make(Goal goal, int target, int amount) {
    Mission mission;
    mission.missionId = 1;
    mission.goalType = goal;
    mission.targetId = target;
    mission.goalAmount = amount;
    return mission;
}

// Sets progress alone and leaves the completion flag as constructed, since the rows compare text
// and not collection.
MissionData Progress(int progress) {
    MissionData data(1);
    data.Progress = progress;
    return data;
}

TEST(MissionTracker, WritesEachGoalsTitleAndProgress) {
    MissionStore store(nlohmann::json::array({MissionAsset(1, "Dispose", 0, 1, 10)}));
    struct Case {
        Mission mission;
        int progress;
        const char* title;
        const char* detail;
    };
    // Revenue amounts are in cents, so 1234567 reads $12,345.67. The ids 999 and 77 are in no
    // catalogue and show the fallback text made from the id.
    const Case cases[] = {
        {Make(Goal::Restock, kApple, 10), 3, "Restock Product", "Apple(3/10)"},
        {Make(Goal::Sell, kApple, 5), 2, "Sell Product", "Apple(2/5)"},
        {Make(Goal::Arrange, kApple, 4), 0, "Display Product", "Apple(0/4)"},
        {Make(Goal::Revenue, 0, 10000), 4000, "Collect Revenue", "$40.00 / $100.00"},
        {Make(Goal::Revenue, 0, 1234567), 0, "Collect Revenue", "$0.00 / $12,345.67"},
        // The selling price, not the progress: the catalogue's $2.50 until the player sets another.
        {Make(Goal::ChangePrice, kApple, 299), 0, "Update Price", "Apple($2.50/$2.99)"},
        {Make(Goal::Dispose, 0, 3), 1, "Dispose", "Throw the box in the trash"},
        {Make(Goal::Furnish, 1, 1), 0, "Furnish The Store", "Buy Small Shelf"},
        {Make(Goal::Checkout, 0, 5), 2, "Perform Checkout", "Customers(2/5)"},
        {Make(Goal::Sell, 999, 4), 1, "Sell Product", "Product 999(1/4)"},
        {Make(Goal::Furnish, 77, 1), 0, "Furnish The Store", "Buy Furniture 77"},
    };
    for (const Case& c : cases) {
        store.tracker->UpdateDisplay(std::make_shared<Mission>(c.mission), Progress(c.progress));
        EXPECT_EQ(store.Title(), c.title) << c.detail;
        EXPECT_EQ(store.Detail(), c.detail);
    }
    EXPECT_TRUE(store.scene.world.Log().Contains(engine::LogLevel::Info, "Furniture ID: 77"));
    // 42 lies outside the goals the enum names and must give an empty title, not a failure.
    EXPECT_EQ(MissionTracker::GetFormattedGoal(static_cast<Goal>(42)), "");
}

// A completed mission is collected a moment later: the reward is announced and the next mission shows; after
// the last one the panel is empty.
TEST(MissionTracker, CollectsACompletedMissionAndShowsTheNext) {
    MissionStore store(
        nlohmann::json::array({MissionAsset(1, "Dispose", 0, 1, 150), MissionAsset(2, "Restock", kApple, 10, 50)}));
    EXPECT_EQ(store.Title(), "Dispose");
    EXPECT_EQ(store.Detail(), "Throw the box in the trash");

    store.Chain().UpdateMission(Goal::Dispose, 1, 0);
    // The reward is still outstanding here: the report completes the mission at 1 of 1, and the
    // frame below does the collecting.
    EXPECT_TRUE(store.tracker->IsCollecting());
    store.scene.world.Step(kDt);
    EXPECT_EQ(store.LastMessage(), "Reward Collected! $ 150");
    EXPECT_EQ(store.Title(), "Restock Product");
    EXPECT_EQ(store.Detail(), "Apple(0/10)");
    EXPECT_FALSE(store.tracker->rewardButton->GetGameObject().IsActiveSelf());

    store.Chain().UpdateMission(Goal::Restock, 10, kApple);
    store.scene.world.Step(kDt);
    EXPECT_FALSE(store.Current());
    EXPECT_EQ(store.Title(), "");
    EXPECT_EQ(store.Detail(), "");
}

// Two refreshes that both show the mission complete collect it once: the next mission is not skipped.
TEST(MissionTracker, CollectsOncePerCompletion) {
    MissionStore store(
        nlohmann::json::array({MissionAsset(1, "Dispose", 0, 1, 150), MissionAsset(2, "Dispose", 0, 1, 70),
                               MissionAsset(3, "Dispose", 0, 1, 30)}));
    const engine::Decimal start = store.scene.data->PlayerMoney();
    store.SetCurrent(1, 1, true);
    const auto current = store.Chain().GetCurrentMission();
    // The panel has to be told by hand, as SetCurrent announces nothing. Both calls pass mission 1
    // as complete while it is still uncollected.
    store.tracker->UpdateDisplay(current, store.Current());
    store.tracker->UpdateDisplay(current, store.Current());
    // Several frames, so that a second collection left pending would have time to run.
    store.scene.world.RunFrames(5, kDt);
    EXPECT_EQ(store.Current()->MissionID, 2);
    EXPECT_EQ(store.scene.data->PlayerMoney(), start + engine::Decimal(150));
}

// Hidden and shown again, the panel still follows the chain.
TEST(MissionTracker, KeepsFollowingAfterBeingHiddenAndShown) {
    MissionStore store(nlohmann::json::array({MissionAsset(1, "Restock", kApple, 10, 50)}));
    engine::GameObject& panel = store.tracker->GetGameObject();
    panel.SetActive(false);
    store.Chain().UpdateMission(Goal::Restock, 2, kApple);
    panel.SetActive(true);
    EXPECT_EQ(store.Detail(), "Apple(2/10)") << "refreshed when shown";
    store.Chain().UpdateMission(Goal::Restock, 1, kApple);
    EXPECT_EQ(store.Detail(), "Apple(3/10)");
    // One listener means that hiding and showing neither dropped the subscription nor added a
    // second.
    EXPECT_EQ(store.Chain().OnMissionUpdated.ListenerCount(), 1u);
}

// Press and release go into separate frames, so each call is a fresh key press and the key is up
// again when the helper is used next.
void PressRewardKey(MissionStore& store) {
    store.scene.mouse->pending.push_back([](engine::InputFeed& f) { f.KeyDown(engine::KeyCode::M); });
    store.scene.world.Step(kDt);
    store.scene.mouse->pending.push_back([](engine::InputFeed& f) { f.KeyUp(engine::KeyCode::M); });
    store.scene.world.Step(kDt);
}

// The reward key collects only while the reward button shows; its cap shows only with the mouse and keyboard.
TEST(MissionTracker, RewardKeyCollectsWhileTheButtonShows) {
    for (ControlMode mode : {ControlMode::PC, ControlMode::Mobile}) {
        MissionStore store(
            nlohmann::json::array({MissionAsset(1, "Dispose", 0, 1, 150), MissionAsset(2, "Dispose", 0, 1, 70)}), mode);
        EXPECT_EQ(store.tracker->keyIcon->GetGameObject().IsActiveSelf(), mode == ControlMode::PC);
        // Completed behind the panel's back, so only a collection by hand moves the chain on.
        store.SetCurrent(1, 1, true);
        PressRewardKey(store);
        EXPECT_EQ(store.Current()->MissionID, 1) << "the button is hidden";
        // Shown by hand, since the panel was never told of the completion; the same key press then
        // collects in both control modes.
        store.tracker->rewardButton->GetGameObject().SetActive(true);
        PressRewardKey(store);
        EXPECT_EQ(store.Current()->MissionID, 2);
    }
}

} // namespace
