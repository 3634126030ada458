#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/save/SummaryData.h"

#include <functional>
#include <string>

namespace engine::ui {
class Button;
class RectTransform;
class Text;
class Toggle;
} // namespace engine::ui

namespace Quillmarsh::Aislewise {

/// The end-of-day panel: the day's five figures, a skip-the-night toggle and Continue.
class SummaryScreen : public engine::Component {
public:
    // Scene data.
    engine::Ref<engine::ui::RectTransform> mainPanel;
    engine::Ref<engine::ui::RectTransform> mainBackground;
    /// The five figures, one per line.
    engine::Ref<engine::ui::Text> valuesText;
    engine::Ref<engine::ui::Toggle> skipToggle;
    engine::Ref<engine::ui::Button> continueButton;

    /// Shows the finished day; Continue hands `onContinue` the skip toggle's state, then hides the panel.
    void Show(const SummaryData& data, std::function<void(bool)> onContinue);
    bool IsShown() const;
    /// The five figures, one per line: customers, previous balance, revenues in green with a plus, spending in
    /// red with a minus, and the money now in white.
    static std::string FormatValues(const SummaryData& data, engine::Decimal moneyNow);

protected:
    void Awake() override;
};

} // namespace Quillmarsh::Aislewise
