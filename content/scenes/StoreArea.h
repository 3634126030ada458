#pragma once

namespace engine {
class Transform;
}

class UIManager;

namespace Quillmarsh::Aislewise {

class StoreManager;

/// One area of the store scene built after the site: its templates, its pieces of the scene and its panels of the
/// heads-up display.
struct StoreArea {
    /// Registers the templates; called once before any scene loads.
    void (*RegisterTemplates)();
    /// Adds the pieces to the store scene being built.
    void (*BuildStoreScene)(StoreManager& store);
    /// Adds the panels to the store's heads-up display, under `panels`, and hands them to `display`.
    void (*BuildHud)(engine::Transform& panels, UIManager& display);
};

/// The customers and the checkout: customer templates, the checkout counter with its cashier and money, and
/// the register, terminal and chat-bubble pieces of the heads-up display.
extern const StoreArea CustomersContent;
/// The order computer: its desk and screen in the back room, and the order program panel of the heads-up
/// display with its row templates.
extern const StoreArea OrderingContent;
/// The warehouse and the missions: storage racks in the back room, the warehouse index, the mission chain,
/// and the label panel and mission tracker of the heads-up display.
extern const StoreArea WarehouseContent;
/// The front end's pieces of the store scene: the cars passing in the street, and the listener their engines are
/// heard by.
extern const StoreArea FrontendContent;

/// The areas in the order the store scene builds them, after the site.
inline constexpr const StoreArea* kStoreAreas[] = {&CustomersContent, &OrderingContent, &WarehouseContent,
                                                   &FrontendContent};

} // namespace Quillmarsh::Aislewise
