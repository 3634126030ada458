#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/UiEvent.h"

#include <string>
#include <vector>

class Shelf;
class StorageProductUI;

namespace engine {
class GameObject;
}
namespace engine::ui {
class Button;
class RectTransform;
} // namespace engine::ui

/// The heads-up panel on which the player labels a shelf: it lists the products of the shelf's section held
/// on the warehouse's racks, with their item counts; a row labels the shelf with its product, the remove button
/// takes the label off, and the Return control closes the panel. It leaves the player's state alone.
class LabelCustomizer : public engine::Component {
public:
    // Scene data.
    engine::Ref<engine::ui::RectTransform> mainPanel;
    engine::Ref<engine::ui::Button> removeButton;
    /// Holds the rows; its layout places them.
    engine::Ref<engine::ui::RectTransform> contentRect;
    /// Shown when nothing of the section is in stock.
    engine::Ref<engine::GameObject> emptyNotif;
    /// Name of the row template, a StorageProductUI.
    std::string productUITemplate;

    /// Raised when the panel closes; whoever opens it binds its own handler here (the panel removes none).
    engine::ui::UiEvent<> OnClose;

    /// Shows the panel for `shelf`, with rows built afresh from the warehouse's current stock.
    void Open(Shelf& shelf);
    /// What the Return control does: hides that control, raises OnClose and hides the panel.
    void Close();

    /// The rows of the last opening, in the warehouse's order.
    std::vector<StorageProductUI*> ProductUIs() const;
    /// The shelf being labelled; null before the first opening or once it is gone.
    Shelf* CurrentShelf() const { return shelf.Get(); }

protected:
    void Awake() override;

private:
    void ClearRows();
    void HandleRowClicked(const StorageProductUI& clicked);

    std::vector<engine::Ref<StorageProductUI>> productUIs;
    engine::Ref<Shelf> shelf;
};
