/*
 * Builds the order program's listings at the start and keeps them current through two events: a
 * bought licence adds product rows, and a changed cart rebuilds the cart rows and totals. The
 * hire, clear and checkout buttons pass their requests to the store or the computer; the cart
 * itself lives in the computer, and this screen redraws from the cart the event hands it. Start
 * ends by hiding the object, after which Display shows it and stores the close action that
 * CloseProgramScreen takes and runs once.
 */
#include "game/ordering/PCMonitor.h"

#include "engine/base/NumberFormat.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/DataManager.h"
#include "game/core/GameConfig.h"
#include "game/frontend/AudioManager.h"
#include "game/furniture/Furniture.h"
#include "game/ordering/CartItem.h"
#include "game/ordering/ExpansionListing.h"
#include "game/ordering/FurnitureListing.h"
#include "game/ordering/LicenseListing.h"
#include "game/ordering/PC.h"
#include "game/ordering/ProductListing.h"
#include "game/player/UIManager.h"
#include "game/store/Expansion.h"
#include "game/store/StoreManager.h"

#include <fmt/format.h>

namespace Quillmarsh::Aislewise {

namespace {

// Returns null without a message when there is no object. An object lacking the wanted row
// component is destroyed, so no blank row stays under the parent, and callers need only test the
// result before they initialize it.
template <class Row> Row* RowOf(engine::GameObject* created, const std::string& templateName) {
    Row* row = created ? created->GetComponent<Row>() : nullptr;
    if (created && !row) {
        engine::Log::Error("Order program: the row template '{}' has no row of its kind; it is left out", templateName);
        engine::Destroy(created);
    }
    return row;
}

/// A copy of the row template under `parent`; null (reported) when it cannot be made.
engine::GameObject* CreateRow(const std::string& templateName, engine::Transform* parent) {
    if (!parent) {
        engine::Log::Error("Order program: no parent for the rows of '{}'; they are left out", templateName);
        return nullptr;
    }
    return engine::Instantiate(templateName, parent);
}

void SetText(const engine::Ref<engine::ui::Text>& label, const std::string& text) {
    if (engine::ui::Text* target = label.Get())
        target->text = text;
}

void PlayClick() {
    if (AudioManager* audio = AudioManager::Instance())
        audio->PlaySFX(AudioID::Click);
}

} // namespace

void PCMonitor::Start() {
    StoreManager* store = StoreManager::Instance();
    if (store)
        store->OnLicensePurchased.Subscribe(
            *this, [this](const std::shared_ptr<const License>& license) { UpdateProductListing(license); });

    if (const DataManager* data = DataManager::Instance()) {
        // Only products already licensed get a row here; the others arrive through the licence
        // event subscribed above.
        for (const auto& product : data->ProductDB())
            if (product->HasLicense())
                CreateProductListing(product);
        for (const Furniture* furniture : data->FurnitureDB())
            if (auto* row = RowOf<FurnitureListing>(CreateRow(furnitureListingTemplate, furnitureListingParent.Get()),
                                                    furnitureListingTemplate))
                row->Initialize(*furniture);
        for (const auto& license : data->LicenseDB())
            if (auto* row = RowOf<LicenseListing>(CreateRow(licenseListingTemplate, licenseListingParent.Get()),
                                                  licenseListingTemplate))
                row->Initialize(license);
    } else {
        engine::Log::Error("Order program: the scene has no data manager; the catalogue stays empty");
    }
    // Expansions come from the store, not the catalogue, so their rows are built even when the
    // data manager is missing.
    if (store)
        for (const engine::Ref<Expansion>& expansion : store->Expansions())
            if (Expansion* target = expansion.Get())
                if (auto* row = RowOf<ExpansionListing>(
                        CreateRow(expansionListingTemplate, expansionListingParent.Get()), expansionListingTemplate))
                    row->Initialize(*target);

    // Without a configuration the prices come from a default-constructed one. The pointer may
    // refer to this local, so it must not be kept beyond this method.
    const GameConfig fallback;
    const GameConfig* config = GameConfig::Instance();
    if (!config)
        config = &fallback;
    SetText(cashierPriceText, "Price: $" + engine::NumberFormat::N2(engine::Decimal(config->CashierCost())));
    SetText(cleanerPriceText, "Price: $" + engine::NumberFormat::N2(engine::Decimal(config->CleanerCost())));
    BindButtons();
    if (PC* computer = PC::Instance())
        computer->OnCartChanged.Subscribe(*this, [this](const OrderCart& cart) { HandleCartChanged(cart); });
    else
        engine::Log::Error("Order program: the scene has no order computer; the cart stays empty");
    SetText(totalPriceText, "Total: $0.00");

    const float headerHeight = header ? header->sizeDelta.y : 0.0f;
    for (const auto& screen : screens)
        if (engine::ui::RectTransform* rect = screen.Get()) {
            // A header 80 high puts each screen at y = -40; without a header the offset is 0.
            rect->anchoredPosition = {0.0f, -headerHeight * 0.5f};
            rect->GetGameObject().SetActive(false);
        }
    for (size_t i = 0; i < tabs.size(); ++i)
        if (engine::ui::Button* tab = tabs[i].Get()) {
            // The listener takes its own copy of the index, so each tab keeps opening its own
            // screen after the loop has moved on.
            const int index = static_cast<int>(i);
            tab->onClick.AddListener(*this, [this, index] {
                ToggleActiveScreen(index);
                PlayClick();
            });
        }
    // Runs after the loop that hid every screen, so exactly the first one is open and its tab
    // disabled when the program is first shown. The whole object is hidden last, once all rows and
    // listeners are in place.
    ToggleActiveScreen(0);
    GetGameObject().SetActive(false);
}

// Each listener looks its manager up at the click and captures nothing, so a store or computer
// that is absent at that moment turns the click into a no-op.
void PCMonitor::BindButtons() {
    if (engine::ui::Button* button = hireCashierButton.Get())
        button->onClick.AddListener(*this, [] {
            if (StoreManager* store = StoreManager::Instance())
                store->HireCashier();
        });
    if (engine::ui::Button* button = hireCleanerButton.Get())
        button->onClick.AddListener(*this, [] {
            if (StoreManager* store = StoreManager::Instance())
                store->HireCleaner();
        });
    if (engine::ui::Button* button = clearCartButton.Get())
        button->onClick.AddListener(*this, [] {
            if (PC* computer = PC::Instance())
                computer->ClearCart();
        });
    if (engine::ui::Button* button = checkoutButton.Get())
        button->onClick.AddListener(*this, [] {
            if (PC* computer = PC::Instance())
                computer->Checkout();
        });
}

void PCMonitor::Display(std::function<void()> closeAction) {
    // Replaces any action left from an earlier showing, without running it.
    closeProgramAction = std::move(closeAction);
    GetGameObject().SetActive(true);
    engine::Ref<PCMonitor> self(this);
    if (UIManager* display = UIManager::Instance())
        display->ToggleActionUI(ActionType::Return, false, [self] {
            if (PCMonitor* monitor = self.Get())
                monitor->CloseProgramScreen();
        });
}

void PCMonitor::CloseProgramScreen() {
    // Taken first: the action may open the program again, which hands over a new one.
    std::function<void()> action = std::move(closeProgramAction);
    // A moved-from std::function may hold anything, so it is emptied explicitly; closing again
    // then hides the screen without running an old action.
    closeProgramAction = nullptr;
    if (action)
        action();
    GetGameObject().SetActive(false);
    if (UIManager* display = UIManager::Instance())
        display->ToggleActionUI(ActionType::Return, false, nullptr);
}

void PCMonitor::Close() {
    GetGameObject().SetActive(false);
}

bool PCMonitor::IsShown() const {
    return GetGameObject().IsActiveSelf();
}

// Screens and tabs are paired by position. With three screens and index 1, screens 0 and 2 are
// hidden and tab 1 alone stops taking clicks. An index matching no screen hides them all and
// leaves their tabs clickable. Tabs beyond the last screen are not touched.
void PCMonitor::ToggleActiveScreen(int index) {
    activeScreen = index;
    for (size_t i = 0; i < screens.size(); ++i) {
        const bool isChosen = static_cast<int>(i) == index;
        if (engine::ui::RectTransform* screen = screens[i].Get())
            screen->GetGameObject().SetActive(isChosen);
        if (i < tabs.size())
            if (engine::ui::Button* tab = tabs[i].Get())
                tab->interactable = !isChosen;
    }
}

void PCMonitor::HandleCartChanged(const OrderCart& cart) {
    if (engine::Transform* parent = cartItemsParent.Get()) {
        // The loop walks its own copy of the child list, so destroying rows cannot disturb the
        // iteration.
        const std::vector<engine::Transform*> rows = parent->Children();
        for (engine::Transform* row : rows)
            engine::Destroy(&row->GetGameObject());
    }
    engine::Decimal total(0);
    int units = 0;
    // Totals are added up outside the row check, so a missing parent or a bad template costs the
    // rows but not the sums.
    for (const OrderCart::Entry& entry : cart.Entries()) {
        if (auto* row = RowOf<CartItem>(CreateRow(cartItemTemplate, cartItemsParent.Get()), cartItemTemplate))
            row->Initialize(entry.Item, entry.Count);
        // Two boxes of 12 items at 1.50 each add 2 x 18.00 = 36.00. Counts of 0 add nothing to the
        // price or to the unit count.
        total += PC::UnitPrice(*entry.Item) * engine::Decimal(entry.Count);
        units += entry.Count;
    }
    SetText(totalPriceText, "$ " + engine::NumberFormat::N2(total));
    std::string cartText = "Cart";
    std::string subtotalText = "Subtotal";
    // Counts units, not entries: entries of 3 and 2 read "(5)". At a sum of 0 or below both labels
    // stay bare.
    if (units > 0) {
        cartText += fmt::format("<color=#FFB414> ({})", units);
        subtotalText = fmt::format("Subtotal ( {} ) items", units);
    }
    SetText(cartLabel, cartText);
    SetText(totalItem, subtotalText);
}

// Each call appends a row without looking for an earlier one, so a product should be passed in
// only once. Both Start and the licence event come through here, which puts the same checks on
// both paths.
void PCMonitor::CreateProductListing(const std::shared_ptr<const Product>& product) {
    if (!product)
        return;
    // The catalogue refuses a product without a delivery box, but a licence may still name it.
    if (product->GetBoxQuantity() < 1) {
        engine::Log::Error("Order program: '{}' has no delivery box and cannot be ordered", product->Name());
        return;
    }
    if (auto* row = RowOf<ProductListing>(CreateRow(productListingTemplate, productListingParent.Get()),
                                          productListingTemplate))
        row->Initialize(product);
}

void PCMonitor::UpdateProductListing(const std::shared_ptr<const License>& license) {
    if (!license)
        return;
    // Null products and those without a box are passed over one by one, so a bad entry does not
    // stop the rest of the licence from being listed.
    for (const auto& product : license->Products())
        CreateProductListing(product);
}

} // namespace Quillmarsh::Aislewise
