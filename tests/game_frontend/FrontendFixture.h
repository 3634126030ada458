#pragma once
// Small builders shared by the front-end tests: private save and preference folders, the game's scenes
// registered once, and scripted pointer input.
#include "tests/support/TestWorld.h"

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

/// Points an environment variable at a fresh folder (not created) for the test's life.
class ScopedFolder {
public:
    ScopedFolder(const char* variable, const std::string& tag) : variable(variable) {
        root = fs::temp_directory_path() / fmt::format("aislewise_frontend_{}_{}", tag, ::getpid());
        fs::remove_all(root);
        fs::create_directories(root);
        path = root / "folder";
        if (const char* old = std::getenv(variable))
            previous = old;
        ::setenv(variable, path.c_str(), 1);
        engine::PlayerPrefs::Reload();
    }
    ~ScopedFolder() {
        if (previous)
            ::setenv(variable, previous->c_str(), 1);
        else
            ::unsetenv(variable);
        engine::PlayerPrefs::Reload();
        std::error_code ec;
        fs::remove_all(root, ec);
    }
    const fs::path& Path() const { return path; }
    /// Beside the folder, outside it.
    const fs::path& Outside() const { return root; }
    void Create() const { fs::create_directories(path); }
    void Write(const std::string& name, const std::string& text = "x") const {
        Create();
        std::ofstream(path / name, std::ios::binary) << text;
    }

private:
    const char* variable;
    fs::path root;
    fs::path path;
    std::optional<std::string> previous;
};

/// A save folder and a preferences folder of the test's own.
struct Folders {
    ScopedFolder save{"AISLEWISE_DATA_DIR", "save"};
    ScopedFolder config{"AISLEWISE_CONFIG_DIR", "config"};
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
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void RegisterGame() {
    Quillmarsh::Aislewise::SceneRegistry::RegisterScenes();
}

inline void ScriptInput(testing_support::TestWorld& tw, const std::string& entries) {
    auto script = engine::ScriptedInputSource::Parse("[" + entries + "]");
    ASSERT_TRUE(script) << script.Error();
    tw.World().System<engine::InputSystem>().SetSource(std::move(script).Value());
}

/// The first alive object of that name, hidden ones included.
inline engine::GameObject* FindAny(const std::string& name) {
    for (engine::GameObject* go : engine::World::Current().Objects())
        if (go->IsAlive() && go->Name() == name)
            return go;
    return nullptr;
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
