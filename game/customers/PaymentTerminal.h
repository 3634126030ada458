#pragma once
#include "engine/base/Decimal.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

#include <string>

namespace engine::ui {
class Button;
class RectTransform;
class Text;
} // namespace engine::ui

namespace Quillmarsh::Aislewise {

/// The heads-up display's card terminal: a keypad, a display and Confirm. It slides in and out, keeps the keys
/// typed since it opened and raises the amount they make.
class PaymentTerminal : public engine::Component {
public:
    /// The longest entry the terminal keeps; further keys are refused like a second point.
    static constexpr size_t MaxEntryLength = 12;

    // Scene data.
    engine::Ref<engine::ui::Text> displayText;
    engine::Ref<engine::ui::Button> confirmButton;

    /// A confirmed positive amount.
    engine::Event<engine::Decimal> OnConfirm;

    /// What a keypad key calls with its text: "0" to "9", "." or "back"; ignored (silently) unless fully open.
    void Append(const std::string& input);
    /// Clears the entry and slides in; keys count once the slide has ended.
    void Open();
    /// Refuses keys at once and slides back out, stopping an opening slide still running.
    void Close();
    bool AllowsInput() const { return allowInput; }
    const std::string& EnteredAmount() const { return enteredAmount; }

protected:
    void Awake() override;

private:
    void ConfirmAmount();

    engine::Ref<engine::ui::RectTransform> rect;
    float originalPosY = 0.0f;
    bool allowInput = false;
    std::string enteredAmount;
};

} // namespace Quillmarsh::Aislewise
