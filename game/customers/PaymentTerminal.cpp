/*
 * Builds an amount from key presses and raises it to listeners once it parses as a positive
 * decimal. Open clears the entry and starts the slide; the end of that slide sets allowInput,
 * which Append checks and Close resets. Confirming leaves both the entry and the panel as they
 * are.
 */
#include "game/customers/PaymentTerminal.h"

#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/customers/PanelSlide.h"
#include "game/frontend/AudioManager.h"
#include "game/player/Hud.h"

#include <charconv>
#include <cstdint>

namespace Quillmarsh::Aislewise {

namespace {

// The number must use up the whole text: "7" passes, "7a" stops before the end and fails, and a
// value too large for 32 bits gives an error.
bool IsWholeNumber(const std::string& text) {
    int32_t value = 0;
    const char* end = text.data() + text.size();
    const auto [at, error] = std::from_chars(text.data(), end, value);
    return !text.empty() && error == std::errc{} && at == end;
}

void Beep() {
    if (AudioManager* audio = AudioManager::Instance())
        audio->PlaySFX(AudioID::Beep, false);
}

} // namespace

void PaymentTerminal::Awake() {
    rect = engine::Ref<engine::ui::RectTransform>(GetComponent<engine::ui::RectTransform>());
    // Read before any slide has moved the panel, since Close returns it to this height.
    if (const engine::ui::RectTransform* r = rect.Get())
        originalPosY = r->anchoredPosition.y;
    const engine::Ref<PaymentTerminal> self(this);
    if (engine::ui::Button* confirm = confirmButton.Get())
        confirm->onClick.AddListener(*this, [self] {
            if (PaymentTerminal* t = self.Get())
                t->ConfirmAmount();
        });
}

void PaymentTerminal::Append(const std::string& input) {
    if (!allowInput)
        return;
    // Tested before the length limit, so a full entry can still be shortened. With 11 characters
    // one more digit fits (11 + 1 is not above 12); the next is refused.
    if (input == "back") {
        if (!enteredAmount.empty())
            enteredAmount.pop_back();
    } else if (enteredAmount.size() + input.size() > MaxEntryLength) {
        // Refused: an entry past any till amount only risks an overflow.
    } else if (input == ".") {
        if (enteredAmount.find('.') == std::string::npos)
            enteredAmount += input;
    } else if (IsWholeNumber(input)) {
        enteredAmount += input;
    }
    if (engine::ui::Text* display = displayText.Get())
        display->text = "$ " + enteredAmount;
    Beep();
}

void PaymentTerminal::ConfirmAmount() {
    engine::Decimal amount;
    // The comparison runs only after a successful parse; "0" parses but is turned down here.
    if (enteredAmount.size() <= MaxEntryLength && engine::Decimal::TryParse(enteredAmount, amount) &&
        amount > engine::Decimal(0))
        OnConfirm.Raise(amount);
    else
        Hud::Log("Invalid amount. Please enter a valid amount.", Message::LogType::Error, 2.0f);
    Beep();
}

void PaymentTerminal::Open() {
    enteredAmount.clear();
    // Without the blank that follows once a key is pressed.
    if (engine::ui::Text* display = displayText.Get())
        display->text.assign(1, '$');
    const engine::Ref<PaymentTerminal> self(this);
    if (engine::ui::RectTransform* r = rect.Get())
        PanelSlide::In(*r, [self] {
            if (PaymentTerminal* t = self.Get())
                t->allowInput = true;
        });
}

void PaymentTerminal::Close() {
    // Cleared at once, not when the slide ends. Out also stops an opening slide, whose callback
    // would set the flag again.
    allowInput = false;
    if (engine::ui::RectTransform* r = rect.Get())
        PanelSlide::Out(*r, originalPosY);
}

} // namespace Quillmarsh::Aislewise
