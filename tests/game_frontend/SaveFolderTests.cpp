// What lies at the save's place in the save folder, and what the player is told when a save fails.
#include "tests/game_core/StoreFixture.h"

#include "game/save/SaveSystem.h"
#include "game/save/UnreadableSave.h"
#include "tests/game_frontend/FrontendFixture.h"
#include "tests/support/FileSizeLimit.h"

#include <gtest/gtest.h>

using namespace store_fixture;

namespace {

// Each case first makes a real save, then puts a link in its place and opens the store again.
// Whether or not the link could be read, saving must replace it with a regular file and leave what
// it pointed to as it was.
TEST(SaveFolder, ALinkAtTheSavesPlaceIsSetAsideAndTheNewSaveIsARegularFile) {
    struct Case {
        const char* name;
        /// Makes the link in `folder`, pointing beside it into `outside`.
        std::function<void(const fs::path& folder, const fs::path& outside)> make;
        // True when the link leads to a readable save, which is then loaded like any other.
        // Otherwise the store reports a load error and begins a new game.
        bool loadsTheTarget;
    };
    const Case cases[] = {
        {"dangling",
         [](const fs::path& f, const fs::path& o) { fs::create_symlink(o / "gone.dat", f / "GameData.dat"); }, false},
        {"to a folder",
         [](const fs::path& f, const fs::path& o) {
             fs::create_directories(o / "dir");
             fs::create_symlink(o / "dir", f / "GameData.dat");
         },
         false},
        {"to a file that is no save",
         [](const fs::path& f, const fs::path& o) {
             std::ofstream(o / "notes.txt") << "not a save";
             fs::create_symlink(o / "notes.txt", f / "GameData.dat");
         },
         false},
        {"to a save elsewhere",
         [](const fs::path& f, const fs::path& o) {
             // The save made by the first store is moved out and linked back, so the link leads to
             // real data holding 4321.
             fs::rename(f / "GameData.dat", o / "real.dat");
             fs::create_symlink(o / "real.dat", f / "GameData.dat");
         },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScratchFolder folder;
        // A sibling of the scratch folder, so that nothing in it can be mistaken for content of
        // the save folder.
        const fs::path beside = folder.Path().string() + "-outside";
        fs::create_directories(beside);
        // Lists each entry by name and whether it is a folder, such as "dir:1" or "notes.txt:0".
        // The names are sorted because a directory is read in no fixed order. A save written
        // through the dangling link would show up as a new "gone.dat:0".
        const auto Outside = [&] {
            std::vector<std::string> names;
            for (const auto& entry : fs::directory_iterator(beside))
                names.push_back(entry.path().filename().string() + ":" + std::to_string(fs::is_directory(entry)));
            std::sort(names.begin(), names.end());
            return names;
        };
        {
            // The first store lives in a block of its own, so it is gone before its file is moved
            // or replaced.
            Store first;
            first.data->SetPlayerMoney(engine::Decimal(4321));
            first.data->SaveGameClick();
        }
        // A link cannot be made where a file already lies. In the remaining case the save is moved
        // away by `make` itself, which needs it to be there.
        if (!c.loadsTheTarget)
            fs::remove(folder.SaveFile());
        c.make(folder.Path(), beside);
        const auto outsideBefore = Outside();

        Store store;
        EXPECT_EQ(store.data->LoadError().empty(), c.loadsTheTarget) << store.data->LoadError();
        // 4321 comes from the linked save, and 2000 is what a new game begins with.
        EXPECT_EQ(store.data->PlayerMoney(), engine::Decimal(c.loadsTheTarget ? 4321 : 2000));
        store.world.Step();
        store.data->SaveGameClick();
        EXPECT_EQ(store.message->Text(), "Game saved successfully");
        store.data->SaveGameClick();
        EXPECT_EQ(store.message->Text(), "Game saved successfully") << "and again: nothing blocks later saves";

        // symlink_status looks at the entry itself; a plain status would follow a link and could
        // call it a regular file.
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(folder.SaveFile())));
        EXPECT_TRUE(SaveSystem::LoadData(folder.Path().string(), "GameData").Value());
        EXPECT_EQ(Outside(), outsideBefore) << "nothing outside the save folder was touched";
        if (!c.loadsTheTarget) {
            EXPECT_TRUE(fs::is_symlink(folder.Path() / UnreadableSave::Folder / "GameData.unreadable.dat"))
                << "the link itself is kept aside";
        }
        // This folder lies outside the scratch folder and was made by the test, so the test
        // removes it.
        fs::remove_all(beside);
    }
}

TEST(SaveFolder, AFailedSaveSaysThePreviousSaveIsKeptOnlyWhenThereIsOne) {
    {
        SCOPED_TRACE("the folder cannot be made");
        ScratchFolder holder;
        // A regular file stands where the save path needs a folder, so "file/save" cannot be
        // created.
        std::ofstream(holder.Path() / "file") << "in the way";
        const char* old = std::getenv("AISLEWISE_DATA_DIR");
        // Copied into a string, because the pointer from getenv may no longer hold the old value
        // once setenv has run.
        const std::string previous = old ? old : "";
        ::setenv("AISLEWISE_DATA_DIR", (holder.Path() / "file" / "save").c_str(), 1);
        Store store;
        store.data->SaveGameClick();
        EXPECT_EQ(store.message->Text(), "Game could not be saved!");
        ::setenv("AISLEWISE_DATA_DIR", previous.c_str(), 1);
    }
    {
        SCOPED_TRACE("no save yet, and the disk is full");
        ScratchFolder folder;
        Store store;
        {
            // The limit on file size plays the part of a full disk. Its block ends before the
            // checks, so that it affects nothing but the save.
            testing_support::FileSizeLimit limit(16);
            store.data->SaveGameClick();
        }
        EXPECT_EQ(store.message->Text(), "Game could not be saved!");
        EXPECT_TRUE(folder.Files().empty()) << "no half-written file passes for a save";
    }
    {
        SCOPED_TRACE("a save, and the disk is full");
        ScratchFolder folder;
        Store store;
        // This save is made without the limit and succeeds, which is what makes the longer message
        // below true.
        store.data->SaveGameClick();
        {
            testing_support::FileSizeLimit limit(16);
            store.data->SaveGameClick();
        }
        EXPECT_EQ(store.message->Text(), "Game could not be saved! Your previous save is kept.");
    }
}

TEST(SaveFolder, OnlyTheTemporaryFilesOfEndedWritersAreRemoved) {
    ScratchFolder folder;
    const fs::path save = folder.SaveFile();
    const pid_t ended = frontend_fixture::EndedProcess();
    // The order matters: the first name is the one that must go, and the expected list below is
    // built from all the others.
    const std::vector<std::string> made = {
        fmt::format(".GameData.dat.tmp-{}-3", ended),      // an interrupted save: goes
        fmt::format(".GameData.dat.tmp-{}-1", ::getpid()), // a writer still running: stays
        ".GameData.dat.tmp-x-1",                           // not of the writer's form: stays
        fmt::format(".prefs.json.tmp-{}-1", ended),        // another file's: stays
        "notes.txt",
    };
    for (const std::string& name : made)
        std::ofstream(folder.Path() / name) << "x";
    // The name matches in every part and the writer has ended, so being a folder is the one thing
    // that keeps it.
    fs::create_directories(folder.Path() / fmt::format(".GameData.dat.tmp-{}-4", ended)); // a folder: stays

    // The result is the number of files removed, here the single one with the number 3.
    EXPECT_EQ(SaveSystem::RemoveInterruptedSaves(folder.Path().string(), "GameData"), 1);
    std::vector<std::string> expected(made.begin() + 1, made.end());
    expected.push_back(fmt::format(".GameData.dat.tmp-{}-4", ended));
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(folder.Files(), expected);
}

} // namespace
