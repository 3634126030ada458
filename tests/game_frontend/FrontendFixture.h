#pragma once
// Small builders shared by the front-end tests: private save and preference folders, the game's scenes
// registered once, and scripted pointer input.
#include "tests/support/game/GameFixture.h"

#include "content/scenes/SceneRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/input/Screen.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/ui/RectTransform.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace frontend_fixture {

namespace fs = std::filesystem;

using ScopedFolder = testing_support::ScratchFolder;
using testing_support::FindAny;
using testing_support::ScriptInput;

/// A save folder and a preferences folder of the test's own, both left for the game to create.
struct Folders {
    ScopedFolder save{"AISLEWISE_DATA_DIR", ScopedFolder::Made::ByGame};
    ScopedFolder config{"AISLEWISE_CONFIG_DIR", ScopedFolder::Made::ByGame};
};

/// The process id of a process that has ended: a save it left half-written belongs to nobody.
inline pid_t EndedProcess() {
    const pid_t child = ::fork();
    if (child == 0)
        ::_exit(0);
    int status = 0;
    ::waitpid(child, &status, 0);
    return child;
}

inline std::string ReadFile(const fs::path& file) {
    return ScopedFolder::Bytes(file);
}

inline void RegisterGame() {
    Quillmarsh::Aislewise::SceneRegistry::RegisterScenes();
}

inline bool IsShown(const std::string& name) {
    engine::GameObject* go = FindAny(name);
    return go && go->IsActiveInHierarchy();
}

inline engine::Vector2 CentreOf(const std::string& name) {
    return FindAny(name)->GetComponent<engine::ui::RectTransform>()->ScreenRect().Center();
}

/// A press and release of the left button at a screen point over the next frames, then one more frame.
inline void ClickAt(testing_support::TestWorld& tw, engine::Vector2 point) {
    ScriptInput(tw, fmt::format(R"({{"frame": 1, "type": "mouseMove", "x": {0}, "y": {1}}},
                                  {{"frame": 2, "type": "mouseDown", "button": 0}},
                                  {{"frame": 3, "type": "mouseUp", "button": 0}})",
                                point.x, point.y));
    tw.RunFrames(4);
}

} // namespace frontend_fixture
