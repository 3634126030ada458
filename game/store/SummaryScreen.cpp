/*
 * Presents the day's figures and reports the player's choice when Continue is pressed. The panel
 * hides itself on Awake and stays hidden until Show fills in the text and installs the callback.
 * Pressing Continue hands the skip toggle's state to that callback, then brings back the crosshair
 * and hides the panel.
 */
#include "game/store/SummaryScreen.h"

#include "engine/base/NumberFormat.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/core/DataManager.h"
#include "game/frontend/AudioManager.h"
#include "game/player/UIManager.h"

#include <fmt/format.h>

namespace Quillmarsh::Aislewise {

namespace {
void PlayClick() {
    if (AudioManager* audio = AudioManager::Instance())
        audio->PlaySFX(AudioID::Click);
}
void ShowCrosshair(bool shown) {
    if (UIManager* display = UIManager::Instance())
        display->ToggleCrosshair(shown);
}
} // namespace

std::string SummaryScreen::FormatValues(const SummaryData& data, engine::Decimal moneyNow) {
    using engine::NumberFormat;
    // Five lines: customers, earlier balance, revenues, spending and current money. The plus and
    // minus signs are part of the format, so spending is expected as a positive amount: 40 is
    // shown after "-$". The last figure is the balance passed in, not a sum of the others.
    return fmt::format("{0}\n${1}\n<color=#249061>+${2}\n<color=#A3333E>-${3}\n<color=white>${4}", data.TotalCustomers,
                       NumberFormat::N2(data.PreviousBalance), NumberFormat::N2(data.TotalRevenues),
                       NumberFormat::N2(data.TotalSpending), NumberFormat::N2(moneyNow));
}

void SummaryScreen::Awake() {
    // Both sit on their anchors whatever their authored places.
    if (engine::ui::RectTransform* background = mainBackground.Get())
        background->anchoredPosition = {0.0f, 0.0f};
    if (engine::ui::RectTransform* panel = mainPanel.Get())
        panel->anchoredPosition = {0.0f, 0.0f};
    if (engine::ui::Toggle* toggle = skipToggle.Get())
        toggle->onValueChanged.AddListener(*this, [](bool) { PlayClick(); });
    GetGameObject().SetActive(false);
}

void SummaryScreen::Show(const SummaryData& data, std::function<void(bool)> onContinue) {
    GetGameObject().SetActive(true);
    const DataManager* manager = DataManager::Instance();
    // The data is read only during this call, so a caller may pass a temporary, as EndDay does.
    if (engine::ui::Text* values = valuesText.Get())
        values->text = FormatValues(data, manager ? manager->PlayerMoney() : engine::Decimal(0));
    ShowCrosshair(false);
    engine::ui::Button* button = continueButton.Get();
    if (!button)
        return;
    // Show runs again at each day's end; without this, one press would also run the callbacks of
    // earlier days.
    button->onClick.RemoveAllListeners();
    button->onClick.AddListener(*this, [this, onContinue = std::move(onContinue)] {
        const engine::ui::Toggle* toggle = skipToggle.Get();
        // The toggle is read at the press, so a change made while the panel is up counts. With no
        // toggle the answer is false, which leads the store manager to its skip dialog.
        if (onContinue)
            onContinue(toggle && toggle->IsOn());
        PlayClick();
        ShowCrosshair(true);
        GetGameObject().SetActive(false);
    });
}

bool SummaryScreen::IsShown() const {
    return GetGameObject().IsActiveInHierarchy();
}

} // namespace Quillmarsh::Aislewise
