#pragma once
// The site comes first of the store scene's areas and shares their declarations.
#include "content/scenes/StoreArea.h"

namespace Quillmarsh::Aislewise {

/// The store's site: the sales floor with its starting furniture, the back room, the store front with its doors,
/// sign and name board, the expansions, the pavement and the street, the lighting and the day clock, and the
/// store manager that runs it all; and the day displays, summary, skip dialog and keyboard of the heads-up
/// display.
class StoreSite {
public:
    /// Registers the templates; called once before any scene loads.
    static void RegisterTemplates();
    /// Builds the site into the store scene being built and returns its store manager.
    static StoreManager& BuildStoreScene();
    /// Adds the panels to the store's heads-up display, under `panels`, and hands them to `display`.
    static void BuildHud(engine::Transform& panels, UIManager& display);
};

} // namespace Quillmarsh::Aislewise
