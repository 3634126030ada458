/*
 * Tests SaveSystem against real files in a temporary directory of its own for each test. SetUp
 * only chooses the save folder's path and leaves creating it to SaveData. The tests then save,
 * load or plant a bad file there, and check the result object together with what is left on disk.
 * A load has three outcomes that the tests keep apart: a record, no file, which is no error, and a
 * failure with its reason.
 */
#include "SaveCases.h"
#include "game/save/GameDataSerializer.h"
#include "game/save/SaveSystem.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sys/resource.h>

using namespace Quillmarsh::Aislewise;
namespace fs = std::filesystem;

namespace {

// The stream is a temporary, so the file is flushed and closed by the end of the statement and can
// be loaded at once. An existing file is replaced.
void WriteRaw(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

class SaveSystemTest : public testing::Test {
protected:
    void SetUp() override {
        // mkdtemp writes the final name over the X characters, so this must be a writable array
        // and not a pointer to a literal.
        char pattern[] = "/tmp/aislewise-save-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        root = pattern;
        // Two levels below the root, neither of them created here, so the first save has to make
        // both.
        folder = (root / "Quillmarsh" / "Aislewise").string();
    }
    void TearDown() override { fs::remove_all(root); }

    // Gives an empty list when the folder does not exist, because the iterator would throw on a
    // missing path. Subfolders are listed too, so anything left beside the save shows up.
    std::vector<std::string> Files() const {
        std::vector<std::string> names;
        if (fs::exists(folder)) {
            for (const auto& entry : fs::directory_iterator(folder)) {
                names.push_back(entry.path().filename().string());
            }
        }
        return names;
    }

    // Reads in binary so that the comparison is byte for byte. A missing file gives an empty
    // string.
    std::string Contents() const {
        std::ifstream in(SaveSystem::PathOf(folder, "GameData"), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    fs::path root;
    std::string folder;
};

TEST_F(SaveSystemTest, SavesAndLoadsOneFileNamedGameDataDat) {
    const GameData full = save_cases::FullGame();
    // Saves a different record first, so the second save has to replace an existing file and not
    // just create one.
    ASSERT_TRUE(SaveSystem::SaveData(save_cases::EmptyGame(), folder, "GameData").Ok());
    const SaveSystem::SaveResult saved = SaveSystem::SaveData(full, folder, "GameData");
    ASSERT_TRUE(saved.Ok()) << saved.Error();
    EXPECT_EQ(Files(), std::vector<std::string>{"GameData.dat"});

    const SaveSystem::LoadResult loaded = SaveSystem::LoadData(folder, "GameData");
    // Ok() alone would also hold if no file were found, so the test asks for the value before
    // dereferencing it.
    ASSERT_TRUE(loaded.Value()) << loaded.Error();
    EXPECT_EQ(save_cases::Dump(*loaded.Value()), save_cases::Dump(full));
}

// A first start has no save: the load succeeds with no value, and merely looking must not create
// the folder.
TEST_F(SaveSystemTest, NoFileIsNotAnErrorAndCreatesNothing) {
    const SaveSystem::LoadResult loaded = SaveSystem::LoadData(folder, "GameData");
    EXPECT_TRUE(loaded.Ok()) << loaded.Error();
    EXPECT_FALSE(loaded.Value());
    EXPECT_FALSE(fs::exists(folder));
}

TEST_F(SaveSystemTest, FailedWriteKeepsTheOldSaveAndLeavesNoStrayFile) {
    ASSERT_TRUE(SaveSystem::SaveData(save_cases::EmptyGame(), folder, "GameData").Ok());
    const std::string before = Contents();

    // A file-size limit makes the write itself fail, as a full disk would; it binds root too.
    GameData big = save_cases::FullGame();
    // A name of 64 KiB takes the file well past the 16 KiB limit set below, while the small save
    // written before stays as the one to protect.
    big.StoreName.assign(64 * 1024, 's');
    rlimit old{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
    // Going over the limit raises SIGXFSZ, which ends the process by default. With the signal
    // ignored, the write fails with an error that the code can handle.
    auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = old;
    // Only the soft limit is lowered. A process without privileges could not raise the hard limit
    // again afterwards.
    small.rlim_cur = 16 * 1024;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    const SaveSystem::SaveResult saved = SaveSystem::SaveData(big, folder, "GameData");
    // Limit and handler are put back before the first check, since a failing ASSERT leaves the
    // test at once and later tests would inherit them. The limit goes first, so the signal is
    // still ignored for as long as the limit holds.
    setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, previousHandler);

    ASSERT_FALSE(saved.Ok());
    EXPECT_NE(saved.Error().find("GameData.dat"), std::string::npos) << saved.Error();
    EXPECT_EQ(Contents(), before);
    EXPECT_EQ(Files(), std::vector<std::string>{"GameData.dat"});
    EXPECT_TRUE(SaveSystem::LoadData(folder, "GameData").Value());
}

// A regular file takes the place of the parent folder. This stops the creation even for root,
// which missing permissions would not.
TEST_F(SaveSystemTest, UncreatableFolderIsReported) {
    std::ofstream(root / "Quillmarsh") << "a file where the folder should be";
    const SaveSystem::SaveResult saved = SaveSystem::SaveData(save_cases::EmptyGame(), folder, "GameData");
    ASSERT_FALSE(saved.Ok());
    EXPECT_NE(saved.Error().find("cannot create the save folder"), std::string::npos) << saved.Error();
}

// Make plants the unusable thing at the save's path, and Expected is a fragment that the error has
// to contain.
struct BadFile {
    const char* Name;
    std::function<void(const std::string& path)> Make;
    const char* Expected;
};

TEST_F(SaveSystemTest, UnusableFilesFailWithTheirReason) {
    // Built once, outside the cases; the truncated case holds it by reference and writes the first
    // half.
    const std::string valid = [] {
        auto bytes = GameDataSerializer::ToBytes(save_cases::FullGame());
        return std::string(bytes.begin(), bytes.end());
    }();
    const std::vector<BadFile> cases = {
        {"garbage", [](const std::string& path) { WriteRaw(path, "not a save at all"); }, "no stream header"},
        {"truncated", [&](const std::string& path) { WriteRaw(path, valid.substr(0, valid.size() / 2)); },
         "ends early"},
        {"empty", [](const std::string& path) { WriteRaw(path, ""); }, "ends early"},
        {"oversized",
         [](const std::string& path) {
             // Growing the file by setting its size avoids writing all that data, and the result
             // is a single byte over the limit.
             WriteRaw(path, "x");
             fs::resize_file(path, SaveSystem::MaxFileBytes + 1);
         },
         "more than a saved game can be"},
        {"folder", [](const std::string& path) { fs::create_directories(path); }, "it is a folder"},
        // An endless device reports no size: only a bounded read stops it.
        {"endless device", [](const std::string& path) { fs::create_symlink("/dev/zero", path); }, "larger than"},
    };
    const std::string path = SaveSystem::PathOf(folder, "GameData");
    for (const BadFile& c : cases) {
        // The previous case may have left a file, a folder or a link at the path. remove_all
        // deletes a link itself and does not follow it to the device.
        fs::remove_all(root);
        fs::create_directories(folder);
        c.Make(path);
        const SaveSystem::LoadResult loaded = SaveSystem::LoadData(folder, "GameData");
        EXPECT_FALSE(loaded.Ok()) << c.Name;
        EXPECT_NE(loaded.Error().find(c.Expected), std::string::npos) << c.Name << ": " << loaded.Error();
        // The message has to name the file as well as the reason. EXPECT is used here so that one
        // failing case does not hide the ones after it.
        EXPECT_NE(loaded.Error().find(path), std::string::npos) << c.Name << ": " << loaded.Error();
    }
}

} // namespace
