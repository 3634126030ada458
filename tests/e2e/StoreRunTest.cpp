// Plays the real game in a window (under Xvfb when there is no display) from an input script: the player
// turns and walks a few steps into the store, opens the pause menu with
// Escape, clicks its save button with the mouse and closes the menu again. Then the save file must exist and
// the last frame must show the heads-up display with the saved message and the crosshair back.
#include "GameProcess.h"

#include "engine/math/Color.h"

#include <gtest/gtest.h>
#include <stb/stb_image.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using e2e::Executable;
using e2e::IsOnPath;
using e2e::RunProgram;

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
