/*
 * Builds the mission readout and the tab that slides it away, drawing the tab's two arrow icons in
 * code instead of loading them. Build registers the icons, lays out texts, key cap, collect button
 * and tab under a switched-off root, and hands the widgets to a MissionTracker on that root before
 * switching it on. The tab's PanelToggle moves the panel, while a click on the collect button goes
 * straight to the MissionManager.
 */
#include "content/missions/MissionPanel.h"

#include "content/player/HudBuilder.h"
#include "content/WidgetKit.h"
#include "engine/core/GameObject.h"
#include "engine/render/Sprites.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/frontend/PanelToggle.h"
#include "game/missions/MissionManager.h"
#include "game/missions/MissionTracker.h"

#include <algorithm>
#include <cmath>

namespace Quillmarsh::Aislewise {

namespace {

using engine::Color;
using namespace engine::ui;
using namespace WidgetKit;

const Color PanelColor{0.07f, 0.09f, 0.12f, 0.74f};
constexpr engine::Vector2 PanelSize{540, 150};
constexpr float TabWidth = 44.0f;

/// A white chevron pointing left (`direction` -1) or right (+1), anti-aliased over about a pixel.
engine::Sprite Chevron(const char* name, float direction) {
    constexpr int size = 64;
    engine::Sprite sprite;
    sprite.name = name;
    sprite.width = sprite.height = size;
    sprite.pixels.resize(static_cast<size_t>(size) * size * 4);
    for (int py = 0; py < size; ++py)
        for (int px = 0; px < size; ++px) {
            // Pixel centres map to the range -1 to 1, and multiplying by the direction mirrors the
            // picture. At 1 the tip lies left of the middle with the arms opening to the right; at
            // -1 it is the other way round.
            const float x = ((static_cast<float>(px) + 0.5f) / size * 2.0f - 1.0f) * direction;
            const float y = 1.0f - (static_cast<float>(py) + 0.5f) / size * 2.0f;
            // Distance to the two strokes meeting at the tip (-0.3, 0).
            const float along = std::abs(y);
            // Each arm follows x = 0.9 * |y| - 0.3. The factor 0.74 is about 1 / sqrt(1 + 0.9 *
            // 0.9) and turns the horizontal gap into the perpendicular distance, so the stroke
            // keeps an even width along its slope.
            const float distance = std::abs((x + 0.3f) - along * 0.9f) * 0.74f;
            // One unit is 32 pixels, so the half width of 0.13 gives a stroke about 8 pixels wide.
            // Coverage is one half exactly on the edge and runs from 0 to 1 within a pixel.
            const float inStroke = std::clamp(0.5f + (0.13f - distance) * size * 0.5f, 0.0f, 1.0f);
            const float inSpan = std::clamp(0.5f + (0.55f - along) * size * 0.5f, 0.0f, 1.0f);
            uint8_t* p = &sprite.pixels[(static_cast<size_t>(py) * size + px) * 4];
            // Pure white, with the shape held in the alpha alone, so the image's colour can tint
            // the icon.
            p[0] = p[1] = p[2] = 255;
            p[3] = static_cast<uint8_t>(std::min(inStroke, inSpan) * 255.0f + 0.5f);
        }
    return sprite;
}

void RegisterTabIcons() {
    // Registration outlives a single panel, so a second Build finds the icons and does not draw
    // them again.
    if (!engine::Sprites::Find(MissionPanel::HideIcon))
        engine::Sprites::Register(MissionPanel::HideIcon, Chevron(MissionPanel::HideIcon, 1.0f));
    if (!engine::Sprites::Find(MissionPanel::ShowIcon))
        engine::Sprites::Register(MissionPanel::ShowIcon, Chevron(MissionPanel::ShowIcon, -1.0f));
}

} // namespace

MissionTracker& MissionPanel::Build(engine::Transform& panels, UIManager&) {
    RegisterTabIcons();
    // A readout of the display, so every panel opens over it.
    engine::GameObject* root = engine::GameObject::Create(RootName, &HudBuilder::DisplayBeside(panels));
    root->SetActive(false);
    auto* rect = root->AddComponent<RectTransform>();
    rect->Place({0, 1}, {40, -128}, PanelSize);
    Fill(*rect, PanelColor);
    engine::Transform& t = root->GetTransform();

    AddText(At("Caption", t, {0, 1}, {20, -10}, {200, 30}), "MISSION", 22, TextAlignment::Left, FontStyle::Bold,
            Accent);
    Text& section =
        AddText(At("MissionSection", t, {0, 1}, {20, -40}, {500, 40}), "", 32, TextAlignment::Left, FontStyle::Bold);
    // One line each: a wrapped title would run into the detail, which starts just 6 below it.
    section.wrap = false;
    Text& detail = AddText(At("MissionDetail", t, {0, 1}, {20, -86}, {500, 40}), "", 28, TextAlignment::Left);
    detail.wrap = false;
    // Covers the same band as the section and detail together (40 + 6 + 40 = 86), so text in both
    // places at once would overlap.
    Text& text = AddText(At("MissionText", t, {0, 1}, {20, -40}, {500, 86}), "", 26, TextAlignment::Left,
                         FontStyle::Regular, Muted);

    // The reward key's cap, read by players who collect by key.
    RectTransform& cap = At("RewardKey", t, {1, 1}, {-16, -10}, {40, 40});
    Image& keyIcon = Fill(cap, {0.96f, 0.96f, 0.94f, 1.0f});
    AddText(At("KeyLabel", cap.GetTransform(), {0.5f, 0.5f}, {0, 0}, {40, 40}), "M", 26, TextAlignment::Center,
            FontStyle::Bold, {0.1f, 0.12f, 0.16f, 1.0f});

    Button& reward = PushButton(t, "RewardButton", "COLLECT", {150, -40}, {140, 48}, Confirm);
    reward.GetGameObject().SetActive(false);
    // The manager is looked up at each click, so it need not exist when the panel is built;
    // without one the click does nothing.
    reward.onClick.AddListener([] {
        if (MissionManager* missions = MissionManager::Instance())
            missions->AdvanceMission();
    });

    // A child of the panel, placed against its right edge, so it travels with the panel. Sliding
    // by 580, the panel's width of 540 plus its left margin of 40, brings the tab to the screen's
    // edge.
    RectTransform& tab = At(TabName, t, {1, 0.5f}, {TabWidth, 0}, {TabWidth, PanelSize.y});
    Fill(tab, PanelColor, true);
    RectTransform& arrow = At("Icon", tab.GetTransform(), {0.5f, 0.5f}, {0, 0}, {28, 28});
    Image& tabIcon = Fill(arrow, Color::white);
    auto* toggle = tab.GetGameObject().AddComponent<PanelToggle>();
    toggle->panel = rect;
    // Hidden, only the tab stays at the screen's edge.
    toggle->slideOffset = {PanelSize.x + 40, 0};
    toggle->toggleImage = &tabIcon;
    toggle->visibleIcon = HideIcon;
    toggle->hiddenIcon = ShowIcon;

    auto* tracker = root->AddComponent<MissionTracker>();
    tracker->missionText = &text;
    tracker->missionSection = &section;
    tracker->missionDetail = &detail;
    tracker->rewardButton = &reward;
    tracker->keyIcon = &keyIcon;
    root->SetActive(true);
    return *tracker;
}

} // namespace Quillmarsh::Aislewise
