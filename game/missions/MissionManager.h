#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/core/Mission.h"
#include "game/save/MissionData.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>

namespace Quillmarsh::Aislewise {

/// The mission chain: every mission by id, the progress of the current one in the saved game, completion when
/// the target is reached, and advancing to the next higher id with the reward paid.
class MissionManager : public engine::Component {
public:
    /// Raised when the current mission's progress is reported or the chain advances; both are null once the
    /// chain is finished.
    engine::Event<std::shared_ptr<const Mission>, std::optional<MissionData>> OnMissionUpdated;

    /// The scene's mission chain; null where there is none.
    static MissionManager* Instance();

    /// The mission the saved game names; null when none is current or the id names no mission (warned).
    std::shared_ptr<const Mission> GetCurrentMission() const;
    /// A progress report; `itemId` is 0 for goals without a target. Reports for another goal, or while the
    /// current mission is complete, change nothing and raise nothing.
    void UpdateMission(Mission::Goal goalType, int32_t amount, int32_t itemId);
    /// Pays the reward of the current mission and makes the next higher id current (none after the last).
    /// Does nothing unless the current mission is complete, so a second collection pays nothing.
    void AdvanceMission();
    /// Models of the product on all active shelves.
    int32_t GetArrangedTotal(int32_t productId) const;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void LoadMissions();

    std::map<int32_t, std::shared_ptr<const Mission>> missionDict;
    /// Product id to its arranged total when an Arrange mission for it became current; only in memory.
    std::map<int32_t, int32_t> _arrangeBaselineByProduct;

    static inline engine::Ref<MissionManager> instance;
};

} // namespace Quillmarsh::Aislewise
