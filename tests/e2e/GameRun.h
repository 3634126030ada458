#pragma once
// Runs the real executable for the end-to-end tests: under Xvfb when there is no display, with folders of the
// test's own, and reads back its output and its screenshot.
#include "engine/math/Color.h"
#include "tests/support/Png.h"
#include "tests/support/WindowCheck.h"
#include "tests/support/game/ScratchFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <spawn.h>
#include <string>
#include <string_view>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace e2e {

namespace fs = std::filesystem;

inline fs::path Executable() {
#ifdef AISLEWISE_EXECUTABLE
    return AISLEWISE_EXECUTABLE;
#else
    std::error_code ec;
    return fs::read_symlink("/proc/self/exe", ec).parent_path().parent_path() / "app" / "aislewise";
#endif
}

inline bool IsOnPath(const std::string& program) {
    const char* path = std::getenv("PATH");
    std::string dirs = path ? path : "";
    size_t start = 0;
    while (start <= dirs.size()) {
        size_t end = dirs.find(':', start);
        std::string dir = dirs.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (!dir.empty() && ::access((fs::path(dir) / program).c_str(), X_OK) == 0)
            return true;
        if (end == std::string::npos)
            break;
        start = end + 1;
    }
    return false;
}

/// Whether a window can be opened here: a display, or Xvfb to make one.
inline bool CanOpenWindow() {
    return std::getenv("DISPLAY") != nullptr || IsOnPath("xvfb-run");
}

/// Runs the program with its output in `logFile`, its environment this process's plus `environment`
/// ("NAME=VALUE" entries, which win over inherited ones); the exit code, or -1 when it could not be run.
inline int RunProgram(std::vector<std::string> args, const fs::path& logFile,
                      std::vector<std::string> environment = {}) {
    std::vector<char*> envp;
    for (std::string& entry : environment)
        envp.push_back(entry.data());
    for (char** inherited = environ; *inherited; ++inherited) {
        const std::string_view whole(*inherited);
        const std::string_view name = whole.substr(0, whole.find('='));
        bool isOverridden = false;
        for (const std::string& entry : environment)
            isOverridden = isOverridden || entry.compare(0, name.size() + 1, std::string(name) + "=") == 0;
        if (!isOverridden)
            envp.push_back(*inherited);
    }
    envp.push_back(nullptr);
    std::vector<char*> argv;
    for (std::string& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, logFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    pid_t pid = 0;
    const int spawned = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0)
        return -1;
    int status = 0;
    if (waitpid(pid, &status, 0) < 0)
        return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

inline std::string ReadText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

using testing_support::LoadPng;
using testing_support::Png;

inline bool IsBright(engine::Color c) {
    return c.r > 0.85f && c.g > 0.85f && c.b > 0.85f;
}

/// A save folder and a preferences folder of the test's own, named in the environment of the game it starts.
class GameFolders {
public:
    const fs::path& Root() const { return data.Outside(); }
    const fs::path& Data() const { return data.Path(); }

    /// Runs the game in a 1280x720 window for `frames` frames with `script`, writing `screenshot`; the exit code,
    /// with the game's output in `output`.
    int Play(const fs::path& script, int frames, const fs::path& screenshot, std::string& output,
             const std::vector<std::string>& extraArgs = {}) const {
        std::vector<std::string> args;
        if (std::getenv("DISPLAY") == nullptr)
            args = {"xvfb-run", "-a", "-s", "-screen 0 1280x720x24"};
        for (const std::string& a : {Executable().string(), std::string("--input-script"), script.string(),
                                     std::string("--screenshot"), screenshot.string(), std::string("--frames"),
                                     std::to_string(frames), std::string("--size"), std::string("1280x720")})
            args.push_back(a);
        args.insert(args.end(), extraArgs.begin(), extraArgs.end());
        const fs::path log = Root() / (screenshot.stem().string() + ".log");
        const int code = RunProgram(args, log);
        output = ReadText(log);
        return code;
    }

private:
    testing_support::ScratchFolder data{"AISLEWISE_DATA_DIR"};
    testing_support::ScratchFolder config{"AISLEWISE_CONFIG_DIR"};
};

} // namespace e2e
