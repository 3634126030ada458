// Plays the real game in a window (under Xvfb when there is no display) from an input script: the player
// turns to the display counter, walks up to it so the view rests on its glass, opens the pause menu with
// Escape, clicks its save button with the mouse and closes the menu again. Then the save file must exist and
// the last frame must show the heads-up display with the saved message and the crosshair back.
#include "engine/math/Color.h"

#include <gtest/gtest.h>
#include <stb/stb_image.h>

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

namespace {

namespace fs = std::filesystem;

fs::path Executable() {
#ifdef AISLEWISE_EXECUTABLE
    return AISLEWISE_EXECUTABLE;
#else
    std::error_code ec;
    return fs::read_symlink("/proc/self/exe", ec).parent_path().parent_path() / "app" / "aislewise";
#endif
}

bool IsOnPath(const std::string& program) {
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

/// Runs the program with its output in `logFile`; the exit code, or -1 when it could not be run.
int RunProgram(std::vector<std::string> args, const fs::path& logFile) {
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

struct Png {
    int w = 0, h = 0;
    std::vector<uint8_t> rgba;
    /// Pixel coordinates from the top-left, as the image is stored.
    engine::Color At(int x, int y) const {
        const size_t i = (static_cast<size_t>(y) * w + x) * 4;
        return engine::Color::FromBytes(rgba[i], rgba[i + 1], rgba[i + 2]);
    }
};

bool IsSuccessGreen(engine::Color c) {
    return c.g > c.r + 0.2f && c.g > c.b + 0.1f;
}

int CountBright(const Png& png, int left, int top, int right, int bottom) {
    int bright = 0;
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x) {
            engine::Color c = png.At(x, y);
            if (c.r > 0.85f && c.g > 0.85f && c.b > 0.85f)
                ++bright;
        }
    return bright;
}

TEST(StoreRun, WalkFocusAndSaveShowsTheHudAndWritesTheSave) {
    const fs::path game = Executable();
    ASSERT_TRUE(fs::exists(game)) << game;
    const bool hasDisplay = std::getenv("DISPLAY") != nullptr;
    if (!hasDisplay && !IsOnPath("xvfb-run"))
        GTEST_SKIP() << "no display and no xvfb-run";

    const fs::path root = fs::temp_directory_path() / ("aislewise_e2e_" + std::to_string(::getpid()));
    fs::remove_all(root);
    fs::create_directories(root / "data");
    fs::create_directories(root / "config");
    ::setenv("AISLEWISE_DATA_DIR", (root / "data").c_str(), 1);
    ::setenv("AISLEWISE_CONFIG_DIR", (root / "config").c_str(), 1);
    const fs::path script = fs::path(__FILE__).parent_path() / "walk_focus_save.json";
    const fs::path screenshot = root / "store.png";
    const fs::path log = root / "run.log";

    std::vector<std::string> args;
    if (!hasDisplay)
        args = {"xvfb-run", "-a", "-s", "-screen 0 1280x720x24"};
    for (const std::string& a : {game.string(), std::string("--input-script"), script.string(),
                                 std::string("--screenshot"), screenshot.string(), std::string("--frames"),
                                 std::string("90"), std::string("--size"), std::string("1280x720")})
        args.push_back(a);
    const int code = RunProgram(args, log);
    std::ifstream logStream(log);
    const std::string output((std::istreambuf_iterator<char>(logStream)), std::istreambuf_iterator<char>());
    ASSERT_EQ(code, 0) << output;

    EXPECT_NE(output.find("Game saved successfully"), std::string::npos) << output;
    const fs::path save = root / "data" / "GameData.dat";
    ASSERT_TRUE(fs::exists(save)) << output;
    EXPECT_GT(fs::file_size(save), 0u);

    Png png;
    int channels = 0;
    uint8_t* pixels = stbi_load(screenshot.c_str(), &png.w, &png.h, &channels, 4);
    ASSERT_TRUE(pixels) << "cannot read " << screenshot;
    png.rgba.assign(pixels, pixels + static_cast<size_t>(png.w) * png.h * 4);
    stbi_image_free(pixels);
    ASSERT_EQ(png.w, 1280);
    ASSERT_EQ(png.h, 720);
    std::cerr << "screenshot: " << screenshot << "\n";

    // With the mouse and keyboard the display has no save button of its own: the pause menu's is the one.
    EXPECT_FALSE(IsSuccessGreen(png.At(1130, 30))) << "no save button in the corner";
    // The message log at the top centre: the success icon strip and the line's white text.
    EXPECT_TRUE(IsSuccessGreen(png.At(372, 47))) << "message icon";
    EXPECT_GT(CountBright(png, 400, 28, 900, 66), 150) << "message text";
    // The crosshair dot at the centre.
    EXPECT_GT(CountBright(png, 634, 354, 646, 366), 4) << "crosshair";

    fs::remove_all(root);
}

} // namespace
