/*
 * Runs a chain of missions ordered by id, with the current mission's state kept in the saved game
 * rather than here. Awake loads the mission assets; progress reports then pass through
 * UpdateMission, which filters them by goal and target, updates the saved progress and raises the
 * event. Once that marks the mission complete, AdvanceMission pays the reward, moves the save to
 * the next mission and raises the event again. Arrange missions also need a baseline, recorded at
 * the moment they become current.
 */
#include "game/missions/MissionManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/serial/Resources.h"
#include "game/core/DataManager.h"
#include "game/frontend/AudioManager.h"
#include "game/player/Hud.h"
#include "game/stock/Shelf.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>
#include <limits>

namespace Quillmarsh::Aislewise {

namespace {
// Goals listed here count only reports for the mission's target id; for the others the item id is
// ignored.
bool HasTarget(Mission::Goal goal) {
    switch (goal) {
    case Mission::Goal::Sell:
    case Mission::Goal::Restock:
    case Mission::Goal::Furnish:
    case Mission::Goal::Arrange:
    case Mission::Goal::ChangePrice:
        return true;
    default:
        return false;
    }
}

/// Cents times 100 as the comparison sees it: through single precision, halves to even.
int32_t PriceProgress(int32_t cents) {
    // Widening to 64 bits first keeps the product from overflowing: 30,000,000 cents becomes
    // 3,000,000,000, which the clamp below then cuts to 2,147,483,647. Clamping must come before
    // the cast, as converting an out-of-range double to an integer is undefined.
    const float scaled = static_cast<float>(static_cast<int64_t>(cents) * 100);
    const double rounded = std::nearbyint(static_cast<double>(scaled));
    return static_cast<int32_t>(std::clamp(rounded, static_cast<double>(std::numeric_limits<int32_t>::min()),
                                           static_cast<double>(std::numeric_limits<int32_t>::max())));
}
} // namespace

MissionManager* MissionManager::Instance() {
    return instance.Get();
}

void MissionManager::Awake() {
    instance = engine::Ref<MissionManager>(this);
    LoadMissions();
}

void MissionManager::OnDestroy() {
    if (instance.Raw() == this)
        instance.Reset();
}

void MissionManager::LoadMissions() {
    missionDict.clear();
    for (const auto& mission : engine::Resources::LoadAll<Mission>("Missions"))
        if (!missionDict.emplace(mission->missionId, mission).second)
            engine::Log::Warning("Missions: id {} is used twice; the first one is kept", mission->missionId);
}

std::shared_ptr<const Mission> MissionManager::GetCurrentMission() const {
    const DataManager* manager = DataManager::Instance();
    if (!manager || !manager->Data().CurrentMission)
        return nullptr;
    const int32_t id = manager->Data().CurrentMission->MissionID;
    const auto found = missionDict.find(id);
    if (found != missionDict.end())
        return found->second;
    engine::Log::Warning("Mission with ID {} not found.", id);
    return nullptr;
}

void MissionManager::UpdateMission(Mission::Goal goalType, int32_t amount, int32_t itemId) {
    const std::shared_ptr<const Mission> mission = GetCurrentMission();
    if (!mission || goalType != mission->goalType)
        return;
    // Both dereferences rely on GetCurrentMission having returned a mission, which proves that the
    // data manager and the saved state exist. The reference writes straight into the save.
    MissionData& data = *DataManager::Instance()->Data().CurrentMission;
    if (data.IsComplete)
        return;
    const bool isMatch = !HasTarget(goalType) || itemId == mission->targetId;
    if (goalType == Mission::Goal::ChangePrice) {
        if (isMatch) {
            const int32_t reported = PriceProgress(amount);
            // A price must equal the goal, not merely reach it: for a goal of 250 cents, 250 gives
            // 25000 on both sides and completes, while 300 stores 30000 and stays open.
            data.IsComplete = reported == PriceProgress(mission->goalAmount);
            data.Progress = reported;
        }
    } else {
        if (isMatch) {
            if (goalType == Mission::Goal::Arrange) {
                // For Arrange the amount is a running total, so it replaces the progress. With a
                // baseline of 12, a report of 20 gives 8 and one of 10 gives 0; a product without
                // a baseline counts from zero.
                const auto baseline = _arrangeBaselineByProduct.find(itemId);
                const int64_t above =
                    static_cast<int64_t>(amount) - (baseline == _arrangeBaselineByProduct.end() ? 0 : baseline->second);
                data.Progress = static_cast<int32_t>(std::max<int64_t>(0, above));
            } else {
                // Here the amount is an increment, summed in 64 bits so that a huge total stops at
                // the 32-bit maximum instead of wrapping.
                data.Progress = static_cast<int32_t>(std::min<int64_t>(static_cast<int64_t>(data.Progress) + amount,
                                                                       std::numeric_limits<int32_t>::max()));
            }
        }
        // Overshoot is cut to the goal: progress 8 plus 5 against a goal of 10 is stored as 10.
        if (data.Progress >= mission->goalAmount) {
            data.Progress = mission->goalAmount;
            data.IsComplete = true;
        }
    }
    // Also reached when the item was not the target, so listeners may receive unchanged progress.
    OnMissionUpdated.Raise(mission, data);
}

void MissionManager::AdvanceMission() {
    const std::shared_ptr<const Mission> mission = GetCurrentMission();
    DataManager* manager = DataManager::Instance();
    // Only a completed mission pays: a second collection of the same one (the key and the automatic one in
    // the same moment) would otherwise skip the next mission and pay twice.
    if (!mission || !manager->Data().CurrentMission->IsComplete)
        return;
    manager->SetPlayerMoney(manager->PlayerMoney() + engine::Decimal(mission->reward));
    Hud::Log(fmt::format("Reward Collected! $ {}", mission->reward), Message::LogType::Success, 2.0f);
    if (AudioManager* audio = AudioManager::Instance())
        audio->PlaySFX(AudioID::Kaching);

    // The search is for the next greater key, so ids may have gaps: with 1, 2 and 5, mission 2
    // leads to 5.
    const auto next = missionDict.upper_bound(mission->missionId);
    std::shared_ptr<const Mission> nextMission;
    if (next != missionDict.end()) {
        nextMission = next->second;
        manager->Data().CurrentMission = MissionData(nextMission->missionId);
        // Models already on the shelves are recorded now so that they do not count towards the new
        // mission.
        if (nextMission->goalType == Mission::Goal::Arrange)
            _arrangeBaselineByProduct[nextMission->targetId] = GetArrangedTotal(nextMission->targetId);
    } else {
        // With no current mission saved, later progress reports and collections return early.
        manager->Data().CurrentMission.reset();
    }
    OnMissionUpdated.Raise(nextMission, manager->Data().CurrentMission);
}

int32_t MissionManager::GetArrangedTotal(int32_t productId) const {
    int32_t total = 0;
    for (const ::Shelf* shelf : engine::FindObjectsOfType<::Shelf>())
        if (shelf->Product() && shelf->Product()->ProductID() == productId)
            total += shelf->ArrangedCount();
    return total;
}

} // namespace Quillmarsh::Aislewise
