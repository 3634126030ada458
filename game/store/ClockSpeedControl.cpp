/*
 * Steps through a list of speeds and hands the chosen one to the day clock and the label. Button
 * and key both end in NextSpeed, and Apply is the one place that writes the speed out.
 */
#include "game/store/ClockSpeedControl.h"

#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/GameConfig.h"
#include "game/frontend/AudioManager.h"
#include "game/store/TimeManager.h"

#include <fmt/format.h>

namespace Quillmarsh::Aislewise {

void ClockSpeedControl::Start() {
    const GameConfig* config = GameConfig::Instance();
    isMobileControl = config && config->ControlMode() == ControlMode::Mobile;
    if (engine::ui::Button* press = button.Get())
        press->onClick.AddListener(*this, [this] { NextSpeed(); });
    // Sets clock and label to the first speed before any press.
    Apply();
}

void ClockSpeedControl::Update() {
    if (!isMobileControl && engine::Input::GetKeyDown(key))
        NextSpeed();
}

float ClockSpeedControl::CurrentSpeed() const {
    // An empty list counts as speed 1, which also avoids a modulo by zero.
    return speeds.empty() ? 1.0f : speeds[index % speeds.size()];
}

void ClockSpeedControl::NextSpeed() {
    if (speeds.empty())
        return;
    // With three speeds the index runs 0, 1, 2, 0.
    index = (index + 1) % speeds.size();
    Apply();
    if (AudioManager* audio = AudioManager::Instance())
        audio->PlaySFX(AudioID::Click);
}

void ClockSpeedControl::Apply() {
    if (TimeManager* clock = TimeManager::Instance())
        clock->SetTimeScale(CurrentSpeed());
    if (engine::ui::Text* text = label.Get())
        text->text = fmt::format("x{:g}", CurrentSpeed());
}

} // namespace Quillmarsh::Aislewise
