#pragma once

namespace engine {
class Transform;
}

class UIManager;

namespace Quillmarsh::Aislewise {

class CashRegister;
class PaymentTerminal;

/// The heads-up display's pieces for taking payments and for customers' lines: the cash register and the card
/// terminal, each waiting below the screen's bottom edge until the checkout slides it in, and the chat bubble.
class PaymentPanels {
public:
    static constexpr const char* ChatBubbleTemplate = "ChatBubble";
    /// Registers the chat bubble template.
    static void RegisterTemplates();
    static CashRegister& BuildCashRegister(engine::Transform& panels);
    static PaymentTerminal& BuildPaymentTerminal(engine::Transform& panels);
};

} // namespace Quillmarsh::Aislewise
