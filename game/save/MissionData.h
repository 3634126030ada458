/*
 * Holds a mission's three plain values and lists them by name for the serializer.
 */
#pragma once
#include "game/save/SavedField.h"
#include <cstdint>

namespace Quillmarsh::Aislewise {

/// The mission in progress.
struct MissionData {
    int32_t MissionID = 0;
    int32_t Progress = 0;
    bool IsComplete = false;

    MissionData() = default;
    // Sets only the id, so progress starts at 0 and the mission is not complete.
    explicit MissionData(int32_t missionId) : MissionID(missionId) {}

    static constexpr SavedClass Saved{"Quillmarsh.Aislewise.MissionData"};
    static constexpr auto SavedFields() {
        return std::tuple{Property("MissionID", &MissionData::MissionID), Property("Progress", &MissionData::Progress),
                          Property("IsComplete", &MissionData::IsComplete)};
    }
};

} // namespace Quillmarsh::Aislewise
