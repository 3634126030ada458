/*
 * Fills a panel with one row for each product the warehouse holds for a shelf's section and keeps
 * the rows' clickable state in step with the shelf's label. Open rebuilds everything: it drops the
 * old rows, fetches the stock and wires the buttons; clicks then come back through
 * HandleRowClicked or the remove button. The row of the current label is disabled and the others
 * are enabled. Callbacks hold a Ref to the panel and do nothing once it is gone.
 */
#include "game/stock/LabelCustomizer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/furniture/ShelvingUnit.h"
#include "game/furniture/WarehouseManager.h"
#include "game/player/Hud.h"
#include "game/stock/Shelf.h"
#include "game/stock/StorageProductUI.h"

using namespace Quillmarsh::Aislewise;

namespace {
bool IsSame(const std::shared_ptr<const Product>& a, const std::shared_ptr<const Product>& b) {
    // Null matches nothing, so for an unlabelled shelf every row starts clickable.
    return a && b && (a == b || a->ProductID() == b->ProductID());
}
} // namespace

void LabelCustomizer::Awake() {
    if (engine::ui::RectTransform* panel = mainPanel.Get())
        panel->anchoredPosition = {0.0f, 0.0f};
    GetGameObject().SetActive(false);
}

std::vector<StorageProductUI*> LabelCustomizer::ProductUIs() const {
    std::vector<StorageProductUI*> rows;
    for (const auto& row : productUIs)
        if (StorageProductUI* live = row.Get())
            rows.push_back(live);
    return rows;
}

void LabelCustomizer::ClearRows() {
    for (const auto& row : productUIs)
        if (StorageProductUI* live = row.Get())
            engine::Destroy(&live->GetGameObject());
    productUIs.clear();
}

void LabelCustomizer::Open(Shelf& target) {
    GetGameObject().SetActive(true);
    shelf = engine::Ref<Shelf>(&target);
    engine::Ref<LabelCustomizer> self(this);
    Hud::ToggleAction(ActionType::Return, true, [self] {
        if (LabelCustomizer* panel = self.Get())
            panel->Close();
    });
    // Rows of the previous opening would otherwise stay listed beside the new ones.
    ClearRows();

    // Stays empty if the unit or the warehouse is absent; the panel still opens, with the empty
    // notice and a working Return control.
    WarehouseManager::ProductStock stock;
    const ShelvingUnit* unit = target.ShelvingUnit.Get();
    if (!unit)
        engine::Log::Warning("{} belongs to no shelving unit; its section has no stock to list",
                             target.GetGameObject().Name());
    else if (const WarehouseManager* warehouse = WarehouseManager::Instance())
        stock = warehouse->GetProducts(unit->Section());
    else
        engine::Log::Warning("The store has no warehouse index; the label panel lists nothing");

    if (engine::ui::Button* remove = removeButton.Get()) {
        // The button outlives each opening, so without this a third opening would leave three
        // handlers on one click.
        remove->onClick.RemoveAllListeners();
        remove->onClick.AddListener([self] {
            LabelCustomizer* panel = self.Get();
            if (!panel)
                return;
            // Looks up the shelf at click time, so one destroyed meanwhile is skipped.
            if (Shelf* labelled = panel->shelf.Get())
                labelled->SetLabel(nullptr);
            for (StorageProductUI* row : panel->ProductUIs())
                row->SetInteractable(true);
        });
    }

    if (engine::GameObject* notice = emptyNotif.Get())
        notice->SetActive(stock.empty());
    engine::ui::RectTransform* content = contentRect.Get();
    for (const auto& [product, quantity] : stock) {
        engine::GameObject* created =
            engine::World::Current().Instantiate(productUITemplate, content ? &content->GetTransform() : nullptr);
        StorageProductUI* row = created ? created->GetComponent<StorageProductUI>() : nullptr;
        if (!row) {
            engine::Log::Error("Label panel: the row template '{}' builds no product row", productUITemplate);
            if (created)
                engine::Destroy(created);
            // All rows use the same template, so the next one would fail in the same way.
            break;
        }
        row->Initialize(target, product, quantity, [self](StorageProductUI& clicked) {
            if (LabelCustomizer* panel = self.Get())
                panel->HandleRowClicked(clicked);
        });
        row->SetInteractable(!IsSame(product, target.AssignedProduct()));
        productUIs.emplace_back(row);
    }
}

void LabelCustomizer::HandleRowClicked(const StorageProductUI& clicked) {
    // Changes only which rows can be clicked. With A labelled, a click on B disables B and enables
    // A again.
    for (StorageProductUI* row : ProductUIs())
        row->SetInteractable(row != &clicked);
}

void LabelCustomizer::Close() {
    // A second press in the same frame (the key and the button) must not give the opener two closes.
    if (!GetGameObject().IsActiveSelf())
        return;
    Hud::ToggleAction(ActionType::Return, false);
    // Raised before hiding, so handlers still find the panel active.
    OnClose.Invoke();
    GetGameObject().SetActive(false);
}
