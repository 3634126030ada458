#pragma once
#include <cstdint>

namespace Quillmarsh::Aislewise {

/// The mission in progress.
struct MissionData {
    int32_t MissionID = 0;
    int32_t Progress = 0;
    bool IsComplete = false;

    MissionData() = default;
    explicit MissionData(int32_t missionId) : MissionID(missionId) {}
};

} // namespace Quillmarsh::Aislewise
