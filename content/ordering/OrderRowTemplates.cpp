/*
 * Builds the widget trees for the order program's list rows and registers each builder with the
 * world under a template name. A builder sizes and paints the root through RowRoot, adds the row's
 * listing component, then creates the widgets and stores pointers to them in that component, which
 * is how the listing reaches its texts and buttons later. Texts that depend on the item start
 * empty, and no item data or click listener is added here.
 */
#include "content/ordering/OrderRowTemplates.h"

#include "content/player/HudSprites.h"
#include "content/WidgetKit.h"
#include "content/ordering/OrderWidgets.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Sprites.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ordering/CartItem.h"
#include "game/ordering/ExpansionListing.h"
#include "game/ordering/FurnitureListing.h"
#include "game/ordering/LicenseListing.h"
#include "game/ordering/ProductListing.h"

#include <string>

namespace Quillmarsh::Aislewise {

namespace {

using engine::Vector2;
using namespace engine::ui;
using W = OrderWidgets;

// Heights are fixed, so the widgets have to fit by hand. The product row's icon starts at 14 and
// is 96 high, ending at 110 of 124, which leaves the same 14 below it.
constexpr float ProductRowHeight = 124.0f;
constexpr float CartRowHeight = 112.0f;
constexpr float LicenseRowHeight = 300.0f;
constexpr float ExpansionRowHeight = 190.0f;
// The slot grid is placed for three columns and two lines. A seventh slot would start at y 104 + 2
// * 92 = 288 and run past the licence row's height of 300.
constexpr int LicenseSlots = 6;
constexpr int LicenseSlotColumns = 3;
/// What a licence's unused product slots show: nothing.
constexpr const char* EmptySlot = "Order/EmptySlot";

// Anchors and pivot share the parent's top-left corner, so sizeDelta is the row's real size and
// not an offset from the parent's. The builders call this before they create children, whose
// positions are measured against this rectangle.
RectTransform& RowRoot(engine::GameObject& root, Vector2 size) {
    auto* rect = root.AddComponent<RectTransform>();
    rect->anchorMin = rect->anchorMax = rect->pivot = {0, 1};
    rect->sizeDelta = size;
    WidgetKit::Fill(*rect, W::Row);
    return *rect;
}

// `fromRight` is the distance of the button's top-right corner from the row's right and top edges:
// {16, 30} with a width of 130 covers x 1134 to 1264 in a row 1280 wide.
Button& ButtonAt(engine::Transform& parent, const std::string& name, const std::string& caption, Vector2 fromRight,
                 Vector2 size, engine::Color color, float fontSize = 28.0f) {
    return W::MakeButton(W::BoxFromRight(name, parent, fromRight, size), caption, color, fontSize);
}

// Created empty; the caller either sets the text at once, as BuildBuyControls does for its
// caption, or keeps the pointer in the row component.
Text& TextFromRight(const std::string& name, engine::Transform& parent, Vector2 fromRight, Vector2 size, float fontSize,
                    TextAlignment alignment, FontStyle style = FontStyle::Regular,
                    engine::Color color = engine::Color::white) {
    return WidgetKit::AddText(W::BoxFromRight(name, parent, fromRight, size), "", fontSize, alignment, style, color);
}

/// The amount selector, the total and the add button along the right edge, shared by product and furniture rows.
void BuildBuyControls(CatalogueListing& row, engine::Transform& t) {
    // Counted from the right edge, the add button takes 16 to 146, the total 160 to 300, plus 316
    // to 366, the amount 368 to 424 and minus 426 to 476. Widening one means moving its neighbours
    // on the left.
    row.addToCartButton = &ButtonAt(t, "AddToCart", "ADD", {16, 30}, {130, 64}, WidgetKit::Confirm);
    TextFromRight("TotalCaption", t, {160, 18}, {140, 26}, 20, TextAlignment::Right, FontStyle::Regular,
                  WidgetKit::Muted)
        .text = "Total";
    row.totalText =
        &TextFromRight("Total", t, {160, 48}, {140, 40}, 28, TextAlignment::Right, FontStyle::Bold, WidgetKit::Accent);
    row.increaseButton = &ButtonAt(t, "Increase", "+", {316, 36}, {50, 50}, WidgetKit::Track, 32);
    row.amountText = &TextFromRight("Amount", t, {368, 36}, {56, 50}, 30, TextAlignment::Center, FontStyle::Bold);
    row.decreaseButton = &ButtonAt(t, "Decrease", "-", {426, 36}, {50, 50}, WidgetKit::Track, 32);
}

// Takes x 650 to 800. The minus button of BuildBuyControls begins at 1280 - 476 = 804, so a wider
// price or a narrower list would make the two overlap.
void BuildUnitPrice(CatalogueListing& row, engine::Transform& t, const char* caption) {
    W::TextAt("PriceCaption", t, {650, 18}, {150, 26}, 20, TextAlignment::Left, FontStyle::Regular, WidgetKit::Muted)
        .text = caption;
    row.priceText = &W::TextAt("Price", t, {650, 48}, {150, 40}, 28, TextAlignment::Left, FontStyle::Bold);
}

void BuildProductRow(engine::GameObject& root) {
    engine::Transform& t = RowRoot(root, {OrderRowTemplates::ListWidth, ProductRowHeight}).GetTransform();
    auto* row = root.AddComponent<ProductListing>();
    row->iconImage = &W::Icon("Icon", t, {16, 14}, 96);
    row->nameText = &W::TextAt("Name", t, {128, 16}, {340, 40}, 30, TextAlignment::Left, FontStyle::Bold);
    row->categoryText =
        &W::TextAt("Category", t, {128, 62}, {340, 30}, 22, TextAlignment::Left, FontStyle::Regular, WidgetKit::Muted);
    row->quantityText = &W::TextAt("Quantity", t, {480, 22}, {160, 34}, 24, TextAlignment::Left);
    row->sectionText =
        &W::TextAt("Section", t, {480, 64}, {160, 34}, 24, TextAlignment::Left, FontStyle::Regular, WidgetKit::Muted);
    BuildUnitPrice(*row, t, "Per box");
    BuildBuyControls(*row, t);
}

// With no quantity or category to show, the name may run to x 608, where the product row's stops
// at 468, and the section takes the category's place beneath it.
void BuildFurnitureRow(engine::GameObject& root) {
    engine::Transform& t = RowRoot(root, {OrderRowTemplates::ListWidth, ProductRowHeight}).GetTransform();
    auto* row = root.AddComponent<FurnitureListing>();
    row->iconImage = &W::Icon("Icon", t, {16, 14}, 96);
    row->nameText = &W::TextAt("Name", t, {128, 16}, {480, 40}, 30, TextAlignment::Left, FontStyle::Bold);
    row->sectionText =
        &W::TextAt("Section", t, {128, 62}, {340, 30}, 22, TextAlignment::Left, FontStyle::Regular, WidgetKit::Muted);
    BuildUnitPrice(*row, t, "Per piece");
    BuildBuyControls(*row, t);
}

void BuildLicenseRow(engine::GameObject& root) {
    engine::Transform& t = RowRoot(root, {OrderRowTemplates::ListWidth, LicenseRowHeight}).GetTransform();
    auto* row = root.AddComponent<LicenseListing>();
    row->nameText = &W::TextAt("Name", t, {20, 14}, {600, 44}, 32, TextAlignment::Left, FontStyle::Bold);
    row->priceText =
        &W::TextAt("Price", t, {640, 14}, {220, 44}, 32, TextAlignment::Left, FontStyle::Bold, WidgetKit::Accent);
    row->requirementText =
        &TextFromRight("Requirement", t, {196, 20}, {260, 40}, 28, TextAlignment::Right, FontStyle::Bold);
    row->purchaseButton = &ButtonAt(t, "Purchase", "BUY", {20, 14}, {160, 56}, WidgetKit::Confirm);
    row->descriptionText = &W::TextAt("Description", t, {20, 64}, {900, 32}, 24, TextAlignment::Left,
                                      FontStyle::Regular, WidgetKit::Muted);
    for (int i = 0; i < LicenseSlots; ++i) {
        const float x = 20.0f + static_cast<float>(i % LicenseSlotColumns) * 415.0f;
        const float y = 104.0f + static_cast<float>(i / LicenseSlotColumns) * 92.0f;
        engine::Transform& slot = W::Box("Product " + std::to_string(i + 1), t, {x, y}, {405, 84}).GetTransform();
        Image& icon = W::Icon("Icon", slot, {0, 10}, 64);
        // Until a product's picture is set, the transparent sprite keeps the white icon from
        // showing as a blank square.
        icon.sprite = EmptySlot;
        // Picture and text line are appended in the same pass, so one index means the same slot in
        // both lists. Skipping one of them would pair pictures with the wrong text.
        row->productImage.emplace_back(&icon);
        Text& line = W::TextAt("Line", slot, {76, 6}, {329, 76}, 22, TextAlignment::Left);
        line.lineSpacing = 0.1f;
        row->productDesc.emplace_back(&line);
    }
}

void BuildExpansionRow(engine::GameObject& root) {
    engine::Transform& t = RowRoot(root, {OrderRowTemplates::ListWidth, ExpansionRowHeight}).GetTransform();
    auto* row = root.AddComponent<ExpansionListing>();
    row->nameText = &W::TextAt("Name", t, {20, 14}, {520, 44}, 32, TextAlignment::Left, FontStyle::Bold);
    row->priceText =
        &W::TextAt("Price", t, {560, 14}, {260, 44}, 32, TextAlignment::Left, FontStyle::Bold, WidgetKit::Accent);
    row->descriptionText = &W::TextAt("Description", t, {20, 70}, {440, 34}, 26, TextAlignment::Left);
    Image& people = W::Icon("CapacityIcon", t, {20, 124}, 34);
    people.sprite = HudSprites::Disc;
    people.color = WidgetKit::Accent;
    row->capacityIcon = &people.GetGameObject();
    row->capacityText = &W::TextAt("Capacity", t, {66, 122}, {400, 38}, 26, TextAlignment::Left);
    row->requirementText = &W::TextAt("Requirement", t, {560, 70}, {500, 90}, 26, TextAlignment::Left);
    // Starts at x 1100, 40 past the end of the requirement text at 1060.
    row->purchaseButton = &ButtonAt(t, "Purchase", "BUY", {20, 62}, {160, 64}, WidgetKit::Confirm);
}

void BuildCartRow(engine::GameObject& root) {
    engine::Transform& t = RowRoot(root, {OrderRowTemplates::CartWidth, CartRowHeight}).GetTransform();
    auto* row = root.AddComponent<CartItem>();
    row->iconProduct = &W::Icon("Icon", t, {12, 16}, 80);
    row->nameText = &W::TextAt("Name", t, {104, 10}, {320, 34}, 26, TextAlignment::Left, FontStyle::Bold);
    row->perPack =
        &W::TextAt("PerPack", t, {104, 44}, {200, 28}, 22, TextAlignment::Left, FontStyle::Regular, WidgetKit::Muted);
    row->totalText =
        &W::TextAt("Total", t, {104, 74}, {200, 32}, 26, TextAlignment::Left, FontStyle::Bold, WidgetKit::Accent);
    // Remove takes y 10 to 54 and the amount controls y 60 to 104 of the row's 112. Minus, the
    // leftmost, begins at x 540 - 168 = 372, clear of the total that ends at 304.
    row->removeButton = &ButtonAt(t, "Remove", "X", {12, 10}, {44, 44}, W::Danger, 26);
    row->plusCartButton = &ButtonAt(t, "Plus", "+", {12, 60}, {44, 44}, WidgetKit::Track, 30);
    row->amountText = &TextFromRight("Amount", t, {60, 60}, {60, 44}, 28, TextAlignment::Center, FontStyle::Bold);
    row->minCartButton = &ButtonAt(t, "Minus", "-", {124, 60}, {44, 44}, WidgetKit::Track, 30);
}

} // namespace

// Has to run before a row is created from its template name. The shared sprites come first because
// the expansion row uses HudSprites::Disc; HudBuilder::Build makes the same call, but repeating it
// here keeps the rows independent of the HUD having been built.
void OrderRowTemplates::RegisterAll() {
    HudSprites::RegisterAll();
    engine::Sprites::Register(EmptySlot, engine::Sprites::Solid(EmptySlot, 1, 1, 0x00000000u));
    engine::World::RegisterTemplate(ProductRow, BuildProductRow);
    engine::World::RegisterTemplate(FurnitureRow, BuildFurnitureRow);
    engine::World::RegisterTemplate(LicenseRow, BuildLicenseRow);
    engine::World::RegisterTemplate(ExpansionRow, BuildExpansionRow);
    engine::World::RegisterTemplate(CartRow, BuildCartRow);
}

} // namespace Quillmarsh::Aislewise
