#pragma once

class LabelCustomizer;
class UIManager;

namespace engine {
class Transform;
}

namespace Quillmarsh::Aislewise {

/// The shelf labelling panel: a card listing the warehouse's stock of the shelf's section in a scroll list of
/// product rows, a notice for when there is none, and a button that takes the label off. It starts hidden and
/// closes through the display's Return control.
class LabelPanel {
public:
    static constexpr const char* RootName = "LabelCustomizer";
    /// The row template: icon, name, "x<count>" and the button that labels the shelf.
    static constexpr const char* RowTemplate = "StorageProductUI";

    static void RegisterTemplates();
    /// Builds the panel under `panels` and hands it to the display.
    static LabelCustomizer& Build(engine::Transform& panels, UIManager& display);
};

} // namespace Quillmarsh::Aislewise
