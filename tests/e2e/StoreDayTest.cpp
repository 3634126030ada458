// Plays a day of the store through the real executable, as a new player would, at the fixed headless frame
// rate so every step lands on its frame: speed the clock up, open the doors, walk out to the sign and open the
// store, let the clock run into the night, rename the store on its name board, save from the settings window.
// Then start the game again and save once more: the store keeps its name and gains no boxes.
#include "tests/e2e/GameRun.h"

#include "game/save/SaveSystem.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;
using Quillmarsh::Aislewise::GameData;
using Quillmarsh::Aislewise::SaveSystem;

struct GameRun {
    int code = -1;
    std::string output;
};

GameRun PlayHeadless(const fs::path& root, const fs::path& script, int frames, const std::string& name) {
    const fs::path log = root / (name + ".log");
    GameRun run;
    run.code = e2e::RunProgram({e2e::Executable().string(), "--headless", "--pc", "--frames", std::to_string(frames),
                                "--input-script", script.string()},
                               log);
    run.output = e2e::ReadText(log);
    return run;
}

GameData Saved(const fs::path& saveFolder) {
    SaveSystem::LoadResult loaded = SaveSystem::LoadData(saveFolder.string(), "GameData");
    EXPECT_TRUE(loaded.Value()) << loaded.Error();
    return *loaded.Value();
}

TEST(StoreDay, OpenTheStoreRunIntoTheNightRenameSaveAndComeBack) {
    ASSERT_TRUE(fs::exists(e2e::Executable())) << e2e::Executable();
    const e2e::GameFolders folders;
    const fs::path root = folders.Root();
    const fs::path here = fs::path(__FILE__).parent_path();

    const GameRun day = PlayHeadless(root, here / "open_night_rename_save.json", 1200, "day");
    ASSERT_EQ(day.code, 0) << day.output;
    EXPECT_NE(day.output.find("Game saved successfully"), std::string::npos) << day.output;
    const GameData first = Saved(folders.Data());
    EXPECT_EQ(first.StoreName, "CORNER SHOP");
    EXPECT_TRUE(first.SavedBoxes.empty()) << "a new store holds no loose boxes";
    EXPECT_FALSE(first.SavedFurnitures.empty()) << "the starting furniture";
    // Saved after dark and before closing time.
    EXPECT_GE(first.TotalMinutes, 20 * 60);
    EXPECT_LT(first.TotalMinutes, 22 * 60);

    const GameRun again = PlayHeadless(root, here / "restart_save.json", 300, "again");
    ASSERT_EQ(again.code, 0) << again.output;
    EXPECT_NE(again.output.find("Game saved successfully"), std::string::npos) << again.output;
    const GameData second = Saved(folders.Data());
    EXPECT_EQ(second.StoreName, "CORNER SHOP") << "the board showed the saved name";
    EXPECT_EQ(second.SavedBoxes.size(), first.SavedBoxes.size()) << "loading adds no boxes";
    EXPECT_EQ(second.SavedFurnitures.size(), first.SavedFurnitures.size());
    EXPECT_GE(second.TotalMinutes, first.TotalMinutes);
    EXPECT_EQ(second.TotalDays, first.TotalDays);
}

} // namespace
