#pragma once
// Running the real executable from a test: where it is, whether a display (or Xvfb) is at hand, spawning it with
// its output in a log file, and reading its screenshot back.
#include "engine/math/Color.h"

#include <gtest/gtest.h>
#include <stb/stb_image.h>

#include <cstdint>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <spawn.h>
#include <string>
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

/// Empty "data" and "config" folders under a new folder named `prefix` and the process id, which the game run
/// from this test uses for its save and preferences; the new folder.
inline fs::path FreshRunFolders(const std::string& prefix) {
    const fs::path root = fs::temp_directory_path() / (prefix + std::to_string(::getpid()));
    fs::remove_all(root);
    fs::create_directories(root / "data");
    fs::create_directories(root / "config");
    ::setenv("AISLEWISE_DATA_DIR", (root / "data").c_str(), 1);
    ::setenv("AISLEWISE_CONFIG_DIR", (root / "config").c_str(), 1);
    return root;
}

/// Runs the program with its output in `logFile`; the exit code, or -1 when it could not be run.
inline int RunProgram(std::vector<std::string> args, const fs::path& logFile) {
    std::vector<char*> argv;
    for (std::string& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, logFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    pid_t pid = 0;
    const int spawned = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0)
        return -1;
    int status = 0;
    if (waitpid(pid, &status, 0) < 0)
        return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

/// The game in a 1280 x 720 window (under Xvfb without a display), with its log.
struct GameRun {
    int exitCode = -1;
    std::string output;
};

inline bool CanRunWindowed() {
    return std::getenv("DISPLAY") != nullptr || IsOnPath("xvfb-run");
}

inline GameRun RunGame(const std::vector<std::string>& gameArgs, const fs::path& logFile) {
    std::vector<std::string> args;
    if (std::getenv("DISPLAY") == nullptr)
        args = {"xvfb-run", "-a", "-s", "-screen 0 1280x720x24"};
    args.push_back(Executable().string());
    for (const std::string& a : gameArgs)
        args.push_back(a);
    for (const char* a : {"--size", "1280x720"})
        args.emplace_back(a);
    GameRun run;
    run.exitCode = RunProgram(args, logFile);
    std::ifstream logStream(logFile);
    run.output.assign(std::istreambuf_iterator<char>(logStream), std::istreambuf_iterator<char>());
    return run;
}

struct Png {
    int w = 0, h = 0;
    std::vector<uint8_t> rgba;
    /// Pixel coordinates from the top-left, as the image is stored.
    engine::Color At(int x, int y) const {
        const size_t i = (static_cast<size_t>(y) * w + x) * 4;
        return engine::Color::FromBytes(rgba[i], rgba[i + 1], rgba[i + 2]);
    }
};

/// False (the image left empty) when the file cannot be read.
inline bool ReadPng(const fs::path& file, Png& png) {
    int channels = 0;
    uint8_t* pixels = stbi_load(file.c_str(), &png.w, &png.h, &channels, 4);
    if (!pixels)
        return false;
    png.rgba.assign(pixels, pixels + static_cast<size_t>(png.w) * png.h * 4);
    stbi_image_free(pixels);
    return true;
}

inline int CountBright(const Png& png, int left, int top, int right, int bottom) {
    int bright = 0;
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x) {
            engine::Color c = png.At(x, y);
            if (c.r > 0.85f && c.g > 0.85f && c.b > 0.85f)
                ++bright;
        }
    return bright;
}

} // namespace e2e
