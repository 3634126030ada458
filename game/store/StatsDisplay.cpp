/*
 * Shows money, level and level progress by subscribing to the player data's events. Start also
 * pushes the current values through the same update methods, so the display is right before the
 * first event arrives. Without a data manager nothing is subscribed and the widgets keep their
 * authored content.
 */
#include "game/store/StatsDisplay.h"

#include "engine/base/NumberFormat.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/DataManager.h"

#include <fmt/format.h>

namespace Quillmarsh::Aislewise {

std::string StatsDisplay::FormatMoney(engine::Decimal amount) {
    return "$ " + engine::NumberFormat::N2(amount);
}

float StatsDisplay::LevelFraction(int32_t experience, int32_t required) {
    // Guards the division below.
    if (required <= 0)
        return 0.0f;
    // Both sides are converted first, since whole-number division would give 0 for any unfinished
    // level: 30 of 120 gives 0.25.
    return static_cast<float>(experience) / static_cast<float>(required);
}

void StatsDisplay::Start() {
    DataManager* data = DataManager::Instance();
    if (!data)
        return;
    data->OnMoneyChanged.Subscribe(*this, [this](engine::Decimal amount) { UpdateMoneyDisplay(amount); });
    data->OnLevelUp.Subscribe(*this, [this](int32_t level) { UpdateLevelDisplay(level); });
    data->OnExperienceGain.Subscribe(*this, [this](float fraction) { UpdateLevelFill(fraction); });
    UpdateMoneyDisplay(data->PlayerMoney());
    UpdateLevelDisplay(data->Data().CurrentLevel);
    // The event delivers a ready fraction, while the saved data holds raw experience, so only this
    // first fill has to work it out.
    UpdateLevelFill(LevelFraction(data->Data().CurrentExperience, data->CalculateExperienceForNextLevel()));
}

void StatsDisplay::UpdateMoneyDisplay(engine::Decimal amount) {
    if (engine::ui::Text* label = moneyDisplay.Get())
        label->text = FormatMoney(amount);
}

void StatsDisplay::UpdateLevelDisplay(int32_t level) {
    if (engine::ui::Text* label = levelDisplay.Get())
        label->text = fmt::format("{0}", level);
}

void StatsDisplay::UpdateLevelFill(float fraction) {
    if (engine::ui::Image* fill = levelFill.Get())
        fill->fillAmount = fraction;
}

} // namespace Quillmarsh::Aislewise
