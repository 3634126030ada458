/*
 * Turns calls from the rest of the game into what the display shows: which widgets are active,
 * what they say and whether the cursor is free. The first enable picks the control mode, and with
 * it the action controls and hint line that later calls use. Crosshair requests meet in
 * ToggleCrosshair, which weighs them against open overlays so that crosshair, joystick and cursor
 * change together. Missing scene objects that matter are reported through one shared log guard.
 */
#include "game/player/UIManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Cursor.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/OnScreenButton.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/GameConfig.h"
#include "game/player/BoxInfo.h"
#include "game/player/IActionUI.h"
#include "game/player/InteractMessage.h"
#include "game/player/Message.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerStateManager.h"

#include <algorithm>
#include <cstdlib>
#include <fmt/format.h>

#include "game/frontend/SettingsWindow.h"

#include "game/customers/ChatBubble.h"
#include "game/store/StoreManager.h"

using namespace Quillmarsh::Aislewise;

namespace {
void SetObjectActive(engine::Component* component, bool active) {
    if (component)
        component->GetGameObject().SetActive(active);
}
} // namespace

UIManager* UIManager::Instance() {
    return instance.Get();
}

void UIManager::Awake() {
    instance = engine::Ref<UIManager>(this);
    canvas = engine::Ref<engine::ui::Canvas>(GetComponentInChildren<engine::ui::Canvas>(true));
    if (!canvas)
        ReportMissing("a canvas among its descendants");
}

void UIManager::OnDestroy() {
    // Clears the shared pointer only if it still names this object. A newer manager may have taken
    // it over already, and the old one's destruction must not wipe that out.
    if (instance.Raw() == this)
        instance.Reset();
}

void UIManager::OnEnable() {
    // Enabling the display again keeps the chosen mode and does not reset widgets that are in use.
    if (hasSelectedMode)
        return;
    hasSelectedMode = true;
    SelectControlMode();
}

void UIManager::SelectControlMode() {
    const GameConfig* config = GameConfig::Instance();
    // Without a configuration the mobile mode is chosen.
    const ControlMode mode = config ? config->ControlMode() : ControlMode::Mobile;
    isMobileControl = mode == ControlMode::Mobile;

    engine::ui::RectTransform* shown = isMobileControl ? actionButtonsParent.Get() : actionPromptsParent.Get();
    engine::ui::RectTransform* hidden = isMobileControl ? actionPromptsParent.Get() : actionButtonsParent.Get();
    // Only controls under the shown parent are listed, so ToggleActionUI cannot reach those of the
    // other mode.
    actionUIs.clear();
    if (shown) {
        for (IActionUI* control : shown->GetComponentsInChildren<IActionUI>(false))
            actionUIs.emplace_back(control);
    } else {
        ReportMissing(isMobileControl ? "the parent of the action buttons" : "the parent of the action prompts");
    }
    SetObjectActive(hidden, false);
    if (!isMobileControl && shown)
        shown->anchoredPosition.x = 0.0f;

    interactMessage.Reset();
    // The first hint line made for this mode wins; without one the reference stays null after the
    // reset above.
    for (Quillmarsh::Aislewise::InteractMessage* hint :
         GetComponentsInChildren<Quillmarsh::Aislewise::InteractMessage>(true)) {
        if (hint->ControlMode() == mode) {
            interactMessage = engine::Ref<Quillmarsh::Aislewise::InteractMessage>(hint);
            break;
        }
    }
    if (!interactMessage)
        ReportMissing("a hint line for the configured control mode");

    // Starting state: everything off except the crosshair. The mode has to be set before this
    // point, because the interact button and the cursor depend on it.
    HideBoxInfo();
    ToggleInteractButton(false);
    ToggleCrosshair(true);
    for (const auto& control : actionUIs)
        if (IActionUI* ui = control.Get())
            ui->SetActive(false);
    ToggleDeliveryTimer(false);
    UpdateHoldProgress(0.0f);
}

Message* UIManager::Message() const {
    return message.Get();
}
PriceCustomizer* UIManager::PriceCustomizer() const {
    return priceCustomizer.Get();
}
PCMonitor* UIManager::PCMonitor() const {
    return pcMonitor.Get();
}
CashRegister* UIManager::CashRegister() const {
    return cashRegister.Get();
}
PaymentTerminal* UIManager::PaymentTerminal() const {
    return paymentTerminal.Get();
}
SummaryScreen* UIManager::SummaryScreen() const {
    return summaryScreen.Get();
}
SkipDialog* UIManager::SkipDialog() const {
    return skipDialog.Get();
}
VirtualKeyboard* UIManager::VirtualKeyboard() const {
    return virtualKeyboard.Get();
}
::LabelCustomizer* UIManager::LabelCustomizer() const {
    return labelCustomizer.Get();
}
InteractMessage* UIManager::InteractMessage() const {
    return interactMessage.Get();
}
void UIManager::SetInteractMessage(Quillmarsh::Aislewise::InteractMessage* value) {
    interactMessage = engine::Ref<Quillmarsh::Aislewise::InteractMessage>(value);
}
bool UIManager::IsGamePaused() const {
    return engine::Time::timeScale < 1.0f;
}
engine::ui::Canvas* UIManager::Canvas() const {
    return canvas.Get();
}

void UIManager::ToggleActionUI(ActionType actionType, bool active, std::function<void()> action) {
    // Empty references are skipped, and the first control of the type is used.
    auto found = std::find_if(actionUIs.begin(), actionUIs.end(), [actionType](const engine::Ref<IActionUI>& c) {
        return c && c->ActionType() == actionType;
    });
    if (found == actionUIs.end()) {
        ReportMissing(fmt::format("an action control of type {}", static_cast<int>(actionType)));
        return;
    }
    IActionUI& control = **found;
    control.SetActive(active);
    // Old handlers go first, so repeated calls do not stack up and one click runs one action. This
    // also happens when hiding, so no stale action stays attached.
    control.OnClick().RemoveAllListeners();
    if (action)
        control.OnClick().AddListener(std::move(action));
}

bool UIManager::IsPointerOverlayOpen() const {
    const SettingsWindow* window = pauseMenu.Get();
    if (window && window->IsOpen())
        return true;
    // The day's summary keeps the store blocked, and its Continue needs the pointer, until it is pressed.
    const StoreManager* store = StoreManager::Instance();
    return store && store->IsUIBlockingActions();
}

void UIManager::ToggleCrosshair(bool active) {
    // A state change behind the settings window must not lock the cursor away from it.
    const bool show = active && !IsPointerOverlayOpen();
    if (crosshair)
        SetObjectActive(crosshair.Get(), show);
    else
        ReportMissing("the crosshair");
    // The joystick follows the crosshair but is optional, so its absence is not reported.
    SetObjectActive(joystick.Get(), show);
    // The mobile mode leaves the cursor's visibility and lock untouched.
    if (isMobileControl)
        return;
    engine::Cursor::visible = !show;
    engine::Cursor::lockState = show ? engine::CursorLockMode::Locked : engine::CursorLockMode::None;
}

void UIManager::RestoreCrosshair() {
    const PlayerController* player = engine::FindObjectOfType<PlayerController>();
    // An overlay must already count as closed when it calls this. ToggleCrosshair checks again,
    // and an overlay that still reads as open would keep the crosshair hidden.
    ToggleCrosshair(!player || PlayerStateManager::IsCrosshairShown(player->StateManager().CurrentState()));
}

void UIManager::ToggleInteractButton(bool active) {
    // The button matters only in the mobile mode, so its absence is reported only there.
    if (!interactButton) {
        if (isMobileControl)
            ReportMissing("the interact button");
        return;
    }
    SetObjectActive(interactButton.Get(), active && isMobileControl);
}

void UIManager::UpdateHoldProgress(float progress) {
    engine::ui::Image* bar = holdProgressImage.Get();
    if (!bar) {
        ReportMissing("the hold progress bar");
        return;
    }
    // A brief press does not flash the bar, because it stays hidden up to and including 0.2. It
    // therefore appears already about a fifth full, and 0.5 shows it half full.
    if (progress > 0.2f) {
        if (!bar->GetGameObject().IsActiveSelf())
            bar->GetGameObject().SetActive(true);
        bar->fillAmount = std::clamp(progress, 0.0f, 1.0f);
    } else {
        bar->GetGameObject().SetActive(false);
    }
}

std::string UIManager::FormatDeliveryTime(int seconds) {
    // The countdown never shows a sign; the cast keeps the most negative value from overflowing.
    const long long s = std::llabs(static_cast<long long>(seconds));
    // Minutes wrap at 60, which is what drops the hours. A value of -75 reads "01:15", the same as
    // 75.
    return fmt::format("{:02}:{:02}", (s / 60) % 60, s % 60);
}

void UIManager::UpdateDeliveryTimer(int time) {
    engine::ui::Text* label = deliveryTimerText.Get();
    if (!label) {
        ReportMissing("the delivery timer text");
        return;
    }
    // The text is written even when the panel is about to hide, so at zero the label holds "00:00"
    // rather than the last second shown.
    ToggleDeliveryTimer(true);
    label->text = FormatDeliveryTime(time);
    if (time < 1)
        ToggleDeliveryTimer(false);
}

void UIManager::ToggleDeliveryTimer(bool active) {
    engine::ui::Text* label = deliveryTimerText.Get();
    if (!label) {
        ReportMissing("the delivery timer text");
        return;
    }
    // Switching the parent hides the whole panel along with the text; a label without a parent is
    // switched by itself.
    engine::Transform* panel = label->GetTransform().Parent();
    (panel ? panel->GetGameObject() : label->GetGameObject()).SetActive(active);
}

void UIManager::DisplayBoxInfo(const Box& box) {
    BoxInfo* panel = boxInfo.Get();
    if (!panel) {
        ReportMissing("the box information panel");
        return;
    }
    panel->GetGameObject().SetActive(true);
    panel->UpdateInfo(box);
}

void UIManager::HideBoxInfo() {
    if (!boxInfo) {
        ReportMissing("the box information panel");
        return;
    }
    SetObjectActive(boxInfo.Get(), false);
}

ChatBubble* UIManager::ShowChatBubble(const std::string& chat, engine::Transform& speaker) {
    engine::ui::Canvas* host = canvas.Get();
    if (!host || chatBubbleTemplate.empty()) {
        // When both are missing the canvas is the one reported.
        ReportMissing(host ? "the chat bubble template" : "a canvas for chat bubbles");
        return nullptr;
    }
    engine::GameObject* created = engine::World::Current().Instantiate(chatBubbleTemplate, &host->GetTransform());
    if (!created)
        return nullptr; // the world has named the unknown template
    // Siblings are drawn in order, so the first one lies under the others.
    created->GetTransform().SetAsFirstSibling();
    ChatBubble* bubble = created->GetComponent<ChatBubble>();
    if (!bubble) {
        ReportMissing("a chat bubble on the chat bubble template");
        // The template has already been placed under the canvas, so it is removed again instead of
        // staying there as an object nobody controls.
        engine::Destroy(created);
        return nullptr;
    }
    bubble->Show(chat, speaker);
    return bubble;
}

void UIManager::Update() {
    if (engine::Input::GetKeyDown(pauseKey))
        OnPauseKey();
}

void UIManager::OnPauseKey() {
    SettingsWindow* window = pauseMenu.Get();
    if (!window) {
        ReportMissing("the settings window");
        return;
    }
    // An open window closes whatever the time scale is. Opening needs the scale to be at least 1,
    // so the key does nothing while the game is already stopped by something else.
    if (window->IsOpen()) {
        window->Close();
    } else if (!IsGamePaused()) {
        window->Open();
    }
}

void UIManager::ReportMissing(const std::string& what) const {
    // The set is keyed by the text, and the insert fails for a text already reported. Two action
    // types give two texts, so each gets its own entry in the log.
    if (!reportedFaults.insert(what).second)
        return;
    engine::Log::Error("{}: the heads-up display has no {}; the call is ignored", GetGameObject().Name(), what);
}

std::vector<engine::ui::Rect> UIManager::ReadoutScreenRects() const {
    std::vector<engine::ui::Rect> rects;
    const engine::ui::RectTransform* layer = readouts.Get();
    // A missing layer gives an empty list without a report, so callers simply have nothing to
    // avoid.
    if (!layer)
        return rects;
    for (const engine::Transform* child : layer->GetTransform().Children()) {
        const engine::GameObject& go = child->GetGameObject();
        // Destroyed or hidden readouts take up no room on screen. Only direct children are looked
        // at, and one without a rectangle is left out.
        if (!go.IsAlive() || !go.IsActiveInHierarchy())
            continue;
        if (const auto* rect = go.GetComponent<engine::ui::RectTransform>())
            rects.push_back(rect->ScreenRect());
    }
    return rects;
}
