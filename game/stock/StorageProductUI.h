#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/core/Product.h"

#include <cstdint>
#include <functional>
#include <memory>

class Shelf;

namespace engine::ui {
class Button;
class Image;
class Text;
} // namespace engine::ui

/// One row of the shelf labelling panel: a product in warehouse stock with its item count. Clicking it labels
/// the shelf with the product.
class StorageProductUI : public engine::Component {
public:
    // Set in the row template.
    engine::Ref<engine::ui::Image> iconImage;
    engine::Ref<engine::ui::Text> nameText;
    engine::Ref<engine::ui::Text> quantityText;

    /// Fills the row and binds its click: label `shelf` with `product`, disable the row, then `onClick` (if any)
    /// with the row. A row is filled once; the panel builds new rows for each opening.
    void Initialize(Shelf& shelf, std::shared_ptr<const Quillmarsh::Aislewise::Product> product, int32_t quantity,
                    std::function<void(StorageProductUI&)> onClick);
    /// Whether the row's button can be clicked.
    void SetInteractable(bool value);

    const std::shared_ptr<const Quillmarsh::Aislewise::Product>& Product() const { return product; }
    /// The row's own button; null before Initialize.
    engine::ui::Button* Button() const { return button.Get(); }

private:
    engine::Ref<engine::ui::Button> button;
    std::shared_ptr<const Quillmarsh::Aislewise::Product> product;
};
