#pragma once
// Small builders shared by the heads-up display tests: a headless world with scripted keys, the real display
// built as the store scene builds it, and a private preferences folder.
#include "tests/support/TestWorld.h"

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

/// Feeds a script of input entries (the JSON array's members) from the next frame on.
inline void ScriptInput(testing_support::TestWorld& tw, const std::string& entries) {
    auto script = engine::ScriptedInputSource::Parse("[" + entries + "]");
    ASSERT_TRUE(script.error.empty()) << script.error;
    tw.World().System<engine::InputSystem>().SetSource(std::move(script.source));
}

/// Preferences in a folder of their own for the test's life.
class ScopedConfigFolder {
public:
    ScopedConfigFolder() {
        folder = std::filesystem::temp_directory_path() / ("aislewise_hud_" + std::to_string(::getpid()));
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        const char* old = std::getenv("AISLEWISE_CONFIG_DIR");
        if (old)
            previous = old;
        ::setenv("AISLEWISE_CONFIG_DIR", folder.c_str(), 1);
        engine::PlayerPrefs::Reload();
    }
    ~ScopedConfigFolder() {
        if (previous)
            ::setenv("AISLEWISE_CONFIG_DIR", previous->c_str(), 1);
        else
            ::unsetenv("AISLEWISE_CONFIG_DIR");
        engine::PlayerPrefs::Reload();
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
    }

private:
    std::filesystem::path folder;
    std::optional<std::string> previous;
};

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

/// The first alive object of that name, hidden ones included.
inline engine::GameObject* FindAny(const std::string& name) {
    for (engine::GameObject* go : engine::World::Current().Objects())
        if (go->IsAlive() && go->Name() == name)
            return go;
    return nullptr;
}

} // namespace hud_fixture
