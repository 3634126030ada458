/*
 * Looks the display up afresh on each call and keeps no pointer to it, so callers need no null
 * checks of their own.
 */
#include "game/player/Hud.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/player/InteractMessage.h"
#include "game/player/UIManager.h"

namespace Quillmarsh::Aislewise::Hud {

Message* MessageLog() {
    if (UIManager* display = UIManager::Instance())
        if (Message* log = display->Message())
            return log;
    // Reached both without a display and when the display has no log of its own; the scene search
    // runs again on each such call.
    return engine::FindObjectOfType<Message>();
}

void Log(const std::string& text, Message::LogType type, float seconds) {
    if (Message* log = MessageLog())
        log->Log(text, type, seconds);
    else
        engine::Log::Info("{}", text);
}

void ShowHint(const std::string& text) {
    if (UIManager* display = UIManager::Instance())
        if (InteractMessage* hint = display->InteractMessage())
            hint->Display(text);
}

void HideHint() {
    if (UIManager* display = UIManager::Instance())
        if (InteractMessage* hint = display->InteractMessage())
            hint->Hide();
}

// Without a display the handler is dropped, not kept for one that appears later.
void ToggleAction(ActionType type, bool active, std::function<void()> action) {
    if (UIManager* display = UIManager::Instance())
        display->ToggleActionUI(type, active, std::move(action));
}

} // namespace Quillmarsh::Aislewise::Hud
