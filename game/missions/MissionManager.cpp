#include "game/missions/MissionManager.h"

namespace Quillmarsh::Aislewise {

MissionManager* MissionManager::Instance() {
    return instance.Get();
}

void MissionManager::Awake() {
    instance = engine::Ref<MissionManager>(this);
}

void MissionManager::OnDestroy() {
    if (instance.Raw() == this)
        instance.Reset();
}

std::shared_ptr<const Mission> MissionManager::GetCurrentMission() const {
    return nullptr;
}

void MissionManager::UpdateMission(Mission::Goal, int32_t, int32_t) {}

void MissionManager::AdvanceMission() {}

int32_t MissionManager::GetArrangedTotal(int32_t) const {
    return 0;
}

} // namespace Quillmarsh::Aislewise
