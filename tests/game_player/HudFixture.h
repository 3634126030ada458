#pragma once
// Small builders shared by the heads-up display tests: a headless world with scripted keys, the real display
// built as the store scene builds it, and a private preferences folder.
#include "tests/support/game/GameFixture.h"

#include "content/player/HudBuilder.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Cursor.h"
#include "engine/input/InputSystem.h"
#include "engine/input/Screen.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/platform/PlayerPrefs.h"
#include "game/core/GameConfig.h"
#include "game/player/UIManager.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <unistd.h>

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

/// The store's display, woken as a scene load wakes it (every object exists before the first hook runs).
inline UIManager& BuildHud(testing_support::TestWorld& tw) {
    engine::Screen::width = 1280;
    engine::Screen::height = 720;
    engine::Cursor::visible = true;
    engine::Cursor::lockState = engine::CursorLockMode::None;
    tw.World().BeginBuild();
    engine::GameObject& root = Quillmarsh::Aislewise::HudBuilder::Build();
    tw.World().EndBuild();
    return *root.GetComponent<UIManager>();
}

} // namespace hud_fixture
