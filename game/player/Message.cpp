/*
 * One call takes a line all the way: it records it, writes it to the engine log, updates icon and
 * label, refits the bar and starts the fades. Waking must come first, since it finds the canvas
 * group and label and notes the bar's height. A missing part skips only the steps that need it.
 */
#include "game/player/Message.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"

#include <algorithm>

namespace Quillmarsh::Aislewise {

engine::Color Message::ColorOf(LogType type) {
    const char* hex = "#637080";
    switch (type) {
    case LogType::Success:
        hex = "#249061";
        break;
    case LogType::Warning:
        hex = "#FFDC70";
        break;
    case LogType::Error:
        hex = "#A3333E";
        break;
    default:
        break;
    }
    // White is used only if a colour string fails to parse.
    return engine::Color::FromHex(hex).value_or(engine::Color::white);
}

void Message::Awake() {
    canvasGroup = engine::Ref<engine::ui::CanvasGroup>(GetComponent<engine::ui::CanvasGroup>());
    messageText = engine::Ref<engine::ui::Text>(GetComponentInChildren<engine::ui::Text>(true));
    if (engine::ui::CanvasGroup* group = canvasGroup.Get())
        group->alpha = 0.0f;
    else
        engine::Log::Warning("{}: the message log has no canvas group; its lines will not fade",
                             GetGameObject().Name());
    if (engine::ui::Text* label = messageText.Get())
        label->text.clear();
    // Read once, before a line has been fitted; a later reading could already include the growth
    // for a long line.
    if (const auto* bar = GetComponent<engine::ui::RectTransform>())
        baseHeight = bar->sizeDelta.y;
}

void Message::FitToText() {
    auto* bar = GetComponent<engine::ui::RectTransform>();
    engine::ui::Text* label = messageText.Get();
    auto* textRect = label ? label->GetComponent<engine::ui::RectTransform>() : nullptr;
    if (!bar || !textRect)
        return;
    // Starts from the built height, not the current one, so the bar shrinks back after a long
    // line. With a built height of 40, text 30 high gives 30 + 24 = 54, while text 10 high gives
    // 34 and the bar stays at 40.
    const float height = std::max(baseHeight, label->PreferredSize().y + 2.0f * TextMargin);
    bar->sizeDelta.y = height;
    textRect->sizeDelta.y = height;
    if (engine::ui::Image* icon = Icon.Get())
        if (auto* iconRect = icon->GetComponent<engine::ui::RectTransform>())
            iconRect->sizeDelta.y = height;
}

float Message::Alpha() const {
    const engine::ui::CanvasGroup* group = canvasGroup.Get();
    return group ? group->alpha : 0.0f;
}

void Message::Log(const std::string& message, LogType logType, float time) {
    text = message;
    type = logType;
    iconColor = ColorOf(logType);
    displayTime = time;
    switch (logType) {
    case LogType::Warning:
        engine::Log::Warning("[message] {}", message);
        break;
    case LogType::Error:
        engine::Log::Error("[message] {}", message);
        break;
    default:
        engine::Log::Info("[message] {}", message);
        break;
    }

    if (engine::ui::Image* icon = Icon.Get())
        icon->color = iconColor;
    if (engine::ui::Text* label = messageText.Get())
        label->text = message;
    // Must follow the label's new text, whose preferred size it measures.
    FitToText();
    engine::ui::CanvasGroup* group = canvasGroup.Get();
    if (!group)
        return;
    // A new line restarts the cycle from wherever the previous one had got to.
    engine::Tweens::Kill(group);
    // The weak handle covers a group destroyed during the fade-in. The fade-out starts only from
    // that fade's completion, with `time` as its delay: 2 seconds make 0.5 + 2 + 0.5 = 3 in all
    // from the start.
    engine::Ref<engine::ui::CanvasGroup> target(group);
    engine::ui::UiTweens::Fade(*group, 1.0f, FadeSeconds).OnComplete([target, time] {
        if (engine::ui::CanvasGroup* shown = target.Get())
            engine::ui::UiTweens::Fade(*shown, 0.0f, FadeSeconds).SetDelay(time);
    });
}

} // namespace Quillmarsh::Aislewise
