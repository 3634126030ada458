/*
 * Builds the shelf labelling panel and the template of its list rows. Build lays out a full-screen
 * backdrop, a card and a scroll list, passes the parts to a LabelCustomizer and gives that to the
 * display. The list starts empty and the customizer receives just the row template's name, so
 * RegisterTemplates has to run before a row is created by that name.
 */
#include "content/stock/LabelPanel.h"

#include "content/WidgetKit.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "game/player/UIManager.h"
#include "game/stock/LabelCustomizer.h"
#include "game/stock/StorageProductUI.h"

namespace Quillmarsh::Aislewise {

namespace {

using engine::Color;
using namespace engine::ui;
using namespace WidgetKit;

const Color Backdrop{0.0f, 0.0f, 0.0f, 0.45f};
const Color RowColor{0.16f, 0.19f, 0.24f, 1.0f};
constexpr float RowWidth = 560.0f;
constexpr float RowHeight = 76.0f;

// Runs once for each row created. The texts start empty and the icon has no picture;
// StorageProductUI receives references to them so they can be filled per product.
void BuildRow(engine::GameObject& root) {
    auto* rect = root.AddComponent<RectTransform>();
    rect->Place({0, 1}, {0, 0}, {RowWidth, RowHeight});
    Image& face = Fill(*rect, RowColor, true);
    engine::Transform& t = root.GetTransform();
    RectTransform& iconRect = At("Icon", t, {0, 0.5f}, {16, 0}, {58, 58});
    Image& icon = Fill(iconRect, Color::white);
    Text& name =
        AddText(At("Name", t, {0, 0.5f}, {92, 0}, {340, RowHeight}), "", 28, TextAlignment::Left, FontStyle::Bold);
    // Rows have a fixed height, so a long name must stay on one line.
    name.wrap = false;
    Text& quantity = AddText(At("Quantity", t, {1, 0.5f}, {-20, 0}, {120, RowHeight}), "", 28, TextAlignment::Right,
                             FontStyle::Mono, Accent);
    auto* button = root.AddComponent<Button>();
    // The button tints this image, so the disabled colour below acts on the row's background.
    button->targetGraphic = &face;
    // A disabled row is the shelf's current label: it shows dimmed.
    button->colors.disabled = {0.55f, 0.55f, 0.55f, 0.6f};
    auto* row = root.AddComponent<StorageProductUI>();
    row->iconImage = &icon;
    row->nameText = &name;
    row->quantityText = &quantity;
}

} // namespace

void LabelPanel::RegisterTemplates() {
    engine::World::RegisterTemplate(RowTemplate, BuildRow);
}

LabelCustomizer& LabelPanel::Build(engine::Transform& panels, UIManager& display) {
    // Built switched off, so the panel wakes (and hides itself) only once every reference below is set.
    engine::GameObject* root = engine::GameObject::Create(RootName, &panels);
    root->SetActive(false);
    auto* rootRect = root->AddComponent<RectTransform>();
    rootRect->StretchToParent();
    Fill(*rootRect, Backdrop, true);

    RectTransform& panel = At("MainPanel", root->GetTransform(), {0.5f, 0.5f}, {0, 0}, {620, 600});
    Fill(panel, Card, true);
    engine::Transform& p = panel.GetTransform();
    Label(p, "Title", {0, 255}, {560, 50}, 38, TextAlignment::Center, FontStyle::Bold).text = "Label Shelf";
    Label(p, "Subtitle", {0, 212}, {560, 32}, 22, TextAlignment::Center, FontStyle::Regular, Muted).text =
        "Products of this section in the warehouse";

    // Offsets run from the middle of the card, so the list spans -195 to 185, between the subtitle
    // above and the remove button below. Its 380 units show four rows and part of a fifth, as a
    // row and its gap take 84.
    RectTransform& viewport = At("Viewport", p, {0.5f, 0.5f}, {0, -5}, {RowWidth, 380});
    Fill(viewport, {0, 0, 0, 0.2f}, true);
    // Clips the rows to the viewport, since the content can grow taller than it.
    viewport.GetGameObject().AddComponent<RectMask>();
    RectTransform& content = At("Content", viewport.GetTransform(), {0.5f, 1.0f}, {0, 0}, {RowWidth, 0});
    // With the pivot on the top edge the content grows downwards, and the first row stays at the
    // top of the viewport.
    content.pivot = {0.5f, 1.0f};
    auto* layout = content.GetGameObject().AddComponent<VerticalLayoutGroup>();
    layout->spacing = 8;
    // The content is created with height 0 and takes its height from the rows, which tells the
    // scroll view how far it can move.
    layout->fitContent = true;
    auto* scroll = viewport.GetGameObject().AddComponent<ScrollRect>();
    scroll->content = &content;

    // A child of the card and not of the scroll content, so the layout group never places it among
    // the rows.
    Text& notice = Label(p, "EmptyNotice", {0, 40}, {500, 110}, 26, TextAlignment::Center, FontStyle::Regular, Muted);
    notice.text = "Nothing of this section is stored in the warehouse.\nStore boxes on its racks to label shelves.";

    Button& remove = PushButton(p, "RemoveLabel", "REMOVE LABEL", {0, -250}, {300, 64}, Track);

    auto* customizer = root->AddComponent<LabelCustomizer>();
    customizer->mainPanel = &panel;
    customizer->removeButton = &remove;
    customizer->contentRect = &content;
    // Handed over as a whole object, so the notice can be shown or hidden by switching it on or
    // off.
    customizer->emptyNotif = &notice.GetGameObject();
    customizer->productUITemplate = RowTemplate;
    // Set before the root is switched on, so code that runs on waking already finds the panel
    // through the display.
    display.labelCustomizer = customizer;
    root->SetActive(true);
    return *customizer;
}

} // namespace Quillmarsh::Aislewise
