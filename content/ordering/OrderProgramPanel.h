#pragma once

namespace engine {
class Transform;
}

class UIManager;

namespace Quillmarsh::Aislewise {

class PCMonitor;

/// The order program's full panel on the heads-up display: a header with the tabs (products, furniture,
/// licences, expansions, staff) and a Return button, one scrolling screen per tab, and the cart beside them with
/// its rows, subtotal, total and the clear and checkout buttons.
class OrderProgramPanel {
public:
    static constexpr const char* RootName = "OrderProgram";
    static constexpr const char* ReturnButtonName = "OrderProgramReturn";
    static constexpr const char* CheckoutButtonName = "OrderProgramCheckout";
    static constexpr const char* ClearCartButtonName = "OrderProgramClearCart";
    static constexpr float HeaderHeight = 100.0f;

    /// Builds the panel under `panels` and gives it to `hud` as its order program screen.
    static PCMonitor& Build(engine::Transform& panels, UIManager& hud);
    /// The name of tab `index`'s button, for scripts and tests.
    static const char* TabButtonName(int index);
    /// What the Return button does: clicks the display's Return control, which carries the program's close action.
    static void ClickReturnControl();
};

} // namespace Quillmarsh::Aislewise
