// Plays the real game in a window (under Xvfb when there is no display) from an input script: New Game in the
// menu, then in the store the player turns to the display counter, walks up to it so the view rests on its
// glass, opens the pause menu with Escape, clicks its save button with the mouse and closes the menu again.
// Then the save file must exist and the last frame must show the heads-up display with the saved message and the
// crosshair back.
#include "tests/e2e/GameRun.h"

#include <gtest/gtest.h>

namespace {

using namespace e2e;

bool IsSuccessGreen(engine::Color c) {
    return c.g > c.r + 0.2f && c.g > c.b + 0.1f;
}

TEST(StoreRun, WalkFocusAndSaveShowsTheHudAndWritesTheSave) {
    ASSERT_TRUE(fs::exists(Executable())) << Executable();
    SKIP_WITHOUT_WINDOW_UNLESS_CI(CanOpenWindow(), "no display and no xvfb-run");

    GameFolders folders;
    const fs::path script = fs::path(__FILE__).parent_path() / "walk_focus_save.json";
    const fs::path screenshot = folders.Root() / "store.png";
    std::string output;
    ASSERT_EQ(folders.Play(script, 170, screenshot, output), 0) << output;

    EXPECT_NE(output.find("Game saved successfully"), std::string::npos) << output;
    const fs::path save = folders.Data() / "GameData.dat";
    ASSERT_TRUE(fs::exists(save)) << output;
    EXPECT_GT(fs::file_size(save), 0u);

    Png png;
    ASSERT_TRUE(LoadPng(screenshot, png)) << "cannot read " << screenshot;
    ASSERT_EQ(png.w, 1280);
    ASSERT_EQ(png.h, 720);

    // With the mouse and keyboard the display has no save button of its own: the pause menu's is the one.
    EXPECT_FALSE(IsSuccessGreen(png.At(1130, 30))) << "no save button in the corner";
    // The message log at the top centre: the success icon strip and the line's white text.
    EXPECT_TRUE(IsSuccessGreen(png.At(372, 47))) << "message icon";
    EXPECT_GT(png.Count(400, 28, 900, 66, IsBright), 150) << "message text";
    // The crosshair dot at the centre.
    EXPECT_GT(png.Count(634, 354, 646, 366, IsBright), 4) << "crosshair";
}

} // namespace
