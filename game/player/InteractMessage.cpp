/*
 * Shows and hides the hint by switching its whole object on and off, with the label looked up once
 * on waking.
 */
#include "game/player/InteractMessage.h"

#include "engine/core/GameObject.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/ui/Text.h"

namespace Quillmarsh::Aislewise {

void InteractMessage::Awake() {
    messageText = engine::Ref<engine::ui::Text>(GetComponentInChildren<engine::ui::Text>(true));
    // A line authored hidden wakes only when first shown, and must not hide itself then.
    if (!isDisplaying)
        Hide();
}

void InteractMessage::Display(const std::string& message) {
    if (engine::PlayerPrefs::GetInt(DisplayPreference, 1) <= 0)
        return;
    // Activating an object for the first time runs Awake inside that call, so the flag must be up
    // before it and down after it.
    isDisplaying = true;
    GetGameObject().SetActive(true);
    isDisplaying = false;
    // Written after activation because Awake is what finds the label; before a first showing the
    // handle is still null.
    if (engine::ui::Text* label = messageText.Get())
        label->text = message;
}

void InteractMessage::Hide() {
    GetGameObject().SetActive(false);
}

bool InteractMessage::IsShown() const {
    return GetGameObject().IsActiveSelf();
}

std::string InteractMessage::Text() const {
    const engine::ui::Text* label = messageText.Get();
    return label ? label->text : std::string();
}

} // namespace Quillmarsh::Aislewise
