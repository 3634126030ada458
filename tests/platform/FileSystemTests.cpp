/*
 * Checks on a real disk which files listing and deleting touch, and how the save and config
 * folders follow from environment variables. The file tests build a fresh tree, act on it through
 * FileSystem and then look at the disk with std::filesystem, so a wrong count and a wrong side
 * effect both show. The folder tests steer Folders through ScopedEnv objects, which restore the
 * old values on destruction, so the paths have to be asked for while those objects live.
 */
#include "engine/platform/FileSystem.h"
#include "engine/platform/Folders.h"
#include "tests/platform/PlatformFixture.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace engine;
using namespace platform_tests;
namespace fs = std::filesystem;

namespace {

// A save folder with two files, a subfolder holding a file, a link to a file outside and a link to a folder.
struct SaveFolderFixture {
    // Stays the first member: the paths below are built from it, and as the last to be destroyed
    // it takes the whole tree with it.
    TempFolder root;
    std::string save = root / "save";
    std::string outsideFile = root / "outside.txt";
    std::string outsideFolder = root / "outside";

    SaveFolderFixture() {
        fs::create_directories(save + "/sub");
        fs::create_directories(outsideFolder);
        WriteText(save + "/GameData.dat", "save");
        WriteText(save + "/notes.txt", "any file counts");
        WriteText(save + "/sub/inner.dat", "inner");
        WriteText(outsideFile, "keep me");
        WriteText(outsideFolder + "/keep.dat", "keep me too");
        // Both targets lie outside the save folder, so a delete that followed a link would destroy
        // something the test checks afterwards.
        fs::create_symlink(outsideFile, save + "/link-to-file");
        fs::create_symlink(outsideFolder, save + "/link-to-folder");
    }
};

TEST(FileSystem, ListingSeesOnlyRegularFilesDirectlyInTheFolder) {
    SaveFolderFixture f;
    EXPECT_EQ(FileSystem::ListRegularFiles(f.save),
              (std::vector<std::string>{f.save + "/GameData.dat", f.save + "/notes.txt"}));
    EXPECT_TRUE(FileSystem::ListRegularFiles(f.root / "missing").empty());
    EXPECT_TRUE(FileSystem::ListRegularFiles(f.save + "/GameData.dat").empty()) << "a file is not a folder";
}

TEST(FileSystem, DeletingRemovesOnlyRegularFilesAndNeverFollowsLinks) {
    SaveFolderFixture f;
    Result<int> result = FileSystem::DeleteRegularFiles(f.save);
    ASSERT_TRUE(result.Ok()) << result.Error();
    // Counts GameData.dat and notes.txt; the subfolder and the two links add nothing.
    EXPECT_EQ(result.Value(), 2);
    EXPECT_TRUE(FileSystem::ListRegularFiles(f.save).empty());
    EXPECT_TRUE(fs::exists(f.save + "/sub/inner.dat"));
    EXPECT_TRUE(fs::is_symlink(f.save + "/link-to-file"));
    EXPECT_EQ(ReadText(f.outsideFile), "keep me");
    EXPECT_TRUE(fs::exists(f.outsideFolder + "/keep.dat"));

    EXPECT_TRUE(FileSystem::DeleteRegularFiles(f.root / "missing").Ok()) << "nothing to delete is no error";
}

TEST(FileSystem, DeletingRefusesRootHomeAndEmptyPaths) {
    TempFolder fakeHome;
    WriteText(fakeHome / "precious.txt", "x");
    ScopedEnv home("HOME", fakeHome.Path());
    // The last forms have to be resolved before they are compared: "/tmp/.." folds to the root and
    // "/sub/.." back to the home folder, though no sub exists there.
    for (std::string path : {std::string(), std::string("/"), std::string("/tmp/.."), fakeHome.Path(),
                             fakeHome.Path() + "/", fakeHome.Path() + "/sub/.."}) {
        Result<int> result = FileSystem::DeleteRegularFiles(path);
        EXPECT_FALSE(result.Ok()) << "'" << path << "'";
        // A refused call still carries a readable value, zero files deleted.
        EXPECT_EQ(result.Value(), 0);
    }
    EXPECT_TRUE(fs::exists(fakeHome / "precious.txt"));
}

TEST(Folders, OverridesThenXdgThenHomeDefaults) {
    struct Case {
        const char* name;
        std::optional<std::string> overrideDir, xdg;
        std::string expectedSave;
    };
    const Case cases[] = {
        {"override", "/tmp/data-override", "/xdg/data", "/tmp/data-override"},
        {"xdg", std::nullopt, "/xdg/data", "/xdg/data/Quillmarsh/Aislewise"},
        {"relative xdg is ignored", std::nullopt, "relative/data", "/home/tester/.local/share/Quillmarsh/Aislewise"},
        {"home default", std::nullopt, std::nullopt, "/home/tester/.local/share/Quillmarsh/Aislewise"},
    };
    ScopedEnv home("HOME", "/home/tester");
    for (const Case& c : cases) {
        // An empty optional unsets the variable, so a value from the surrounding environment
        // cannot leak into a row.
        ScopedEnv dataOverride("AISLEWISE_DATA_DIR", c.overrideDir);
        ScopedEnv xdg("XDG_DATA_HOME", c.xdg);
        EXPECT_EQ(Folders::SaveFolder(), c.expectedSave) << c.name;
    }
    ScopedEnv configOverride("AISLEWISE_CONFIG_DIR", std::nullopt);
    ScopedEnv xdgConfig("XDG_CONFIG_HOME", std::nullopt);
    EXPECT_EQ(Folders::ConfigFolder(), "/home/tester/.config/Quillmarsh/Aislewise");
}

TEST(Folders, FoldersAreCreatedOnlyOnDemand) {
    TempFolder root;
    ScopedEnv data("AISLEWISE_DATA_DIR", root / "a/b/save");
    // Working out the path must not create it.
    EXPECT_FALSE(FileSystem::DirectoryExists(Folders::SaveFolder()));
    ASSERT_TRUE(Folders::CreateSaveFolder().Ok());
    EXPECT_TRUE(FileSystem::DirectoryExists(Folders::SaveFolder()));

    WriteText(root / "file", "x");
    // The override now names a plain file, so no folder can be made there and creation has to
    // report failure.
    ScopedEnv blocked("AISLEWISE_DATA_DIR", root / "file");
    EXPECT_FALSE(Folders::CreateSaveFolder().Ok());
}

} // namespace
