/*
 * Fills one row with a product and its quantity and connects its button to the shelf being
 * labelled. Initialize has to run first, since it looks up the button that SetInteractable
 * switches.
 */
#include "game/stock/StorageProductUI.h"

#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/stock/Shelf.h"

#include <fmt/format.h>

void StorageProductUI::Initialize(Shelf& shelf, std::shared_ptr<const Quillmarsh::Aislewise::Product> newProduct,
                                  int32_t quantity, std::function<void(StorageProductUI&)> onClick) {
    // The click reads this member when it happens. A null product gives a row without icon or
    // name, and clicking it clears the shelf's label.
    product = std::move(newProduct);
    if (engine::ui::Image* icon = iconImage.Get())
        icon->sprite = product && product->Icon() ? product->Icon()->name : std::string();
    if (engine::ui::Text* name = nameText.Get())
        name->text = product ? product->Name() : std::string();
    if (engine::ui::Text* amount = quantityText.Get())
        amount->text = fmt::format("x{}", quantity);

    button = engine::Ref<engine::ui::Button>(GetComponent<engine::ui::Button>());
    engine::ui::Button* own = button.Get();
    if (!own)
        return;
    engine::Ref<StorageProductUI> self(this);
    engine::Ref<Shelf> target(&shelf);
    own->onClick.AddListener(GetGameObject(), [self, target, onClick = std::move(onClick)] {
        StorageProductUI* row = self.Get();
        if (!row)
            return;
        if (Shelf* labelled = target.Get())
            labelled->SetLabel(row->product);
        // The shelf is labelled and the row disabled before the callback runs, so the callback
        // sees the finished state.
        row->SetInteractable(false);
        if (onClick)
            onClick(*row);
    });
}

void StorageProductUI::SetInteractable(bool value) {
    if (engine::ui::Button* own = button.Get())
        own->interactable = value;
}
