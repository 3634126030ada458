// Plays a day of the store through the real executable, as a new player would, at the fixed headless frame
// rate so every step lands on its frame: speed the clock up, open the doors, walk out to the sign and open the
// store, let the clock run into the night, rename the store on its name board, save from the settings window.
// Then start the game again and save once more: the store keeps its name and gains no boxes.
#include "GameProcess.h"

#include "game/core/SaveSystem.h"
#include "game/core/TimeRange.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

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
    std::ifstream in(log);
    run.output.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return run;
}

GameData Saved(const fs::path& root) {
    SaveSystem::LoadResult loaded = SaveSystem::LoadData((root / "data").string(), "GameData");
    EXPECT_EQ(loaded.Status, SaveSystem::LoadStatus::Loaded) << loaded.Error;
    return loaded.Data;
}

TEST(StoreDay, OpenTheStoreRunIntoTheNightRenameSaveAndComeBack) {
    ASSERT_TRUE(fs::exists(e2e::Executable())) << e2e::Executable();
    const fs::path root = fs::temp_directory_path() / ("aislewise_e2e_day_" + std::to_string(::getpid()));
    fs::remove_all(root);
    fs::create_directories(root / "data");
    fs::create_directories(root / "config");
    ::setenv("AISLEWISE_DATA_DIR", (root / "data").c_str(), 1);
    ::setenv("AISLEWISE_CONFIG_DIR", (root / "config").c_str(), 1);
    const fs::path here = fs::path(__FILE__).parent_path();

    const GameRun day = PlayHeadless(root, here / "open_night_rename_save.json", 860, "day");
    ASSERT_EQ(day.code, 0) << day.output;
    EXPECT_NE(day.output.find("Game saved successfully"), std::string::npos) << day.output;
    const GameData first = Saved(root);
    EXPECT_EQ(first.StoreName, "CORNER SHOP");
    EXPECT_TRUE(first.SavedBoxes.empty()) << "a new store holds no loose boxes";
    EXPECT_FALSE(first.SavedFurnitures.empty()) << "the starting furniture";
    // Saved after dark and before closing time.
    EXPECT_GE(first.TotalMinutes, 20 * 60);
    EXPECT_LT(first.TotalMinutes, 22 * 60);

    const GameRun again = PlayHeadless(root, here / "restart_save.json", 60, "again");
    ASSERT_EQ(again.code, 0) << again.output;
    EXPECT_NE(again.output.find("Game saved successfully"), std::string::npos) << again.output;
    const GameData second = Saved(root);
    EXPECT_EQ(second.StoreName, "CORNER SHOP") << "the board showed the saved name";
    EXPECT_EQ(second.SavedBoxes.size(), first.SavedBoxes.size()) << "loading adds no boxes";
    EXPECT_EQ(second.SavedFurnitures.size(), first.SavedFurnitures.size());
    EXPECT_GE(second.TotalMinutes, first.TotalMinutes);
    EXPECT_EQ(second.TotalDays, first.TotalDays);

    fs::remove_all(root);
}

} // namespace
