/*
 * Assembles the pause window's widgets in code and wires them to a SettingsWindow component that
 * runs them. The build goes from backdrop to panel to controls, then adds the component, fills its
 * references and binds the buttons to it. The finished window is also stored in the display's
 * pauseMenu, so both the caller and the display can reach it.
 */
#include "content/frontend/SettingsPanel.h"

#include "content/player/HudBuilder.h"
#include "content/WidgetKit.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/frontend/RichTextLinkHandler.h"
#include "game/frontend/SettingsWindow.h"
#include "game/player/UIManager.h"

#include <fmt/format.h>

#include <string_view>

namespace Quillmarsh::Aislewise {

namespace {

using engine::Color;
using engine::Vector2;
using namespace engine::ui;
using namespace WidgetKit;

// The box is centred at x = -90 and 420 wide, so its text starts at -300, 60 units inside the left
// edge of the 720-wide panel. The controls line up on the right instead: the sliders end at 140 +
// 170 = 310 and the check box at 286 + 24 = 310.
Text& RowCaption(engine::Transform& panel, const std::string& name, const std::string& caption, float y) {
    // Left-aligned from the panel's margin, wide enough for the longest caption on one line.
    Text& text = Label(panel, name, {-90, y}, {420, 50}, 32, TextAlignment::Left);
    text.text = caption;
    return text;
}

} // namespace

SettingsWindow& SettingsPanel::Build(engine::Transform& hudRoot, UIManager& hud) {
    engine::GameObject* root = engine::GameObject::Create(RootName, &hudRoot);
    // Switched off while the references below are set, so the window wakes with all of them in place.
    root->SetActive(false);
    auto* rootRect = root->AddComponent<RectTransform>();
    rootRect->StretchToParent();
    Fill(*rootRect, Color::black, true);

    RectTransform& panel = At("MainPanel", root->GetTransform(), {0.5f, 0.5f}, {0, 0}, {720, 600});
    Fill(panel, Card, true);
    engine::Transform& p = panel.GetTransform();

    Label(p, "Title", {0, 235}, {500, 70}, 52, TextAlignment::Center, FontStyle::Bold, Accent).text = "Settings";
    Button& close = PushButton(p, "CloseButton", "X", {312, 252}, {64, 64}, Track);

    RowCaption(p, "MusicCaption", "Music", 140);
    Slider& music = HorizontalSlider(p, "MusicSlider", {140, 140}, 340);
    RowCaption(p, "EffectsCaption", "Effects", 65);
    Slider& effects = HorizontalSlider(p, "EffectsSlider", {140, 65}, 340);
    RowCaption(p, "HintCaption", "Show interact hints", -10);
    Toggle& hints = CheckBox(p, "HintToggle", {286, -10}, 48);

    Button& save = PushButton(p, SaveButtonName, "SAVE GAME", {0, -105}, {440, 72}, Confirm);
    // This listener needs no window, so it can be attached here; the Bind calls have to wait until
    // the component exists.
    save.onClick.AddListener([] { HudBuilder::SaveGame(); });
    Button& privacy = PushButton(p, "PrivacyButton", "PRIVACY POLICY", {-160, -205}, {310, 58}, Track);
    Button& menu = PushButton(p, "MainMenuButton", "MAIN MENU", {160, -205}, {310, 58}, Track);
    // The address itself, clickable, for a player who wants to know where the button leads.
    Text& link = Label(p, PrivacyLinkName, {0, -262}, {640, 36}, 24, TextAlignment::Center, FontStyle::Regular, Muted);
    // The link target keeps the full address, while the visible text starts after the "//". The
    // address must contain "//": otherwise npos + 2 wraps round to 1 and only the first character
    // is cut.
    link.text =
        fmt::format("Privacy policy: <link=\"{0}\"><color=#FFB414>{1}</color></link>", PrivacyPolicyUrl,
                    std::string_view(PrivacyPolicyUrl).substr(std::string_view(PrivacyPolicyUrl).find("//") + 2));
    link.raycastTarget = true;
    link.GetGameObject().AddComponent<RichTextLinkHandler>();

    auto* window = root->AddComponent<SettingsWindow>();
    window->mainPanel = &panel;
    window->bgmSlider = &music;
    window->sfxSlider = &effects;
    window->audioMixer = &engine::AudioMixer::Main();
    window->interactMessageToggle = &hints;
    window->privacyPolicyUrl = PrivacyPolicyUrl;
    Bind(close, *window, &SettingsWindow::Close);
    Bind(privacy, *window, &SettingsWindow::PrivacyPolity);
    Bind(menu, *window, &SettingsWindow::BackMenu);
    // Set before the root is switched on, so code that runs on activation already finds the window
    // through the display.
    hud.pauseMenu = window;
    root->SetActive(true);
    return *window;
}

} // namespace Quillmarsh::Aislewise
