#include "game/save/LoadedSaveChecks.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/core/GameConfig.h"
#include "game/store/StoreManager.h"
#include "game/store/VirtualKeyboard.h"

#include <fmt/format.h>

#include <algorithm>
#include <climits>
#include <optional>
#include <string>

namespace Quillmarsh::Aislewise {

namespace {

/// The rooms the scene can sell; none known without a store manager (a fixture of the store's objects alone).
std::optional<int32_t> ExpansionCount() {
    const StoreManager* store = StoreManager::Instance();
    if (!store)
        store = engine::FindObjectOfType<StoreManager>(true);
    if (!store)
        return std::nullopt;
    return static_cast<int32_t>(std::min<size_t>(store->Expansions().size(), INT32_MAX));
}

/// The longest prefix of whole characters within `limit` UTF-16 units, counted as the keyboard counts them.
std::string CutToUnits(const std::string& text, size_t limit) {
    // No character takes more than three bytes per unit, so the cut only ever looks at a short prefix.
    std::string cut = text.substr(0, limit * 3);
    while (VirtualKeyboard::Utf16Length(cut) > limit)
        cut = VirtualKeyboard::WithoutLastCharacter(cut);
    return cut;
}

/// The highest level a save may hold: the first whose requirement no experience total reaches (the largest int),
/// and never above the saved-level cap for a curve that stays within reach.
int32_t HighestReachableLevel(const LoadedSaveChecks::ExperienceCurve& experienceToPass) {
    int32_t level = 1;
    while (level < LoadedSaveChecks::MaxSavedLevel && experienceToPass(level) < INT32_MAX)
        ++level;
    return level;
}

} // namespace

std::string LoadedSaveChecks::OversizeReason(const GameData& data) {
    size_t boxes = data.SavedBoxes.size();
    for (const FurnitureData& piece : data.SavedFurnitures)
        if (piece.SavedRacks)
            for (const RackData& rack : *piece.SavedRacks)
                boxes += rack.Quantities.size();
    if (data.SavedFurnitures.size() > MaxSavedFurnitures)
        return fmt::format("it holds {} furniture pieces, more than the {} a store can take",
                           data.SavedFurnitures.size(), MaxSavedFurnitures);
    if (boxes > MaxSavedBoxes)
        return fmt::format("it holds {} boxes, more than the {} a store can take", boxes, MaxSavedBoxes);
    return {};
}

void LoadedSaveChecks::ClampProgress(GameData& data, const ExperienceCurve& experienceToPass) {
    const engine::Decimal zero(0);
    if (data.PendingOrdersValue < zero) {
        engine::Log::Warning("Saved value of pending orders {} is out of range; 0 is used",
                             data.PendingOrdersValue.ToString());
        data.PendingOrdersValue = zero;
    }
    if (data.UnpaidProductsValue < zero) {
        engine::Log::Warning("Saved value of unpaid products {} is out of range; 0 is used",
                             data.UnpaidProductsValue.ToString());
        data.UnpaidProductsValue = zero;
    }

    const int32_t level = data.CurrentLevel;
    // The curve never falls, so a level is reachable exactly when the one below it can still be passed.
    if (level < 1) {
        data.CurrentLevel = 1;
    } else if (level > 1 && (level > MaxSavedLevel || experienceToPass(level - 1) == INT32_MAX)) {
        data.CurrentLevel = HighestReachableLevel(experienceToPass);
    }
    if (data.CurrentLevel != level)
        engine::Log::Warning("Saved level {} is out of range; {} is used", level, data.CurrentLevel);

    const int32_t experience = data.CurrentExperience;
    const int32_t requirement = experienceToPass(data.CurrentLevel);
    data.CurrentExperience = std::clamp(experience, 0, std::max(0, requirement - 1));
    if (data.CurrentExperience != experience)
        engine::Log::Warning("Saved experience {} is out of range for level {}; {} is used", experience,
                             data.CurrentLevel, data.CurrentExperience);

    const int32_t expansions = data.ExpansionLevel;
    data.ExpansionLevel = std::clamp(expansions, 0, ExpansionCount().value_or(std::max(0, expansions)));
    if (data.ExpansionLevel != expansions)
        engine::Log::Warning("Saved expansion level {} is out of range; {} is used", expansions, data.ExpansionLevel);

    const int32_t day = data.TotalDays;
    data.TotalDays = std::clamp(day, 1, MaxSavedDay);
    if (data.TotalDays != day)
        engine::Log::Warning("Saved day {} is out of range; day {} is used", day, data.TotalDays);

    const GameConfig* config = GameConfig::Instance();
    const int32_t maxCharacters = config ? config->StoreNameMaxCharacters() : GameConfig().StoreNameMaxCharacters();
    const auto limit = static_cast<size_t>(std::max(0, maxCharacters));
    if (VirtualKeyboard::Utf16Length(data.StoreName) > limit) {
        const size_t bytes = data.StoreName.size();
        data.StoreName = CutToUnits(data.StoreName, limit);
        engine::Log::Warning("Saved store name of {} bytes is out of range; cut to '{}'", bytes, data.StoreName);
    }
}

} // namespace Quillmarsh::Aislewise
