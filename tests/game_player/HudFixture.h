#pragma once
// What the heads-up display tests share beside the game fixture builder: a control mode held for a scope.
#include "tests/support/game/GameFixture.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Cursor.h"
#include "engine/input/Screen.h"
#include "engine/platform/PlayerPrefs.h"
#include "game/core/GameConfig.h"
#include "game/player/UIManager.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace hud_fixture {

using testing_support::FindAny;
using testing_support::ScriptInput;

/// The control mode the display will read, whatever the shipped configuration says.
class ScopedControlMode {
public:
    explicit ScopedControlMode(Quillmarsh::Aislewise::ControlMode mode) {
        Quillmarsh::Aislewise::GameConfig::SetControlModeOverride(mode);
    }
    ~ScopedControlMode() { Quillmarsh::Aislewise::GameConfig::SetControlModeOverride(std::nullopt); }
};

} // namespace hud_fixture
