/*
 * Writes the day number and clock time into the text component on its own object. Start subscribes
 * to the clock's minute event, and each event rebuilds the whole text from the clock and the saved
 * data.
 */
#include "game/store/DayTimeDisplay.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/core/DataManager.h"
#include "game/store/TimeManager.h"

#include <fmt/format.h>

namespace Quillmarsh::Aislewise {

std::string DayTimeDisplay::Format(int32_t day, const std::string& time) {
    return fmt::format("<mspace=0.7em>Day {0}, {1}", day, time);
}

void DayTimeDisplay::Start() {
    displayText = engine::Ref<engine::ui::Text>(GetComponent<engine::ui::Text>());
    if (TimeManager* clock = TimeManager::Instance())
        minuteToken = clock->OnMinutePassed.Subscribe(*this, [this] { UpdateDisplay(); });
    // Fills the label at once; otherwise it would keep its authored text until the next minute
    // event.
    UpdateDisplay();
}

void DayTimeDisplay::OnDisable() {
    // Once disabled it stays off the clock, even if enabled again.
    if (TimeManager* clock = TimeManager::Instance())
        clock->OnMinutePassed.Unsubscribe(minuteToken);
}

void DayTimeDisplay::UpdateDisplay() {
    engine::ui::Text* label = displayText.Get();
    const TimeManager* clock = TimeManager::Instance();
    const DataManager* data = DataManager::Instance();
    // With any of the three missing, the old text stays.
    if (!label || !clock || !data)
        return;
    label->text = Format(data->Data().TotalDays, clock->GetFormattedTime());
}

} // namespace Quillmarsh::Aislewise
