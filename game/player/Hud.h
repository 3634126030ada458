#pragma once
// Short calls on the scene's heads-up display for the store's objects: each does nothing (or writes the engine
// log) where a scene or a test fixture has no display.
#include "game/player/ActionType.h"
#include "game/player/Message.h"

#include <functional>
#include <string>

namespace Quillmarsh::Aislewise::Hud {

/// The on-screen message log: the display's, else any in the scene; null when there is none.
Message* MessageLog();
/// A line on the message log; without one it goes to the engine log.
void Log(const std::string& text, Message::LogType type, float seconds = 2.0f);
void ShowHint(const std::string& text);
void HideHint();
/// Shows or hides the action control of that type with `action` as its only handler.
void ToggleAction(ActionType type, bool active, std::function<void()> action = nullptr);

} // namespace Quillmarsh::Aislewise::Hud
