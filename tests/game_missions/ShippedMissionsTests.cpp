#include "tests/game_core/StoreFixture.h"

#include "engine/serial/Resources.h"
#include "game/core/Mission.h"
#include "game/furniture/Furniture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

using namespace store_fixture;

namespace {

// The chain a new game plays: ids from 1 without gaps, and every goal reachable from the start: products the
// store may order from the first day, furniture of the catalogue, prices the price panel can set.
TEST(ShippedMissions, LeadANewGameThroughGoalsItCanReach) {
    ScratchFolder folder;
    Store store;
    const DataManager& manager = *store.data;
    const auto missions = engine::Resources::LoadAll<Mission>("Missions");
    ASSERT_GE(missions.size(), 10u);
    ASSERT_LE(missions.size(), 20u);
    std::set<Mission::Goal> goals;
    for (size_t i = 0; i < missions.size(); ++i) {
        const Mission& mission = *missions[i];
        EXPECT_EQ(mission.missionId, static_cast<int>(i) + 1);
        EXPECT_GT(mission.reward, 0) << mission.missionId;
        goals.insert(mission.goalType);
        switch (mission.goalType) {
        case Mission::Goal::Furnish:
            EXPECT_NE(manager.GetFurnitureById(mission.targetId), nullptr) << mission.missionId;
            break;
        case Mission::Goal::Sell:
        case Mission::Goal::Restock:
        case Mission::Goal::Arrange:
            EXPECT_TRUE(manager.Data().LicensedProducts.contains(mission.targetId)) << mission.missionId;
            break;
        case Mission::Goal::ChangePrice: {
            const auto product = manager.GetProductById(mission.targetId);
            ASSERT_NE(product, nullptr) << mission.missionId;
            EXPECT_TRUE(manager.Data().LicensedProducts.contains(mission.targetId)) << mission.missionId;
            // The panel's slider runs in whole cents from half to twice the cost.
            const float cost = product->Price().ToFloat();
            EXPECT_GE(mission.goalAmount, std::floor(cost * 50.0f)) << mission.missionId;
            EXPECT_LE(mission.goalAmount, std::floor(cost * 200.0f)) << mission.missionId;
            break;
        }
        default:
            break;
        }
    }
    EXPECT_EQ(goals.size(), 8u) << "every kind of goal";
}

} // namespace
