#pragma once

namespace engine {
class Transform;
}

class UIManager;

namespace Quillmarsh::Aislewise {

class StoreManager;

/// The customers and the checkout: customer templates, the checkout counter with its cashier and money, and
/// the register, terminal and chat-bubble pieces of the heads-up display.
class CustomersContent {
public:
    /// Registers the templates; called once before any scene loads.
    static void RegisterTemplates();
    /// Adds the pieces to the store scene being built.
    static void BuildStoreScene(StoreManager& store);
    /// Adds the panels to the store's heads-up display, under `panels`, and hands them to `display`.
    static void BuildHud(engine::Transform& panels, UIManager& display);
};

} // namespace Quillmarsh::Aislewise
