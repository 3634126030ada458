// Money, experience, selling prices, catalogue lookups and the debug inputs of DataManager; loading and saving
// are in DataManager.cpp.
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "game/core/DataManager.h"
#include "game/core/GameConfig.h"
#include "game/frontend/AudioManager.h"
#include "game/furniture/Furniture.h"

#include <climits>
#include <cmath>
#include <cstdint>

namespace Quillmarsh::Aislewise {

void DataManager::SetPlayerMoney(engine::Decimal value) {
    // The old amount is kept for the booking after the event. Listeners already read the new money
    // but not yet the new summary. Going from 100 to 70 adds 30 to the spending; an equal amount
    // books nothing.
    const engine::Decimal old = data.PlayerMoney;
    data.PlayerMoney = value;
    OnMoneyChanged.Raise(value);
    if (value > old)
        data.CurrentSummary.TotalRevenues += value - old;
    else if (value < old)
        data.CurrentSummary.TotalSpending += old - value;
}

int32_t DataManager::CalculateExperienceForNextLevel() const {
    return ExperienceToPass(data.CurrentLevel);
}

// With a base of 100 and a growth of 1.5, level 1 needs 100, level 2 needs 150 and level 3 needs
// 225.
int32_t DataManager::ExperienceToPass(int32_t currentLevel) const {
    const GameConfig fallback;
    const GameConfig* config = GameConfig::Instance();
    if (!config)
        config = &fallback;
    const float base = static_cast<float>(config->BaseExperience());
    const float growth = config->GrowthFactor();
    // Subtracts in 64 bits, because the lowest 32-bit level minus 1 would overflow.
    const float level = static_cast<float>(static_cast<int64_t>(currentLevel) - 1);
    const float requirement = std::pow(growth, level) * base;
    // The limit tested next is the largest float below 2^31. Converting a larger float to int32_t
    // is undefined, and the negated comparison sends NaN the same way as values that are too
    // large.
    const float rounded = std::ceil(requirement);
    // Far levels of a steep curve leave the integer range; they are simply out of reach.
    if (!(rounded < 2147483520.0f))
        return rounded > 0.0f || std::isnan(rounded) ? INT32_MAX : INT32_MIN;
    return static_cast<int32_t>(rounded);
}

// Experience beyond a requirement carries over. With a base of 100 and a growth of 1.5, adding 250
// at level 1 with none stored takes 100 for level 2, then 150 for level 3, and leaves 0 of 225.
void DataManager::AddExperience(int32_t amount) {
    data.CurrentExperience += amount;
    int32_t requirement = CalculateExperienceForNextLevel();
    while (data.CurrentExperience >= requirement) {
        if (requirement < 1) {
            // The configuration refuses such curves; this guards a record or curve that slipped past it.
            engine::Log::Error("A level needs {} experience; levelling stopped", requirement);
            break;
        }
        // Level and remaining experience are both updated before the event, so its listeners read
        // a consistent state.
        data.CurrentLevel += 1;
        data.CurrentExperience -= requirement;
        OnLevelUp.Raise(data.CurrentLevel);
        ShowMessage("Level Up!", Message::LogType::Success);
        if (AudioManager* audio = AudioManager::Instance())
            audio->PlaySFX(AudioID::LevelUp, false);
        // The requirement depends on the level just raised, so it must be computed again before
        // the loop tests it.
        requirement = CalculateExperienceForNextLevel();
    }
    // A requirement below 1, which stops the loop early, reports 0 instead of dividing by it.
    const float fraction =
        requirement > 0 ? static_cast<float>(data.CurrentExperience) / static_cast<float>(requirement) : 0.0f;
    OnExperienceGain.Raise(fraction);
}

// Stored prices are whole cents, and the division is done in Decimal so the cents survive: 1999
// gives 19.99.
engine::Decimal DataManager::GetCustomProductPrice(const Product& product) const {
    for (const CustomPrice& price : data.CustomPrices)
        if (price.ProductId == product.ProductID())
            return engine::Decimal(price.PriceInCents) / engine::Decimal(100);
    return product.Price();
}

// Updating the entry in place matters because GetCustomProductPrice stops at the first match; a
// second entry for the product would be ignored. The event is raised even when the price stays the
// same.
void DataManager::AddCustomProductPrice(const CustomPrice& customPrice) {
    bool found = false;
    for (CustomPrice& price : data.CustomPrices)
        if (price.ProductId == customPrice.ProductId) {
            price.PriceInCents = customPrice.PriceInCents;
            found = true;
            break;
        }
    if (!found)
        data.CustomPrices.push_back(customPrice);
    OnPriceChanged.Raise(customPrice.ProductId);
}

// Products left out for lacking a box are not found here either, so callers must expect null even
// for an id that exists in the assets.
std::shared_ptr<const Product> DataManager::GetProductById(int32_t id) const {
    for (const auto& product : productDB)
        if (product->ProductID() == id)
            return product;
    return nullptr;
}

const Furniture* DataManager::GetFurnitureById(int32_t id) const {
    for (const Furniture* furniture : furnitureDB)
        if (furniture->FurnitureID() == id)
            return furniture;
    return nullptr;
}

void DataManager::Update() {
    if (engine::Input::GetButtonDown("Debug Money")) {
        // Uses the ordinary setter, so the added money also counts as today's revenue.
        SetPlayerMoney(PlayerMoney() + engine::Decimal(1000));
        engine::Log::Info("Added $1,000 to Player's money. REMOVE ON BUILD!");
    }
    if (engine::Input::GetButtonDown("Debug Experience")) {
        AddExperience(100);
        engine::Log::Info("Added 100 experience points. REMOVE ON BUILD!");
    }
}

} // namespace Quillmarsh::Aislewise
