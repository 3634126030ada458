// The game as a new player meets it, through the real executable in a window: from an empty data folder the
// menu offers New Game but no Continue; New Game opens the store; there the player takes $1,000 with the debug
// key, saves from the pause menu and leaves for the main menu, which now offers Continue; Continue opens the
// same store (the money is still there when it is saved again). And --help prints the usage.
#include "game/save/GameDataSerializer.h"
#include "tests/e2e/GameRun.h"

#include <gtest/gtest.h>

namespace {

using namespace e2e;

bool IsContinueBlue(engine::Color c) {
    return c.b > c.r + 0.3f && c.b > c.g + 0.2f;
}
bool IsNewGameGreen(engine::Color c) {
    return c.g > c.r + 0.2f && c.g > c.b + 0.2f;
}

/// The top button of the menu's column, where Continue stands when there is a save.
int TopButtonPixels(const Png& png, bool (*test)(engine::Color)) {
    return png.Count(130, 255, 400, 295, test);
}

int Occurrences(const std::string& text, const std::string& what) {
    int count = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
        ++count;
    return count;
}

TEST(MenuRun, NewGameSaveMainMenuAndContinueReturnToTheSameStore) {
    ASSERT_TRUE(fs::exists(Executable())) << Executable();
    SKIP_WITHOUT_WINDOW_UNLESS_CI(CanOpenWindow(), "no display and no xvfb-run");
    GameFolders folders;
    fs::remove_all(folders.Data()); // a first start: not even the folder exists
    const fs::path here = fs::path(__FILE__).parent_path();
    std::string output;
    Png png;

    ASSERT_EQ(folders.Play(here / "wait.json", 90, folders.Root() / "first.png", output), 0) << output;
    ASSERT_TRUE(LoadPng(folders.Root() / "first.png", png));
    EXPECT_GT(TopButtonPixels(png, IsNewGameGreen), 2000) << "New Game heads the menu";
    EXPECT_EQ(TopButtonPixels(png, IsContinueBlue), 0) << "no Continue without a save";

    ASSERT_EQ(folders.Play(here / "menu_round_trip.json", 480, folders.Root() / "trip.png", output), 0) << output;
    EXPECT_EQ(Occurrences(output, "Game saved successfully"), 2) << output;
    EXPECT_EQ(output.find("could not"), std::string::npos) << output;
    const std::string bytes = ReadText(folders.Data() / "GameData.dat");
    const auto saved = Quillmarsh::Aislewise::GameDataSerializer::FromBytes(
        std::span(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()));
    ASSERT_TRUE(saved.Ok()) << saved.Error();
    EXPECT_EQ(saved.Value().PlayerMoney, engine::Decimal(3000)) << "the second save is of the store the first one made";
    ASSERT_TRUE(LoadPng(folders.Root() / "trip.png", png));
    EXPECT_GT(png.Count(400, 28, 900, 66, IsBright), 150) << "the saved line over the store";

    ASSERT_EQ(folders.Play(here / "wait.json", 90, folders.Root() / "again.png", output), 0) << output;
    ASSERT_TRUE(LoadPng(folders.Root() / "again.png", png));
    EXPECT_GT(TopButtonPixels(png, IsContinueBlue), 2000) << "Continue heads the menu once there is a save";
}

TEST(MenuRun, HelpPrintsTheUsageAndExitsWithoutAWindow) {
    ASSERT_TRUE(fs::exists(Executable())) << Executable();
    GameFolders folders;
    const fs::path log = folders.Root() / "help.log";
    EXPECT_EQ(RunProgram({Executable().string(), "--help"}, log), 0);
    const std::string usage = ReadText(log);
    EXPECT_NE(usage.find("usage:"), std::string::npos) << usage;
    EXPECT_NE(usage.find("--mobile|--pc"), std::string::npos) << usage;
    EXPECT_EQ(RunProgram({Executable().string(), "--mobile", "--pc", "--headless"}, log), 2);
    EXPECT_NE(ReadText(log).find("cannot both be given"), std::string::npos);
}

} // namespace
