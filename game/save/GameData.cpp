#include "game/save/GameData.h"

namespace Quillmarsh::Aislewise {

void GameData::Initialize(const std::string& defaultStoreName, int32_t startingMoney, int32_t openHour,
                          int32_t openMinute) {
    StoreName = defaultStoreName;
    PlayerMoney = engine::Decimal(startingMoney);
    CurrentLevel = 1;
    SavedFurnitures.clear();
    SavedBoxes.clear();
    CustomPrices.clear();
    LicensedProducts.clear();
    TotalDays = 1;
    // No range check: an odd configured opening time is kept as it is.
    TotalMinutes = openHour * 60 + openMinute;
    CurrentSummary = SummaryData(PlayerMoney);
    CurrentMission = MissionData(1);
}

} // namespace Quillmarsh::Aislewise
