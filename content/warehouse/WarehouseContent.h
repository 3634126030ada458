#pragma once

namespace engine {
class Transform;
}

class UIManager;

namespace Quillmarsh::Aislewise {

class StoreManager;

/// The warehouse and the missions: storage racks in the back room, the warehouse index, the mission chain,
/// and the label panel and mission tracker of the heads-up display.
class WarehouseContent {
public:
    /// Registers the templates; called once before any scene loads.
    static void RegisterTemplates();
    /// Adds the pieces to the store scene being built.
    static void BuildStoreScene(StoreManager& store);
    /// Adds the panels to the store's heads-up display, under `panels`, and hands them to `display`.
    static void BuildHud(engine::Transform& panels, UIManager& display);
};

} // namespace Quillmarsh::Aislewise
