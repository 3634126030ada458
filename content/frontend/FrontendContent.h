#pragma once

namespace engine {
class Transform;
}

class UIManager;

namespace Quillmarsh::Aislewise {

class StoreManager;

/// The front end's pieces of the store scene: the cars passing in the street, and the listener their engines are
/// heard by.
class FrontendContent {
public:
    /// Registers the templates; called once before any scene loads.
    static void RegisterTemplates();
    /// Adds the traffic to the store scene being built, and a listener on its camera when it has none.
    static void BuildStoreScene(StoreManager& store);
    /// Adds the front end's panels to the store's heads-up display (it has none of its own there today).
    static void BuildHud(engine::Transform& panels, UIManager& display);
};

} // namespace Quillmarsh::Aislewise
