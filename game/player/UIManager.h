#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/input/KeyCode.h"
#include "engine/ui/Rect.h"
#include "game/player/ActionType.h"

#include <functional>
#include <set>
#include <string>
#include <vector>

class Box;
class LabelCustomizer;

namespace engine {
class Transform;
}
namespace engine::ui {
class Canvas;
class Image;
class Joystick;
class OnScreenButton;
class RectTransform;
class Text;
} // namespace engine::ui

namespace Quillmarsh::Aislewise {
class BoxInfo;
class CashRegister;
class ChatBubble;
class IActionUI;
class InteractMessage;
class Message;
class PaymentTerminal;
class PCMonitor;
class PriceCustomizer;
class SettingsWindow;
class SkipDialog;
class SummaryScreen;
class VirtualKeyboard;
} // namespace Quillmarsh::Aislewise

/// The store scene's heads-up display: crosshair and joystick, interact button, one action control per action
/// type, hold progress, delivery timer, box information, message log and hint line, and the references through
/// which the store's panels are reached. It picks the control mode once, when first enabled: on-screen buttons
/// for the mobile mode, key prompts for mouse and keyboard. A scene reference that is missing is reported once
/// and the call that needed it does nothing.
class UIManager : public engine::Component {
public:
    // Scene data.
    engine::Ref<engine::ui::Image> crosshair;
    engine::Ref<engine::ui::Joystick> joystick;
    /// Feeds the "Interact" button input.
    engine::Ref<engine::ui::OnScreenButton> interactButton;
    engine::Ref<Quillmarsh::Aislewise::BoxInfo> boxInfo;
    engine::Ref<Quillmarsh::Aislewise::Message> message;
    engine::Ref<Quillmarsh::Aislewise::PriceCustomizer> priceCustomizer;
    engine::Ref<Quillmarsh::Aislewise::PCMonitor> pcMonitor;
    engine::Ref<Quillmarsh::Aislewise::CashRegister> cashRegister;
    engine::Ref<Quillmarsh::Aislewise::PaymentTerminal> paymentTerminal;
    engine::Ref<Quillmarsh::Aislewise::SummaryScreen> summaryScreen;
    engine::Ref<Quillmarsh::Aislewise::SkipDialog> skipDialog;
    engine::Ref<Quillmarsh::Aislewise::VirtualKeyboard> virtualKeyboard;
    engine::Ref<::LabelCustomizer> labelCustomizer;
    /// Its parent object is the timer panel.
    engine::Ref<engine::ui::Text> deliveryTimerText;
    /// A filled image.
    engine::Ref<engine::ui::Image> holdProgressImage;
    /// Template name of a customer's chat bubble.
    std::string chatBubbleTemplate;
    /// Hold the mobile buttons and the key prompts, one control per action type under each.
    engine::Ref<engine::ui::RectTransform> actionButtonsParent;
    engine::Ref<engine::ui::RectTransform> actionPromptsParent;
    engine::Ref<Quillmarsh::Aislewise::SettingsWindow> pauseMenu;
    /// Holds the display's readouts (clock, money, mission tracker), which customers' bubbles keep clear of.
    engine::Ref<engine::ui::RectTransform> readouts;
    engine::KeyCode pauseKey = engine::KeyCode::Escape;

    /// The scene's display; each new store scene's manager replaces the previous one.
    static UIManager* Instance();

    Quillmarsh::Aislewise::Message* Message() const;
    Quillmarsh::Aislewise::PriceCustomizer* PriceCustomizer() const;
    Quillmarsh::Aislewise::PCMonitor* PCMonitor() const;
    Quillmarsh::Aislewise::CashRegister* CashRegister() const;
    Quillmarsh::Aislewise::PaymentTerminal* PaymentTerminal() const;
    Quillmarsh::Aislewise::SummaryScreen* SummaryScreen() const;
    Quillmarsh::Aislewise::SkipDialog* SkipDialog() const;
    Quillmarsh::Aislewise::VirtualKeyboard* VirtualKeyboard() const;
    ::LabelCustomizer* LabelCustomizer() const;
    /// The hint line of the active control mode; null when the scene has none for it.
    Quillmarsh::Aislewise::InteractMessage* InteractMessage() const;
    void SetInteractMessage(Quillmarsh::Aislewise::InteractMessage* value);
    /// The global time scale is below 1.
    bool IsGamePaused() const;
    bool IsMobileControl() const { return isMobileControl; }
    /// The controls of the active mode, in hierarchy order.
    const std::vector<engine::Ref<Quillmarsh::Aislewise::IActionUI>>& ActionUIs() const { return actionUIs; }
    /// The first canvas among the manager's descendants.
    engine::ui::Canvas* Canvas() const;

    /// Shows or hides the control of that type and makes `action` its only click handler (none: no handler).
    void ToggleActionUI(Quillmarsh::Aislewise::ActionType actionType, bool active, std::function<void()> action);
    /// Crosshair and joystick on or off; with mouse and keyboard the cursor is locked exactly while the crosshair
    /// shows. While the settings window is open the crosshair stays hidden and the cursor free: it needs the pointer.
    void ToggleCrosshair(bool active);
    /// What an overlay calls when it closes: the crosshair and cursor as the player's current state wants them
    /// (shown in Free, Holding and Moving; also shown when the scene has no player).
    void RestoreCrosshair();
    /// Hiding always hides; showing shows only in the mobile mode.
    void ToggleInteractButton(bool active);
    /// Above 0.2 shows the bar filled to the progress clamped to 0..1; otherwise hides it.
    void UpdateHoldProgress(float progress);
    /// Shows "mm:ss" of the seconds left (hours dropped), then hides the panel again below 1 second.
    void UpdateDeliveryTimer(int time);
    void ToggleDeliveryTimer(bool active);
    void DisplayBoxInfo(const Box& box);
    void HideBoxInfo();
    /// A new bubble under the canvas, drawn beneath the rest of the display; null when it cannot be made.
    Quillmarsh::Aislewise::ChatBubble* ShowChatBubble(const std::string& chat, engine::Transform& speaker);

    /// Screen rects of the shown readouts under `readouts`.
    std::vector<engine::ui::Rect> ReadoutScreenRects() const;
    /// "mm:ss" of a number of seconds, without the hours: 75 gives "01:15", 3661 gives "01:01".
    static std::string FormatDeliveryTime(int seconds);

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnDestroy() override;

private:
    void SelectControlMode();
    bool IsPointerOverlayOpen() const;
    void OnPauseKey();
    /// Logs a scene fault once per kind, so a frame-by-frame caller does not flood the log.
    void ReportMissing(const std::string& what) const;

    engine::Ref<engine::ui::Canvas> canvas;
    bool isMobileControl = false;
    std::vector<engine::Ref<Quillmarsh::Aislewise::IActionUI>> actionUIs;
    engine::Ref<Quillmarsh::Aislewise::InteractMessage> interactMessage;
    bool hasSelectedMode = false;
    mutable std::set<std::string> reportedFaults;

    static inline engine::Ref<UIManager> instance;
};
