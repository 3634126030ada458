#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

#include <string>

namespace engine::ui {
class Text;
}

namespace Quillmarsh::Aislewise {

/// The heads-up display's day and time label, "Day 3, 08:15 AM", refreshed once per game minute.
class DayTimeDisplay : public engine::Component {
public:
    /// The label's text for a day number and a formatted time.
    static std::string Format(int32_t day, const std::string& time);

protected:
    void Start() override;
    void OnDisable() override;

private:
    void UpdateDisplay();

    engine::Ref<engine::ui::Text> displayText;
    engine::EventToken minuteToken;
};

} // namespace Quillmarsh::Aislewise
