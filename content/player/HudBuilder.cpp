/*
 * Assembles the in-game HUD under one canvas: touch controls, key prompts, crosshair, hint lines,
 * box details, delivery timer and message log. Build creates the UIManager first, and the helpers
 * then store pointers to their widgets in it. The order in which Build adds children is also the
 * order in which they cover one another, so moving a call changes what is drawn on top. Panels and
 * DisplayBeside find two of the layers again by name for code that adds content later, and
 * SaveGame serves the touch save button.
 */
#include "content/player/HudBuilder.h"

#include "content/player/HudSprites.h"
#include "content/frontend/SettingsPanel.h"
#include "content/WidgetKit.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/KeyCode.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/LookArea.h"
#include "engine/ui/OnScreenButton.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "game/core/DataManager.h"
#include "game/player/ActionButton.h"
#include "game/player/ActionPrompt.h"
#include "game/player/BoxInfo.h"
#include "game/player/InteractMessage.h"
#include "game/player/Message.h"
#include "game/player/UIManager.h"

#include <array>
#include <string>

namespace Quillmarsh::Aislewise {

namespace {

using engine::Color;
using engine::Vector2;
using namespace engine::ui;
using WidgetKit::AddText;

// The joystick, the interact button and the hint lines repeat this red, green and blue with an
// alpha of their own, so a new panel colour has to be carried over to them by hand.
const Color PanelColor{0.07f, 0.09f, 0.12f, 0.74f};
const Color MessageColor{0.16f, 0.18f, 0.23f, 0.94f};
const Color Gold = Color::FromBytes(255, 180, 20);

/// What each control shows and which key its prompt listens to. Placing and taking repeat while held, so a
/// shelf fills without a click per item.
struct ActionLook {
    ActionType type;
    const char* label;
    engine::KeyCode key;
    bool allowHold;
};
// One entry per action, read by both BuildMobileControls and BuildKeyPrompts, so the touch buttons
// and key prompts come in the same order. An entry too many does not compile, but one too few
// leaves a null label that the name building below would read. Keys are shared: R serves Take,
// which repeats, and Rotate, which does not, so two such prompts should not be active together.
// "Place" occurs twice, so the action type and not the object name tells those two apart.
constexpr std::array<ActionLook, ActionTypeCount> ActionLooks{{
    {ActionType::Throw, "Throw", engine::KeyCode::Q, false},
    {ActionType::Open, "Open Box", engine::KeyCode::E, false},
    {ActionType::Close, "Close Box", engine::KeyCode::E, false},
    {ActionType::Place, "Place", engine::KeyCode::F, true},
    {ActionType::Take, "Take", engine::KeyCode::R, true},
    {ActionType::Price, "Set Price", engine::KeyCode::T, false},
    {ActionType::Rotate, "Rotate", engine::KeyCode::R, false},
    {ActionType::Return, "Return", engine::KeyCode::Q, false},
    {ActionType::OpenDoor, "Open Door", engine::KeyCode::E, false},
    {ActionType::CloseDoor, "Close Door", engine::KeyCode::E, false},
    {ActionType::PlaceFurniture, "Place", engine::KeyCode::F, false},
    {ActionType::Label, "Label", engine::KeyCode::L, false},
    {ActionType::SellFurniture, "Sell", engine::KeyCode::X, false},
}};

// Both anchors sit on one point of the parent, so `size` is the real size and `position` the
// offset of the pivot from that point. Positive y goes up here, unlike in OrderWidgets.
RectTransform& Rect(const std::string& name, engine::Transform& parent, Vector2 anchor, Vector2 pivot, Vector2 position,
                    Vector2 size) {
    engine::GameObject* go = engine::GameObject::Create(name, &parent);
    auto* rect = go->AddComponent<RectTransform>();
    rect->anchorMin = rect->anchorMax = anchor;
    rect->pivot = pivot;
    rect->anchoredPosition = position;
    rect->sizeDelta = size;
    return *rect;
}

// The values passed to Rect are placeholders that StretchToParent replaces; the result follows the
// parent's size.
RectTransform& Stretch(const std::string& name, engine::Transform& parent) {
    RectTransform& rect = Rect(name, parent, {0, 0}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    rect.StretchToParent();
    return rect;
}

/// Decoration by default: only what the player operates catches the pointer, so a press elsewhere reaches
/// the world.
Image& AddImage(RectTransform& rect, Color color, const char* sprite = "", bool catchesPointer = false) {
    auto* image = rect.GetGameObject().AddComponent<Image>();
    image->color = color;
    image->sprite = sprite;
    image->raycastTarget = catchesPointer;
    return *image;
}

// The label stretches with its parent, so a button can be resized without touching its text.
Text& FillLabel(const std::string& name, engine::Transform& parent, const std::string& text, float fontSize,
                TextAlignment alignment, FontStyle style = FontStyle::Regular, Color color = Color::white) {
    return AddText(Stretch(name, parent), text, fontSize, alignment, style, color);
}

// With fitContent the height comes from the children, which is why the columns below are created
// with a height of 0.
VerticalLayoutGroup& Column(RectTransform& rect, float spacing) {
    auto* layout = rect.GetGameObject().AddComponent<VerticalLayoutGroup>();
    layout->spacing = spacing;
    layout->fitContent = true;
    return *layout;
}

/// Only the mobile mode shows it: with the mouse and keyboard the cursor is locked to the crosshair, so the
/// save button of the settings window is the one a player can press.
void BuildSaveButton(engine::Transform& mobileControls) {
    RectTransform& rect = Rect(HudBuilder::SaveButtonName, mobileControls, {1, 1}, {1, 1}, {-40, -36}, {200, 70});
    // Has to catch the pointer: the look area lies behind this corner and would otherwise take the
    // press.
    AddImage(rect, Message::ColorOf(Message::LogType::Success), "", true);
    FillLabel("Label", rect.GetTransform(), "SAVE", 34, TextAlignment::Center, FontStyle::Bold);
    // The listener captures nothing, and SaveGame looks up the data manager at the moment of the
    // press, so no pointer can go stale in between.
    rect.GetGameObject().AddComponent<Button>()->onClick.AddListener([] { HudBuilder::SaveGame(); });
}

void BuildMobileControls(UIManager& hud, engine::Transform& root) {
    RectTransform& mobile = Stretch("MobileControls", root);
    // Points at the whole touch layer, not just the column of action buttons, so hiding it also
    // hides the joystick, the look area and the save button.
    hud.actionButtonsParent = &mobile;
    engine::Transform& m = mobile.GetTransform();

    // Beneath everything else, so the controls on top of it take their own presses.
    RectTransform& lookRect = Rect("LookArea", m, {0, 0}, {0, 0}, {0, 0}, {0, 0});
    // Split anchors with zero size make the area cover the right 65 percent of the screen at full
    // height. On the 1920 wide reference it starts at x 672, well past the joystick, which ends at
    // 390.
    lookRect.anchorMin = {0.35f, 0.0f};
    lookRect.anchorMax = {1.0f, 1.0f};
    // Fully transparent, yet it catches the pointer, so drags over the view are picked up without
    // anything being drawn.
    AddImage(lookRect, Color::clear, "", true);
    lookRect.GetGameObject().AddComponent<LookArea>();

    RectTransform& stickRect = Rect("Joystick", m, {0, 0}, {0, 0}, {90, 90}, {300, 300});
    AddImage(stickRect, {0.07f, 0.09f, 0.12f, 0.35f}, HudSprites::Disc, true);
    RectTransform& knob = Rect("Handle", stickRect.GetTransform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {130, 130});
    // The knob does not catch the pointer, so a press on it reaches the disc behind, which carries
    // the Joystick.
    AddImage(knob, {1, 1, 1, 0.85f}, HudSprites::Disc);
    auto* stick = stickRect.GetGameObject().AddComponent<Joystick>();
    stick->handle = &knob;
    hud.joystick = stick;

    RectTransform& useRect = Rect("InteractButton", m, {1, 0}, {1, 0}, {-90, 90}, {210, 210});
    AddImage(useRect, {0.07f, 0.09f, 0.12f, 0.55f}, HudSprites::Disc, true);
    FillLabel("Label", useRect.GetTransform(), "USE", 44, TextAlignment::Center, FontStyle::Bold);
    hud.interactButton = useRect.GetGameObject().AddComponent<OnScreenButton>();

    // Grows upward from above the interact button, so the shown buttons stack without gaps.
    RectTransform& row = Rect("ActionButtons", m, {1, 0}, {1, 0}, {-90, 330}, {250, 0});
    Column(row, 16);
    for (const ActionLook& look : ActionLooks) {
        RectTransform& rect =
            Rect(std::string("ActionButton ") + look.label, row.GetTransform(), {0, 1}, {0, 1}, {0, 0}, {250, 90});
        AddImage(rect, PanelColor, "", true);
        FillLabel("Label", rect.GetTransform(), look.label, 34, TextAlignment::Center, FontStyle::Bold);
        auto* button = rect.GetGameObject().AddComponent<ActionButton>();
        button->actionType = look.type;
        button->allowHold = look.allowHold;
    }
    BuildSaveButton(m);
}

void BuildKeyPrompts(UIManager& hud, engine::Transform& root) {
    // Authored beside the mobile buttons' place; the mouse-and-keyboard mode moves the column to the edge.
    RectTransform& column = Rect("ActionPrompts", root, {1, 0.36f}, {1, 0.5f}, {-340, 0}, {420, 0});
    auto& layout = Column(column, 12);
    layout.padding.right = 48;
    hud.actionPromptsParent = &column;
    for (const ActionLook& look : ActionLooks) {
        RectTransform& rect =
            Rect(std::string("ActionPrompt ") + look.label, column.GetTransform(), {0, 1}, {0, 1}, {0, 0}, {372, 64});
        AddImage(rect, PanelColor);
        RectTransform& cap = Rect("Key", rect.GetTransform(), {0, 0.5f}, {0, 0.5f}, {8, 0}, {50, 50});
        AddImage(cap, {0.96f, 0.96f, 0.94f, 1.0f});
        // The cap's text comes from the same table key that the prompt listens to, so the two
        // cannot disagree.
        FillLabel("KeyLabel", cap.GetTransform(), std::string(engine::KeyCodeName(look.key)), 32, TextAlignment::Center,
                  FontStyle::Bold, {0.1f, 0.12f, 0.16f, 1.0f});
        RectTransform& name = Rect("Label", rect.GetTransform(), {0, 0.5f}, {0, 0.5f}, {76, 0}, {290, 64});
        AddText(name, look.label, 32, TextAlignment::Left, FontStyle::Bold);
        auto* prompt = rect.GetGameObject().AddComponent<ActionPrompt>();
        prompt->actionType = look.type;
        prompt->key = look.key;
        prompt->allowHold = look.allowHold;
    }
}

void BuildHintLine(engine::Transform& root, ControlMode mode) {
    const char* name = mode == ControlMode::PC ? "InteractMessage PC" : "InteractMessage Mobile";
    // The mobile hint sits higher, clear of the thumbs; the pointer hint close under the crosshair.
    const float y = mode == ControlMode::PC ? -110.0f : -60.0f;
    // The pivot is on the upper edge, so y is the gap from the screen's centre to the top of the
    // line. Even the closer one, at 60, stays clear of the hold ring, which reaches 42 below the
    // centre.
    RectTransform& rect = Rect(name, root, {0.5f, 0.5f}, {0.5f, 1.0f}, {0, y}, {860, 60});
    AddImage(rect, {0.07f, 0.09f, 0.12f, 0.6f});
    FillLabel("Text", rect.GetTransform(), "", 32, TextAlignment::Center);
    rect.GetGameObject().AddComponent<InteractMessage>()->controlMode = mode;
}

void BuildMessageLog(UIManager& hud, engine::Transform& root) {
    RectTransform& rect = Rect("MessageLog", root, {0.5f, 1}, {0.5f, 1}, {0, -36}, {820, 70});
    // Turns off pointer blocking for the bar and its children together, so a message never
    // swallows a press meant for what lies beneath.
    rect.GetGameObject().AddComponent<CanvasGroup>()->blocksRaycasts = false;
    // Lighter and denser than the other panels, so the bar stands out over the pause menu's dark backdrop too.
    AddImage(rect, MessageColor);
    // A strip as high as the bar that shows the message type by its colour; it starts in the
    // colour for Info.
    RectTransform& iconRect = Rect("Icon", rect.GetTransform(), {0, 0.5f}, {0, 0.5f}, {0, 0}, {18, 70});
    Image& icon = AddImage(iconRect, Message::ColorOf(Message::LogType::Info));
    RectTransform& textRect = Rect("MessageText", rect.GetTransform(), {0, 0.5f}, {0, 0.5f}, {40, 0}, {760, 70});
    AddText(textRect, "", 32, TextAlignment::Left);
    auto* log = rect.GetGameObject().AddComponent<Message>();
    log->Icon = &icon;
    hud.message = log;
}

void BuildDeliveryTimer(UIManager& hud, engine::Transform& root) {
    RectTransform& panel = Rect("DeliveryTimer", root, {0, 1}, {0, 1}, {40, -36}, {330, 70});
    AddImage(panel, PanelColor);
    RectTransform& caption = Rect("Caption", panel.GetTransform(), {0, 0.5f}, {0, 0.5f}, {20, 0}, {170, 70});
    AddText(caption, "DELIVERY", 26, TextAlignment::Left, FontStyle::Bold, Gold);
    RectTransform& time = Rect("DeliveryTimerText", panel.GetTransform(), {1, 0.5f}, {1, 0.5f}, {-20, 0}, {130, 70});
    // The monospaced style gives the digits equal width, so the time does not shift sideways as it
    // counts.
    hud.deliveryTimerText = &AddText(time, "00:00", 36, TextAlignment::Right, FontStyle::Mono);
}

void BuildBoxInfo(UIManager& hud, engine::Transform& root) {
    RectTransform& panel = Rect("BoxInfo", root, {0, 0.5f}, {0, 0.5f}, {40, 140}, {640, 170});
    AddImage(panel, PanelColor);
    RectTransform& iconRect = Rect("Icon", panel.GetTransform(), {0, 0.5f}, {0, 0.5f}, {18, 0}, {110, 110});
    Image& icon = AddImage(iconRect, Color::white, HudSprites::EmptyBox);
    RectTransform& captions = Rect("Labels", panel.GetTransform(), {0, 0.5f}, {0, 0.5f}, {146, 0}, {130, 130});
    // Captions and values are two separate texts that line up only because font size, line spacing
    // and height match and neither wraps. Change these in both, and write the values in the order
    // product, items, size, one line each.
    Text& labels = AddText(captions, "Product\nItems\nSize", 28, TextAlignment::Left, FontStyle::Bold, Gold);
    labels.lineSpacing = 0.1f;
    labels.wrap = false;
    RectTransform& infoRect = Rect("InfoText", panel.GetTransform(), {0, 0.5f}, {0, 0.5f}, {284, 0}, {346, 130});
    Text& info = AddText(infoRect, "", 28, TextAlignment::Left);
    info.lineSpacing = 0.1f;
    info.wrap = false;
    auto* boxInfo = panel.GetGameObject().AddComponent<BoxInfo>();
    boxInfo->iconImage = &icon;
    boxInfo->infoText = &info;
    hud.boxInfo = boxInfo;
}

} // namespace

engine::GameObject& HudBuilder::Build() {
    // Comes first because the widgets below refer to these sprites by name.
    HudSprites::RegisterAll();
    engine::GameObject* root = engine::GameObject::Create(RootName);
    root->AddComponent<RectTransform>();
    auto* canvas = root->AddComponent<Canvas>();
    // Positions and sizes in this file are in units of a 1920 by 1080 screen; the match of 0.5
    // weighs width and height equally when another screen shape is scaled.
    canvas->referenceResolution = {1920, 1080};
    canvas->matchWidthOrHeight = 0.5f;
    auto* hud = root->AddComponent<UIManager>();
    engine::Transform& t = root->GetTransform();

    BuildMobileControls(*hud, t);
    BuildKeyPrompts(*hud, t);

    RectTransform& cross = Rect("Crosshair", t, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {18, 18});
    hud->crosshair = &AddImage(cross, Color::white, HudSprites::Crosshair);
    RectTransform& ring = Rect("HoldProgress", t, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {84, 84});
    Image& progress = AddImage(ring, Gold, HudSprites::Ring);
    // A filled radial image is drawn as a sector, so a single ring can show how much of a hold has
    // passed.
    progress.type = ImageType::Filled;
    progress.fillMethod = FillMethod::Radial360;
    progress.fillOrigin = 2;
    hud->holdProgressImage = &progress;

    BuildHintLine(t, ControlMode::Mobile);
    BuildHintLine(t, ControlMode::PC);
    BuildBoxInfo(*hud, t);
    BuildDeliveryTimer(*hud, t);
    // One rule for what covers what: the display's own readouts (clock, money, mission) lie beneath every
    // full-screen panel; the pause menu opens over the panels; the message log stays readable over everything
    // (it never catches the pointer) and keeps to the top band, which every panel leaves free of controls.
    hud->readouts = &Stretch(DisplayName, t);
    Stretch(PanelsName, t);
    SettingsPanel::Build(t, *hud);
    BuildMessageLog(*hud, t);
    return *root;
}

// Falls back to the HUD root if it has no panel layer, so the caller still gets a usable parent.
// Content added there becomes a later child than the message log and is drawn over it.
engine::Transform& HudBuilder::Panels(engine::GameObject& hudRoot) {
    engine::Transform* layer = hudRoot.GetTransform().Find(PanelsName);
    return layer ? *layer : hudRoot.GetTransform();
}

// Goes up from the panel layer to its parent and looks for the display layer there. If there is no
// parent or no such child, it returns `panels` itself; passing a root without a parent therefore
// gives back that root.
engine::Transform& HudBuilder::DisplayBeside(engine::Transform& panels) {
    engine::Transform* root = panels.Parent();
    engine::Transform* layer = root ? root->Find(DisplayName) : nullptr;
    return layer ? *layer : panels;
}

// Without a data manager in the scene the press saves nothing and leaves only an error in the log;
// this function shows the player no message.
void HudBuilder::SaveGame() {
    if (DataManager* data = DataManager::Instance()) {
        data->SaveGameClick();
        return;
    }
    engine::Log::Error("Save: the scene has no data manager; nothing was saved");
}

} // namespace Quillmarsh::Aislewise
