/*
 * Drives the mission chain through a store built on missions of each test's own, and checks stored
 * progress, completion, rewards and announcements. Tests plant a mission in the save data with
 * SetCurrent, which announces nothing, then send reports through UpdateMission or collect with
 * AdvanceMission. Announcements listens to the chain's event and keeps the latest payload beside a
 * count, so a test can tell a report that was ignored from one that was announced without changing
 * progress. The table of ReportCase rows covers single reports; the later tests cover what spans
 * several missions, shelves or collections.
 */
#include "tests/game_missions/MissionFixture.h"

#include "game/furniture/ShelvingUnit.h"
#include "game/stock/Shelf.h"

#include <gtest/gtest.h>

using namespace mission_tests;

namespace {

/// Counts the chain's announcements.
struct Announcements {
    // The subscription captures this, so the object has to stay at its address for as long as the
    // chain may announce; copying or moving it would leave the callback writing to the old one.
    explicit Announcements(MissionManager& chain) {
        chain.OnMissionUpdated.Subscribe([this](std::shared_ptr<const Mission> m, std::optional<MissionData> d) {
            ++count;
            mission = std::move(m);
            data = std::move(d);
        });
    }
    int count = 0;
    // Null once the last mission is collected, with the data beside it empty; before the first
    // announcement both look the same, so count has to tell the two apart.
    std::shared_ptr<const Mission> mission;
    std::optional<MissionData> data;
};

// One report against one mission. Progress is in the units the chain stores, which for ChangePrice
// are hundredths of a cent: a report of 250 is stored as 25000, against a goal of 299 that is
// reached at 29900.
struct ReportCase {
    const char* name;
    nlohmann::json mission;
    int progressBefore;
    bool isCompleteBefore;
    Goal reportGoal;
    int amount;
    int itemId;
    int progressAfter;
    bool isCompleteAfter;
    // An announcement does not imply progress: a Sell report for item 3 against target 7 is
    // announced with progress still 2, while a report of another goal is not announced.
    bool isAnnounced;
};

class MissionReports : public ::testing::TestWithParam<ReportCase> {};

TEST_P(MissionReports, CountForTheCurrentGoalAndTarget) {
    const ReportCase& c = GetParam();
    MissionStore store(nlohmann::json::array({c.mission}));
    store.SetCurrent(1, c.progressBefore, c.isCompleteBefore);
    Announcements heard(store.Chain());
    store.Chain().UpdateMission(c.reportGoal, c.amount, c.itemId);
    ASSERT_TRUE(store.Current());
    EXPECT_EQ(store.Current()->Progress, c.progressAfter);
    EXPECT_EQ(store.Current()->IsComplete, c.isCompleteAfter);
    EXPECT_EQ(heard.count, c.isAnnounced ? 1 : 0);
}

// Sell adds to progress, so 4 + 1 reaches the goal of 5; Revenue adds 4000 to 8000 and is held at
// 10000 rather than 12000. A price replaces the progress and completes on an exact match: 350
// stores 35000, above 29900, and stays incomplete. The names become part of the test names, so
// they must be unique and hold letters, digits or underscores only.
INSTANTIATE_TEST_SUITE_P(
    MissionChain, MissionReports,
    ::testing::Values(ReportCase{"OtherTargetOnlyAnnounces", MissionAsset(1, "Sell", 7, 5, 10), 2, false, Goal::Sell, 1,
                                 3, 2, false, true},
                      ReportCase{"TargetReached", MissionAsset(1, "Sell", 7, 5, 10), 4, false, Goal::Sell, 1, 7, 5,
                                 true, true},
                      ReportCase{"CompleteIgnoresReports", MissionAsset(1, "Sell", 7, 5, 10), 5, true, Goal::Sell, 1, 7,
                                 5, true, false},
                      ReportCase{"OtherGoalIgnored", MissionAsset(1, "Sell", 7, 5, 10), 2, false, Goal::Revenue, 400, 0,
                                 2, false, false},
                      ReportCase{"RevenueClampsAtTheGoal", MissionAsset(1, "Revenue", 0, 10000, 10), 8000, false,
                                 Goal::Revenue, 4000, 0, 10000, true, true},
                      ReportCase{"CheckoutIgnoresTheItem", MissionAsset(1, "Checkout", 0, 3, 10), 0, false,
                                 Goal::Checkout, 1, 42, 1, false, true},
                      ReportCase{"DisposeCompletes", MissionAsset(1, "Dispose", 0, 3, 10), 2, false, Goal::Dispose, 1,
                                 0, 3, true, true},
                      ReportCase{"FurnishOtherPiece", MissionAsset(1, "Furnish", 5, 1, 10), 0, false, Goal::Furnish, 1,
                                 1, 0, false, true},
                      ReportCase{"ArrangeWithoutBaselineCountsAll", MissionAsset(1, "Arrange", kApple, 10, 10), 0,
                                 false, Goal::Arrange, 7, kApple, 7, false, true},
                      // Prices in hundredths of cents: the report is the price in cents.
                      ReportCase{"PriceBelowTheGoal", MissionAsset(1, "ChangePrice", kApple, 299, 10), 0, false,
                                 Goal::ChangePrice, 250, kApple, 25000, false, true},
                      ReportCase{"PriceAtTheGoal", MissionAsset(1, "ChangePrice", kApple, 299, 10), 25000, false,
                                 Goal::ChangePrice, 299, kApple, 29900, true, true},
                      ReportCase{"PriceAboveTheGoalIsNotClamped", MissionAsset(1, "ChangePrice", kApple, 299, 10), 0,
                                 false, Goal::ChangePrice, 350, kApple, 35000, false, true}),
    [](const auto& info) { return std::string(info.param.name); });

/// A small shelf far from the player with `models` apples on its first shelf.
Shelf& ApplesOnAShelf(MissionStore& store, engine::Vector3 position, int models) {
    auto* unit =
        engine::Instantiate("ShelvingUnit_Small", position, engine::QuaternionIdentity)->GetComponent<ShelvingUnit>();
    Shelf& shelf = *unit->Shelves()[0];
    shelf.RestoreProducts(store.scene.data->GetProductById(kApple), models);
    return shelf;
}

// Every shelf holding the product reports its new price; setting the goal's price completes the mission.
TEST(MissionChain, PriceGoalIsReachedThroughTheShelvesThatHoldTheProduct) {
    MissionStore store(nlohmann::json::array({MissionAsset(1, "ChangePrice", kApple, 299, 100)}));
    ApplesOnAShelf(store, {8, 0, 0}, 3);
    store.scene.world.Step(kDt);
    Announcements heard(store.Chain());

    store.scene.data->AddCustomProductPrice({101, 425});
    EXPECT_EQ(heard.count, 0) << "cereal stands on no shelf";
    store.scene.data->AddCustomProductPrice({kApple, 299});
    EXPECT_EQ(heard.count, 1);
    EXPECT_EQ(store.Current()->Progress, 29900);
    EXPECT_TRUE(store.Current()->IsComplete);
}

// An Arrange mission made current counts the models placed since; the baseline is what stood on the shelves
// then.
TEST(MissionChain, ArrangeCountsAboveWhatStoodOnTheShelvesWhenItBecameCurrent) {
    MissionStore store(
        nlohmann::json::array({MissionAsset(1, "Dispose", 0, 1, 10), MissionAsset(2, "Arrange", kApple, 5, 10)}));
    ApplesOnAShelf(store, {8, 0, 0}, 5);
    ApplesOnAShelf(store, {-8, 0, 0}, 7);
    EXPECT_EQ(store.Chain().GetArrangedTotal(kApple), 12);
    // Completion is read from the flag, so progress 0 of 1 does not stop the collection.
    // Advancing, rather than planting mission 2 directly, is what records the baseline of 5 + 7 =
    // 12.
    store.SetCurrent(1, 0, true);
    store.Chain().AdvanceMission();
    ASSERT_EQ(store.Current()->MissionID, 2);

    struct Step {
        int total;
        int progress;
    };
    // Arrange reports carry the total on the shelves, not an increment: 13 - 12 gives 1, 15 - 12
    // gives 3, and 10 - 12 is held at 0 instead of going negative.
    for (const Step step : {Step{13, 1}, Step{15, 3}, Step{10, 0}}) {
        store.Chain().UpdateMission(Goal::Arrange, step.total, kApple);
        EXPECT_EQ(store.Current()->Progress, step.progress) << step.total << " on the shelves";
    }
}

// The chain follows increasing ids across gaps and ends after the last; a finished chain ignores reports and a
// further collection.
TEST(MissionChain, SkipsGapsInTheIdsAndEndsAfterTheLast) {
    MissionStore store(
        nlohmann::json::array({MissionAsset(1, "Dispose", 0, 1, 10), MissionAsset(2, "Dispose", 0, 1, 10),
                               MissionAsset(3, "Dispose", 0, 1, 10), MissionAsset(5, "Checkout", 0, 4, 10)}));
    Announcements heard(store.Chain());
    // Starting at 3 puts the missing id 4 directly ahead, so the next mission has to be found by
    // order and not by adding one.
    store.SetCurrent(3, 1, true);
    store.Chain().AdvanceMission();
    ASSERT_TRUE(store.Current());
    EXPECT_EQ(store.Current()->MissionID, 5);
    EXPECT_EQ(store.Current()->Progress, 0);
    ASSERT_TRUE(heard.mission);
    EXPECT_EQ(heard.mission->missionId, 5);

    store.SetCurrent(5, 4, true);
    store.Chain().AdvanceMission();
    EXPECT_FALSE(store.Current());
    EXPECT_EQ(heard.mission, nullptr);
    EXPECT_FALSE(heard.data);
    EXPECT_EQ(store.Chain().GetCurrentMission(), nullptr);

    const int announced = heard.count;
    const engine::Decimal money = store.scene.data->PlayerMoney();
    store.Chain().UpdateMission(Goal::Checkout, 1, 0);
    store.Chain().AdvanceMission();
    EXPECT_EQ(heard.count, announced);
    EXPECT_EQ(store.scene.data->PlayerMoney(), money);
}

// Collecting pays the reward into the money (as the day's revenue) with its message and sound, once: a mission
// not complete, or collected already, pays nothing.
TEST(MissionChain, RewardIsPaidOnceWithItsMessage) {
    MissionStore store(
        nlohmann::json::array({MissionAsset(1, "Dispose", 0, 2, 150), MissionAsset(2, "Dispose", 0, 2, 300)}));
    const engine::Decimal start = store.scene.data->PlayerMoney();
    store.Chain().AdvanceMission();
    EXPECT_EQ(store.Current()->MissionID, 1) << "not complete yet";

    store.SetCurrent(1, 2, true);
    store.Chain().AdvanceMission();
    // The second call meets mission 2, which is not complete, so the total rises by 150 and not by
    // 150 + 300 = 450.
    store.Chain().AdvanceMission();
    EXPECT_EQ(store.scene.data->PlayerMoney(), start + engine::Decimal(150));
    EXPECT_EQ(store.scene.data->Data().CurrentSummary.TotalRevenues, engine::Decimal(150));
    EXPECT_EQ(store.LastMessage(), "Reward Collected! $ 150");
    EXPECT_EQ(store.scene.hud->Message()->Type(), Message::LogType::Success);
    EXPECT_EQ(store.Sounds("Kaching"), 1u);
    EXPECT_EQ(store.Current()->MissionID, 2);
}

// A saved id that names no mission warns on every look-up and is otherwise ignored.
TEST(MissionChain, SavedIdOfNoMissionIsReportedAndIgnored) {
    MissionStore store(nlohmann::json::array({MissionAsset(1, "Dispose", 0, 2, 150)}));
    // Planted straight into the save data, so nothing checks the id until the chain looks the
    // mission up.
    store.SetCurrent(99);
    Announcements heard(store.Chain());
    store.Chain().UpdateMission(Goal::Dispose, 1, 0);
    EXPECT_EQ(heard.count, 0);
    EXPECT_EQ(store.Current()->Progress, 0);
    EXPECT_TRUE(store.scene.world.Log().Contains(engine::LogLevel::Warning, "Mission with ID 99 not found."));
}

} // namespace
