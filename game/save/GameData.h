#pragma once
#include "engine/base/Decimal.h"
#include "game/save/BoxData.h"
#include "game/save/CustomPrice.h"
#include "game/save/FurnitureData.h"
#include "game/save/MissionData.h"
#include "game/save/SavedField.h"
#include "game/save/SummaryData.h"

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace Quillmarsh::Aislewise {

/// The whole progress of one store: the root of the save file. Members are in the file's order. The lists,
/// the set and the summary are always present here; only the mission can be absent (the chain is finished).
struct GameData {
    std::string StoreName;
    engine::Decimal PlayerMoney;
    int32_t CurrentLevel = 0;
    /// Experience gained within the current level.
    int32_t CurrentExperience = 0;
    /// Every furniture piece, rebuilt at each save.
    std::vector<FurnitureData> SavedFurnitures;
    /// Every box not stored on a rack, rebuilt at each save.
    std::vector<BoxData> SavedBoxes;
    /// At most one entry per product id.
    std::vector<CustomPrice> CustomPrices;
    /// Value of ordered goods not yet delivered when the game was saved.
    engine::Decimal PendingOrdersValue;
    /// Selling value of the products customers held when the game was saved.
    engine::Decimal UnpaidProductsValue;
    /// Product ids the player may order.
    std::set<int32_t> LicensedProducts;
    /// Room expansions bought.
    int32_t ExpansionLevel = 0;
    /// Day counter.
    int32_t TotalDays = 0;
    /// Clock time in whole minutes since midnight.
    int32_t TotalMinutes = 0;
    SummaryData CurrentSummary;
    std::optional<MissionData> CurrentMission;

    static constexpr SavedClass Saved{"Quillmarsh.Aislewise.GameData"};
    static constexpr auto SavedFields() {
        return std::tuple{Property("StoreName", &GameData::StoreName),
                          Property("PlayerMoney", &GameData::PlayerMoney),
                          Property("CurrentLevel", &GameData::CurrentLevel),
                          Property("CurrentExperience", &GameData::CurrentExperience),
                          Property("SavedFurnitures", &GameData::SavedFurnitures),
                          Property("SavedBoxes", &GameData::SavedBoxes),
                          Property("CustomPrices", &GameData::CustomPrices),
                          Property("PendingOrdersValue", &GameData::PendingOrdersValue),
                          Property("UnpaidProductsValue", &GameData::UnpaidProductsValue),
                          Property("LicensedProducts", &GameData::LicensedProducts),
                          Property("ExpansionLevel", &GameData::ExpansionLevel),
                          Property("TotalDays", &GameData::TotalDays),
                          Property("TotalMinutes", &GameData::TotalMinutes),
                          Property("CurrentSummary", &GameData::CurrentSummary),
                          Property("CurrentMission", &GameData::CurrentMission)};
    }

    /// Sets up a new game from the configuration's default store name, starting money and opening time. The
    /// members it does not name (experience, the two values in transit, expansions) are left as they are;
    /// filling the licensed products is the caller's.
    void Initialize(const std::string& defaultStoreName, int32_t startingMoney, int32_t openHour, int32_t openMinute);
};

} // namespace Quillmarsh::Aislewise
