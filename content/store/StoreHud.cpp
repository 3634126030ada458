/*
 * Builds the store's widgets for the heads-up display in code and wires each game component to the
 * widgets it works on. StoreHud::Build registers the sprites, reads the control mode once, then
 * runs one builder per panel and the fader last. Each builder lays out rectangles with Area or
 * FullScreen, dresses them through WidgetKit, then adds the game component and fills in its
 * pointers. The summary, skip dialog and keyboard are also stored in the UIManager. Creation order
 * matters, because later siblings draw over earlier ones.
 */
#include "content/store/StoreHud.h"

#include "content/player/HudBuilder.h"
#include "content/player/HudSprites.h"
#include "content/WidgetKit.h"
#include "engine/core/GameObject.h"
#include "engine/render/Sprites.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/core/GameConfig.h"
#include "game/frontend/PanelToggle.h"
#include "game/frontend/ScreenFader.h"
#include "game/player/UIManager.h"
#include "game/store/ClockSpeedControl.h"
#include "game/store/DayTimeDisplay.h"
#include "game/store/SkipDialog.h"
#include "game/store/StatsDisplay.h"
#include "game/store/SummaryScreen.h"
#include "game/store/VirtualKeyboard.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace Quillmarsh::Aislewise {

namespace {

using engine::Color;
using engine::Vector2;
using namespace engine::ui;
namespace Kit = WidgetKit;

const Color PanelColor{0.07f, 0.09f, 0.12f, 0.74f};
const Color KeyColor{0.2f, 0.23f, 0.28f, 1.0f};
const Color KeyCap{0.96f, 0.96f, 0.94f, 1.0f};
const Color KeyInk{0.1f, 0.12f, 0.16f, 1.0f};
// These names are both the keys under which the arrows are registered and the values given to the
// tab's image and toggle, so the two uses must stay the same string.
constexpr const char* TabHideIcon = "Store/TabHide";
constexpr const char* TabShowIcon = "Store/TabShow";

// Both anchors share one point, so the size is the rectangle's own width and height, and the
// position is the offset from that point of the parent to the rectangle's pivot. An anchor and
// pivot of {1, 1} with position {-40, -36} therefore puts the top right corner 40 in and 36 down
// from the parent's.
RectTransform& Area(const std::string& name, engine::Transform& parent, Vector2 anchor, Vector2 pivot, Vector2 position,
                    Vector2 size) {
    engine::GameObject* object = engine::GameObject::Create(name, &parent);
    auto* rect = object->AddComponent<RectTransform>();
    rect->anchorMin = rect->anchorMax = anchor;
    rect->pivot = pivot;
    rect->anchoredPosition = position;
    rect->sizeDelta = size;
    return *rect;
}

// The zeros passed to Area are placeholders that StretchToParent replaces, so the rectangle
// follows its parent's size.
RectTransform& FullScreen(const std::string& name, engine::Transform& parent) {
    RectTransform& rect = Area(name, parent, {0, 0}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    rect.StretchToParent();
    return rect;
}

/// A triangle pointing left or right, for the skip dialog's tab.
engine::Sprite Arrow(const char* name, bool pointsLeft) {
    // The pixels are RGBA, four bytes each, row by row. The shape is symmetric about the middle
    // row, so it looks the same whichever end the rows are read from.
    constexpr int side = 64;
    engine::Sprite sprite;
    sprite.name = name;
    sprite.width = sprite.height = side;
    sprite.pixels.resize(side * side * 4);
    for (int py = 0; py < side; ++py)
        for (int px = 0; px < side; ++px) {
            // Takes the pixel's centre to the range -1 to 1: column 0 gives -0.984 and column 63
            // gives 0.984, so the left and right arrows are exact mirror images.
            const float x = (static_cast<float>(px) + 0.5f) / side * 2.0f - 1.0f;
            const float y = (static_cast<float>(py) + 0.5f) / side * 2.0f - 1.0f;
            // Flipping x lets one set of sums draw both arrows, with the tip at 0.5 and the flat
            // base at -0.45.
            const float along = pointsLeft ? -x : x;
            // Inside when |y| is below the half-height left at this distance from the tip (0.5 at x = 0.5).
            const float edge = (0.5f - along) * 0.8f - std::abs(y);
            // One unit is 32 pixels, so edge * side * 0.5 is the vertical distance to the slanted
            // side in pixels. Adding a half and clamping fades that side over one pixel: a centre
            // right on it gets 0.5, which is stored as alpha 128. The base is cut off without a
            // fade.
            const float cover = along > -0.45f ? std::clamp(0.5f + edge * side * 0.5f, 0.0f, 1.0f) : 0.0f;
            uint8_t* p = &sprite.pixels[(static_cast<size_t>(py) * side + px) * 4];
            // Even the transparent pixels are white, so the shape is carried by alpha alone and no
            // dark fringe appears when the edge is filtered.
            p[0] = p[1] = p[2] = 255;
            p[3] = static_cast<uint8_t>(cover * 255.0f + 0.5f);
        }
    return sprite;
}

void RegisterSprites() {
    // The flag lasts as long as the program, so building the display again does not register the
    // sprites a second time.
    static bool isRegistered = false;
    if (isRegistered)
        return;
    isRegistered = true;
    HudSprites::RegisterAll();
    engine::Sprites::Register(TabHideIcon, Arrow(TabHideIcon, true));
    engine::Sprites::Register(TabShowIcon, Arrow(TabShowIcon, false));
}

/// A key cap as the key prompts draw it.
Image& KeyIcon(engine::Transform& parent, const std::string& name, const std::string& key, Vector2 position) {
    // The cap hangs from the middle of its parent's left edge, so the position is the gap to that
    // edge. The image is returned for a caller that has to hand the cap on, as the skip dialog
    // does.
    RectTransform& cap = Area(name, parent, {0, 0.5f}, {0, 0.5f}, position, {46, 46});
    Image& image = Kit::Fill(cap, KeyCap);
    Kit::AddText(Kit::At("KeyLabel", cap.GetTransform(), {0.5f, 0.5f}, {0, 0}, {46, 46}), key, 30,
                 TextAlignment::Center, FontStyle::Bold, KeyInk);
    return image;
}

// Two rows, each 64 high, stand in a block 140 high at the top right corner. The control mode
// changes the block's height on the screen and whether the clock speed is a button or shows a key.
void BuildStatus(engine::Transform& panels, bool isMobile) {
    // With the mobile controls the save button holds the corner; the status sits below it.
    RectTransform& status = Area("StoreStatus", panels, {1, 1}, {1, 1}, {-40, isMobile ? -124.0f : -36.0f}, {500, 140});
    engine::Transform& s = status.GetTransform();

    RectTransform& dayRow = Area("DayTime", s, {0, 1}, {0, 1}, {0, 0}, {500, 64});
    Kit::Fill(dayRow, PanelColor);
    RectTransform& dayText = Area("DayTimeText", dayRow.GetTransform(), {0, 0.5f}, {0, 0.5f}, {16, 0}, {320, 64});
    // The text starts empty and its display component sits on the same object, with no pointer set
    // here. With wrapping off, a long day and time stays on one line.
    Kit::AddText(dayText, "", 29, TextAlignment::Left, FontStyle::Bold).wrap = false;
    dayText.GetGameObject().AddComponent<DayTimeDisplay>();

    RectTransform& speed =
        Area("ClockSpeed", dayRow.GetTransform(), {1, 0.5f}, {1, 0.5f}, {-8, 0}, {isMobile ? 100.0f : 136.0f, 48});
    // The box is 36 wider without the mobile controls, to make room for the key cap at its left
    // beside the speed label.
    Image& speedFace = Kit::Fill(speed, KeyColor, isMobile);
    Text& speedLabel = Kit::AddText(Kit::At("SpeedLabel", speed.GetTransform(), {1, 0.5f}, {-8, 0}, {64, 48}), "x1", 28,
                                    TextAlignment::Right, FontStyle::Bold, WidgetKit::Accent);
    // The control has to exist before the key cap is made, because the cap's caption is read from
    // control->key. The button pointer is set only for the mobile controls and otherwise keeps its
    // default.
    auto* control = speed.GetGameObject().AddComponent<ClockSpeedControl>();
    control->label = &speedLabel;
    if (isMobile) {
        auto* button = speed.GetGameObject().AddComponent<Button>();
        button->targetGraphic = &speedFace;
        control->button = button;
    } else {
        KeyIcon(speed.GetTransform(), "SpeedKey", std::string(engine::KeyCodeName(control->key)), {4, 0});
    }

    // The offset of -76 is the first row's 64 plus a gap of 12, and 76 + 64 fills the block's 140
    // exactly.
    RectTransform& statsRow = Area("Stats", s, {0, 1}, {0, 1}, {0, -76}, {500, 64});
    Kit::Fill(statsRow, PanelColor);
    RectTransform& money = Area("Money", statsRow.GetTransform(), {0, 0.5f}, {0, 0.5f}, {20, 0}, {250, 64});
    Text& moneyText =
        Kit::AddText(money, "", 32, TextAlignment::Left, FontStyle::Bold, Color::FromBytes(120, 220, 140));
    // Measured from the row's left, money takes 20 to 270, the badge 272 to 324 and the level
    // track 336 to 480. Widening one of them means moving its neighbours.
    RectTransform& badge = Area("LevelBadge", statsRow.GetTransform(), {1, 0.5f}, {1, 0.5f}, {-176, 0}, {52, 52});
    Image& badgeImage = Kit::Fill(badge, WidgetKit::Accent);
    badgeImage.sprite = HudSprites::Disc;
    Text& levelText = Kit::AddText(Kit::At("Level", badge.GetTransform(), {0.5f, 0.5f}, {0, 0}, {52, 52}), "", 28,
                                   TextAlignment::Center, FontStyle::Bold, KeyInk);
    RectTransform& track = Area("LevelTrack", statsRow.GetTransform(), {1, 0.5f}, {1, 0.5f}, {-20, 0}, {144, 16});
    Kit::Fill(track, WidgetKit::Track);
    // The fill always spans the whole track, and progress is shown by fillAmount, not by resizing
    // the rectangle. It starts at 0, so the bar is empty until the level is known.
    RectTransform& fillRect = Area("LevelFill", track.GetTransform(), {0, 0}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    fillRect.StretchToParent();
    Image& fill = Kit::Fill(fillRect, WidgetKit::Accent);
    fill.type = ImageType::Filled;
    fill.fillMethod = FillMethod::Horizontal;
    fill.fillAmount = 0.0f;
    // The component sits on the row that holds these widgets, so the plain pointers it gets refer
    // to objects in its own subtree.
    auto* stats = statsRow.GetGameObject().AddComponent<StatsDisplay>();
    stats->moneyDisplay = &moneyText;
    stats->levelDisplay = &levelText;
    stats->levelFill = &fill;
}

// The screen component goes on the root, with the background and the panel as two separate
// children under it. The background is made first so that the panel draws over it.
void BuildSummary(engine::Transform& panels, UIManager& display) {
    RectTransform& root = FullScreen("SummaryScreen", panels);
    RectTransform& background = FullScreen("SummaryBackground", root.GetTransform());
    Kit::Fill(background, {0.02f, 0.03f, 0.05f, 0.62f}, true);
    RectTransform& panel = Area("SummaryPanel", root.GetTransform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {880, 660});
    Kit::Fill(panel, WidgetKit::Card, true);
    engine::Transform& p = panel.GetTransform();
    Kit::Label(p, "Title", {0, 260}, {800, 80}, 52, TextAlignment::Center, FontStyle::Bold, WidgetKit::Accent).text =
        "END OF THE DAY";
    // Captions and values are two texts side by side, and they line up only because y, height,
    // font size, line spacing and wrapping are the same in both. Change these in pairs. The order
    // of the five captions is also the order the values must follow.
    Text& captions = Kit::Label(p, "Captions", {-170, 30}, {420, 330}, 38, TextAlignment::Left, FontStyle::Regular,
                                WidgetKit::Muted);
    captions.text = "Customers\nPrevious balance\nRevenues\nSpending\nBalance";
    captions.lineSpacing = 0.45f;
    captions.wrap = false;
    Text& values = Kit::Label(p, "SummaryValues", {200, 30}, {340, 330}, 38, TextAlignment::Right, FontStyle::Bold);
    values.lineSpacing = 0.45f;
    values.wrap = false;
    Toggle& skip = Kit::CheckBox(p, "SkipToggle", {-300, -180}, 48);
    // Sets the starting state without raising the toggle's change event while the screen is still
    // being built.
    skip.SetIsOnWithoutNotify(false);
    Kit::Label(p, "SkipLabel", {20, -180}, {560, 60}, 32, TextAlignment::Left).text = "Skip to the next morning";
    Button& next = Kit::PushButton(p, "ContinueButton", "CONTINUE", {0, -268}, {380, 84}, WidgetKit::Confirm);
    auto* screen = root.GetGameObject().AddComponent<SummaryScreen>();
    screen->mainBackground = &background;
    screen->mainPanel = &panel;
    screen->valuesText = &values;
    screen->skipToggle = &skip;
    screen->continueButton = &next;
    display.summaryScreen = screen;
}

// The panel is fixed to the left edge of the screen, a little below the middle. The root has no
// fill of its own, so the dialog does not cover the rest of the screen as the summary does.
void BuildSkipDialog(engine::Transform& panels, UIManager& display, bool isMobile) {
    RectTransform& root = FullScreen("SkipDialog", panels);
    // The message ends 18 + 90 = 108 below the top, which is 88 above the bottom, and the button's
    // top is at 20 + 64 = 84. That leaves 4 between them, so a taller message or button needs a
    // taller panel.
    const Vector2 size{600, 196}; // the two lines of the message clear of the button below them
    RectTransform& panel = Area("SkipPanel", root.GetTransform(), {0, 0.36f}, {0, 0.5f}, {0, 0}, size);
    Kit::Fill(panel, WidgetKit::Card, true);
    engine::Transform& p = panel.GetTransform();
    RectTransform& messageRect = Area("SkipMessage", p, {0, 1}, {0, 1}, {32, -18}, {540, 90});
    Text& message = Kit::AddText(messageRect, "The store is closed for the night.\nSkip to the next morning?", 30,
                                 TextAlignment::Left);
    message.lineSpacing = 0.2f;
    RectTransform& buttonRect = Area("SkipButton", p, {0, 0}, {0, 0}, {32, 20}, {isMobile ? 220.0f : 250.0f, 64});
    Image& face = Kit::Fill(buttonRect, WidgetKit::Confirm, isMobile);
    Kit::AddText(Kit::At("Caption", buttonRect.GetTransform(), {1, 0.5f}, {-24, 0}, {150, 64}), "SKIP", 32,
                 TextAlignment::Right, FontStyle::Bold);
    auto* skipButton = buttonRect.GetGameObject().AddComponent<Button>();
    skipButton->targetGraphic = &face;
    // The letter is written out here and not read from a component as the speed key's is, so it
    // does not follow a change of key made elsewhere. The cap is built in both control modes and
    // handed to the dialog.
    Image& key = KeyIcon(buttonRect.GetTransform(), "SkipKey", "Z", {10, 0});

    // The tab at the panel's edge slides it out of the way and back.
    RectTransform& tab = Area("SkipTab", p, {1, 0.5f}, {0, 0.5f}, {0, 0}, {56, 120});
    Kit::Fill(tab, WidgetKit::Card, true);
    RectTransform& iconRect = Area("TabIcon", tab.GetTransform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {34, 34});
    Image& icon = Kit::Fill(iconRect, WidgetKit::Accent);
    // The first icon matches the panel's starting state, which is in view; the toggle gets both
    // icons for later changes.
    icon.sprite = TabHideIcon;
    auto* toggle = tab.GetGameObject().AddComponent<PanelToggle>();
    toggle->panel = &panel;
    toggle->slideOffset = {size.x, 0};
    toggle->toggleImage = &icon;
    toggle->visibleIcon = TabHideIcon;
    toggle->hiddenIcon = TabShowIcon;

    auto* dialog = root.GetGameObject().AddComponent<SkipDialog>();
    dialog->skipButton = skipButton;
    dialog->keyIcon = &key;
    dialog->message = &messageRect.GetGameObject();
    dialog->button = &buttonRect.GetGameObject();
    display.skipDialog = dialog;
}

// Positions count from the panel's centre, so its top is at 260. The rows of keys are centred at
// 150, 60, -30 and -120 and the special keys at -210, whose lower edge of -250 leaves 10 above the
// panel's bottom. Another row would need a taller panel.
void BuildKeyboard(engine::Transform& panels, UIManager& display) {
    RectTransform& root = FullScreen("VirtualKeyboard", panels);
    Kit::Fill(root, {0.0f, 0.0f, 0.0f, 0.18f}, true);
    const Vector2 key{84, 80};
    const float gap = 10;
    const Vector2 panelSize{1000, 520};
    RectTransform& keys = Area("Keys", root.GetTransform(), {0.5f, 0}, {0.5f, 0}, {0, 0}, panelSize);
    Kit::Fill(keys, WidgetKit::Card, true);
    engine::Transform& k = keys.GetTransform();
    const float top = panelSize.y * 0.5f;
    Kit::Label(k, "Hint", {0, top - 38}, {900, 44}, 30, TextAlignment::Center, FontStyle::Regular, WidgetKit::Muted)
        .text = "Type your store's new name";
    const char* rows[] = {"1234567890", "QWERTYUIOP", "ASDFGHJKL'", "ZXCVBNM&-."};
    float y = top - 70 - key.y * 0.5f;
    for (const char* row : rows) {
        const float count = static_cast<float>(std::char_traits<char>::length(row));
        // Centres a row of any length by starting half its width to the left, plus half a key
        // because positions are key centres. Ten keys span 10 * 84 + 9 * 10 = 930, so the first
        // one is at -423 and the last at 423.
        float x = -(count * key.x + (count - 1) * gap) * 0.5f + key.x * 0.5f;
        // The character serves as both the object's name and its caption, so changing a name for
        // tidiness would change what the key does.
        for (const char* c = row; *c; ++c, x += key.x + gap)
            Kit::PushButton(k, std::string(1, *c), std::string(1, *c), {x, y}, key, KeyColor);
        y -= key.y + gap;
    }
    // The special keys: their object names are what the keyboard acts on.
    Kit::PushButton(k, "Back", "BACK", {-330, y}, {230, key.y}, Color::FromBytes(150, 60, 60));
    Kit::PushButton(k, "Space", "SPACE", {0, y}, {400, key.y}, KeyColor);
    Kit::PushButton(k, "Enter", "DONE", {330, y}, {230, key.y}, WidgetKit::Confirm);
    display.virtualKeyboard = root.GetGameObject().AddComponent<VirtualKeyboard>();
}

// Opaque black as built; nothing here lowers it, so clearing the view is left to the ScreenFader
// component.
void BuildFader(engine::Transform& top) {
    RectTransform& rect = FullScreen(StoreHud::FaderName, top);
    Kit::Fill(rect, Color::black, true);
    rect.GetGameObject().AddComponent<ScreenFader>();
}

} // namespace

void StoreHud::Build(engine::Transform& panels, UIManager& display) {
    // Must come first, since the builders refer to sprites by name.
    RegisterSprites();
    const GameConfig* config = GameConfig::Instance();
    // Without a configuration the layout with key prompts is built.
    const bool isMobile = config && config->ControlMode() == ControlMode::Mobile;
    // The status goes under the transform that HudBuilder gives, not under the panels themselves
    // like the dialogs.
    BuildStatus(HudBuilder::DisplayBeside(panels), isMobile);
    BuildSkipDialog(panels, display, isMobile);
    BuildSummary(panels, display);
    BuildKeyboard(panels, display);
    // Over every widget of the display, the message log included.
    engine::Transform* root = panels.Parent();
    // If the panels have no parent the fader goes under them instead, and as the last child it
    // still covers the other panels.
    BuildFader(root ? *root : panels);
}

} // namespace Quillmarsh::Aislewise
