/*
 * Builds the order program's full-screen panel and fills in the PCMonitor that drives it. Build
 * adds the monitor to a switched-off root, then creates the header, the five screens and the cart,
 * storing each list, button and text in the monitor as it goes. Lists start without rows: the
 * monitor receives a parent and a row template's name for each, so the templates are registered
 * first. Tabs and screens are matched by position, so both must keep the same order. The root is
 * switched on only after the display's manager knows the monitor.
 */
#include "content/ordering/OrderProgramPanel.h"

#include "content/player/HudBuilder.h"
#include "content/WidgetKit.h"
#include "content/ordering/OrderRowTemplates.h"
#include "content/ordering/OrderWidgets.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "game/ordering/PCMonitor.h"
#include "game/player/IActionUI.h"
#include "game/player/UIManager.h"

#include <array>
#include <string>

namespace Quillmarsh::Aislewise {

namespace {

using engine::Color;
using engine::Vector2;
using namespace engine::ui;
using W = OrderWidgets;

constexpr float CartPanelWidth = 600.0f;
constexpr float ListPadding = 20.0f;

struct Tab {
    const char* caption;
    const char* buttonName;
};
// The order here decides each tab's index and must match the order in which Build adds the
// screens. A new tab needs a screen at the same place in that list.
constexpr std::array<Tab, 5> Tabs{{{"PRODUCTS", "OrderTab Products"},
                                   {"FURNITURE", "OrderTab Furniture"},
                                   {"LICENSES", "OrderTab Licenses"},
                                   {"EXPANSIONS", "OrderTab Expansions"},
                                   {"STAFF", "OrderTab Staff"}}};

RectTransform& Stretched(const std::string& name, engine::Transform& parent) {
    engine::GameObject* go = engine::GameObject::Create(name, &parent);
    auto* rect = go->AddComponent<RectTransform>();
    rect->StretchToParent();
    return *rect;
}

/// A vertical scroll list filling `parent` inside the padding; rows instantiated into the returned content stack
/// from the top.
engine::Transform& ScrollList(const std::string& name, engine::Transform& parent, float spacing) {
    // Stretched fills the parent edge to edge; the next call replaces that with a 20 margin on all
    // four sides.
    RectTransform& view = Stretched(name, parent);
    view.StretchToParent(ListPadding, ListPadding, ListPadding, ListPadding);
    // Clear, but it catches the wheel and drags between the rows.
    WidgetKit::Fill(view, Color::clear, true);
    // Clips the rows to the view; without it, rows scrolled out of the list would be drawn over
    // the header or the buttons around it.
    view.GetGameObject().AddComponent<RectMask>();
    engine::GameObject* contentObject = engine::GameObject::Create("Content", &view.GetTransform());
    auto* content = contentObject->AddComponent<RectTransform>();
    // Anchored along the view's top edge with the pivot at the top, so the stack is as wide as the
    // view and grows downwards from a fixed upper edge as rows are added.
    content->anchorMin = {0, 1};
    content->anchorMax = {1, 1};
    content->pivot = {0.5f, 1};
    content->sizeDelta = {0, 0};
    auto* layout = contentObject->AddComponent<VerticalLayoutGroup>();
    layout->spacing = spacing;
    // The stack starts with no height of its own; the layout fits it to its rows, and that height
    // is what the scroll view has to move through.
    layout->fitContent = true;
    auto* scroll = view.GetGameObject().AddComponent<ScrollRect>();
    scroll->content = content;
    scroll->scrollSensitivity = 60.0f;
    return content->GetTransform();
}

RectTransform& Screen(const std::string& name, engine::Transform& screens) {
    // Placed below the header by the program's own set-up.
    RectTransform& screen = Stretched(name, screens);
    // On a stretched rectangle a negative size means shorter than the parent, here by the header's
    // 100. Only the height is set; the position is left unchanged.
    screen.sizeDelta = {0, -OrderProgramPanel::HeaderHeight};
    return screen;
}

Button& TabButton(engine::Transform& header, int index) {
    // Tabs are 210 wide and 222 apart, a gap of 12: index 0 starts at 430, just past the title's
    // end at 416, and index 4 starts at 1318 and ends at 1528.
    RectTransform& rect =
        W::Box(Tabs[index].buttonName, header, {430.0f + static_cast<float>(index) * 222.0f, 15}, {210, 70});
    Button& tab = W::MakeButton(rect, Tabs[index].caption, Color{0.85f, 0.88f, 0.92f, 1}, 26);
    // The chosen tab cannot be clicked: its "disabled" look is the highlighted one.
    tab.colors.normal = {0.30f, 0.34f, 0.40f, 1};
    tab.colors.highlighted = {0.40f, 0.45f, 0.52f, 1};
    tab.colors.pressed = {0.25f, 0.28f, 0.33f, 1};
    tab.colors.disabled = WidgetKit::Accent;
    return tab;
}

/// One offer of the staff screen: what the hire does, its price and the hire button.
Button& StaffCard(engine::Transform& screen, const std::string& name, Vector2 topLeft, const char* title,
                  const char* description, engine::Ref<Text>& priceText) {
    // At 610 wide, the card placed at x = 20 ends at 630, which leaves a gap of 20 before the
    // second one at 650.
    RectTransform& card = W::Box(name, screen, topLeft, {610, 380});
    WidgetKit::Fill(card, W::Row);
    engine::Transform& t = card.GetTransform();
    W::TextAt("Title", t, {30, 26}, {550, 50}, 38, TextAlignment::Left, FontStyle::Bold).text = title;
    Text& about = W::TextAt("Description", t, {30, 90}, {550, 110}, 26, TextAlignment::TopLeft, FontStyle::Regular,
                            WidgetKit::Muted);
    about.text = description;
    // The price is left empty and its text handed back through the reference parameter, so the
    // monitor can write the amount; the button is the return value.
    priceText =
        &W::TextAt("Price", t, {30, 214}, {550, 50}, 34, TextAlignment::Left, FontStyle::Bold, WidgetKit::Accent);
    return W::MakeButton(W::Box("Hire", t, {30, 286}, {250, 70}), "HIRE", WidgetKit::Confirm, 30);
}

void BuildCart(PCMonitor& monitor, engine::Transform& root) {
    engine::GameObject* go = engine::GameObject::Create("Cart", &root);
    auto* cart = go->AddComponent<RectTransform>();
    // Pinned to the right edge over the full height. The height is cut by the header's 100 and the
    // centre lowered by half of that, so the top sits just under the header while the bottom stays
    // on the parent's lower edge.
    cart->anchorMin = {1, 0};
    cart->anchorMax = {1, 1};
    cart->pivot = {1, 0.5f};
    cart->sizeDelta = {CartPanelWidth, -OrderProgramPanel::HeaderHeight};
    cart->anchoredPosition = {0, -OrderProgramPanel::HeaderHeight * 0.5f};
    WidgetKit::Fill(*cart, Color{0.07f, 0.09f, 0.13f, 1}, true);
    engine::Transform& t = cart->GetTransform();

    Text& heading = W::TextAt("CartLabel", t, {30, 18}, {540, 54}, 38, TextAlignment::Left, FontStyle::Bold);
    heading.text = "Cart";
    monitor.cartLabel = &heading;

    // Shorter by the message log's band, so the buttons stay on the screen.
    const float listHeight = 660.0f - HudBuilder::MessageBandHeight;
    RectTransform& listArea = W::Box("CartList", t, {10, 80}, {580, listHeight});
    // The list's own padding of 20 on each side leaves 540 of the 580 wide area for the rows, the
    // same width as the heading.
    monitor.cartItemsParent = &ScrollList("Rows", listArea.GetTransform(), 10);
    monitor.cartItemTemplate = OrderRowTemplates::CartRow;

    Text& subtotal =
        W::TextAt("Subtotal", t, {30, listHeight + 108}, {300, 44}, 28, TextAlignment::Left, FontStyle::Regular, WidgetKit::Muted);
    subtotal.text = "Subtotal";
    monitor.totalItem = &subtotal;
    // Measured from the right edge, so the amount lines up with the checkout button below it,
    // which uses the same inset of 30.
    monitor.totalPriceText = &WidgetKit::AddText(W::BoxFromRight("TotalPrice", t, {30, listHeight + 102}, {260, 54}), "", 38,
                                                 TextAlignment::Right, FontStyle::Bold, WidgetKit::Accent);

    monitor.clearCartButton = &W::MakeButton(W::Box(OrderProgramPanel::ClearCartButtonName, t, {30, listHeight + 186}, {240, 84}),
                                             "CLEAR", WidgetKit::Track, 30);
    monitor.checkoutButton =
        &W::MakeButton(W::BoxFromRight(OrderProgramPanel::CheckoutButtonName, t, {30, listHeight + 186}, {280, 84}), "CHECKOUT",
                       WidgetKit::Confirm, 30);
}

} // namespace

const char* OrderProgramPanel::TabButtonName(int index) {
    // Valid indices are 0 to 4, so 1 gives "OrderTab Furniture"; anything else, negatives
    // included, gives an empty string instead of reading outside the array. The lower bound is
    // tested before the cast to an unsigned type, which would turn -1 into a huge index.
    return index >= 0 && index < static_cast<int>(Tabs.size()) ? Tabs[static_cast<size_t>(index)].buttonName : "";
}

void OrderProgramPanel::ClickReturnControl() {
    UIManager* display = UIManager::Instance();
    if (!display)
        return;
    // References whose control no longer exists give null and are skipped. If no Return control is
    // found, the click has no effect.
    for (const auto& control : display->ActionUIs())
        if (IActionUI* ui = control.Get(); ui && ui->ActionType() == ActionType::Return) {
            // Raises the control's own click event, so both ways of leaving run the same
            // listeners. Returning at once limits a click to one control and avoids walking on
            // through a list that a listener may have changed.
            ui->OnClick().Invoke();
            return;
        }
}

PCMonitor& OrderProgramPanel::Build(engine::Transform& panels, UIManager& hud) {
    OrderRowTemplates::RegisterAll();
    // Built switched off, so the program wakes (and sets itself up at its first frame) once every reference is set.
    engine::GameObject* root = engine::GameObject::Create(RootName, &panels);
    root->SetActive(false);
    RectTransform& rootRect = *root->AddComponent<RectTransform>();
    rootRect.StretchToParent();
    WidgetKit::Fill(rootRect, W::Screen, true);
    // Added while the root is still off, so the monitor does not wake while its lists and buttons
    // are unset.
    auto* monitor = root->AddComponent<PCMonitor>();
    // The program's controls start below the message log's band, so a message never hides the tabs.
    RectTransform& body = Stretched("Body", root->GetTransform());
    body.StretchToParent(0, 0, 0, HudBuilder::MessageBandHeight);
    engine::Transform& r = body.GetTransform();

    engine::GameObject* headerObject = engine::GameObject::Create("Header", &r);
    auto* header = headerObject->AddComponent<RectTransform>();
    header->anchorMin = {0, 1};
    header->anchorMax = {1, 1};
    header->pivot = {0.5f, 1};
    header->sizeDelta = {0, HeaderHeight};
    WidgetKit::Fill(*header, W::HeaderBar);
    monitor->header = header;
    engine::Transform& h = header->GetTransform();
    W::TextAt("Title", h, {36, 26}, {380, 50}, 36, TextAlignment::Left, FontStyle::Bold, WidgetKit::Accent).text =
        "ORDER PROGRAM";
    // Added in index order, because a tab's place in this list is the index that links it to its
    // screen.
    for (int i = 0; i < static_cast<int>(Tabs.size()); ++i)
        monitor->tabs.emplace_back(&TabButton(h, i));
    W::MakeButton(W::BoxFromRight(ReturnButtonName, h, {30, 15}, {200, 70}), "RETURN", W::Danger, 28)
        .onClick.AddListener([] { ClickReturnControl(); });

    RectTransform& screens = Stretched("Screens", r);
    // The right margin equals the cart's width, so the screens end where the cart begins and a
    // long row cannot slide underneath it.
    screens.StretchToParent(0, 0, CartPanelWidth, 0);
    engine::Transform& s = screens.GetTransform();

    RectTransform& products = Screen("Products", s);
    monitor->productListingParent = &ScrollList("List", products.GetTransform(), 12);
    monitor->productListingTemplate = OrderRowTemplates::ProductRow;
    RectTransform& furniture = Screen("Furniture", s);
    monitor->furnitureListingParent = &ScrollList("List", furniture.GetTransform(), 12);
    monitor->furnitureListingTemplate = OrderRowTemplates::FurnitureRow;
    RectTransform& licenses = Screen("Licenses", s);
    monitor->licenseListingParent = &ScrollList("List", licenses.GetTransform(), 12);
    monitor->licenseListingTemplate = OrderRowTemplates::LicenseRow;
    RectTransform& expansions = Screen("Expansions", s);
    monitor->expansionListingParent = &ScrollList("List", expansions.GetTransform(), 12);
    monitor->expansionListingTemplate = OrderRowTemplates::ExpansionRow;

    RectTransform& staff = Screen("Staff", s);
    // StaffCard returns the hire button and fills the price reference in the same call, so the
    // monitor receives both parts of an offer together.
    monitor->hireCashierButton =
        &StaffCard(staff.GetTransform(), "Cashier", {20, 20}, "Cashier",
                   "Scans your customers' goods at the checkout counter for the rest of the business day.",
                   monitor->cashierPriceText);
    monitor->hireCleanerButton =
        &StaffCard(staff.GetTransform(), "Cleaner", {650, 20}, "Cleaner",
                   "Clears every empty box out of the store at once.", monitor->cleanerPriceText);
    // Same order as the tabs: products 0, furniture 1, licences 2, expansions 3, staff 4. Swapping
    // two entries here would open the wrong screen for both tabs.
    for (RectTransform* screen : {&products, &furniture, &licenses, &expansions, &staff})
        monitor->screens.emplace_back(screen);

    BuildCart(*monitor, r);
    // The manager gets the monitor before the root wakes, so code that runs on waking can already
    // reach it there.
    hud.pcMonitor = monitor;
    root->SetActive(true);
    return *monitor;
}

} // namespace Quillmarsh::Aislewise
