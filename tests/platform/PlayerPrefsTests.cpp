/*
 * Checks that preferences survive on disk and that damaged files or values lose no data. Each test
 * runs against its own temporary config folder, named through an environment variable, while
 * PlayerPrefs itself is static and keeps values in memory. Reload drops those values, and the next
 * read fetches the file again, so tests call it to tell what was stored from what is merely held.
 * A file that cannot be used as a whole is moved aside under a new name, while a single bad entry
 * reads as its default and stays where it is.
 */
#include "engine/core/Log.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/serial/BoundedJson.h"
#include "tests/platform/PlatformFixture.h"

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <vector>

using namespace engine;
using namespace platform_tests;

namespace {

class PlayerPrefsTest : public ::testing::Test {
protected:
    TempFolder config;
    // Declared after config because its value is built from that path. The nested folders do not
    // exist yet, so the first save has to create them.
    ScopedEnv env{"AISLEWISE_CONFIG_DIR", config.Path() + "/nested/config"};
    LogCapture log;

    void SetUp() override { PlayerPrefs::Reload(); }
    // Runs before the members are destroyed, so the override is still set while the held values
    // are dropped.
    void TearDown() override { PlayerPrefs::Reload(); }
};

TEST_F(PlayerPrefsTest, ValuesSurviveAReloadFromDisk) {
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("BGM Volume", 0.8f), 0.8f);
    EXPECT_EQ(PlayerPrefs::GetInt("Display Interact Message", 1), 1);
    EXPECT_FALSE(std::filesystem::exists(PlayerPrefs::FilePath())) << "reading alone must not write";

    PlayerPrefs::SetFloat("BGM Volume", 0.25f);
    PlayerPrefs::SetFloat("SFX Volume", 1.0f); // a whole float must stay a float
    PlayerPrefs::SetInt("Display Interact Message", 0);
    PlayerPrefs::SetInt("Gone", 7);
    PlayerPrefs::DeleteKey("Gone");
    ASSERT_TRUE(std::filesystem::exists(PlayerPrefs::FilePath()));

    PlayerPrefs::Reload();
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("BGM Volume", 0.8f), 0.25f);
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("SFX Volume", 0.8f), 1.0f);
    // The stored 1.0 must not come back as the integer 1; the default 42 shows the type was kept
    // through the file.
    EXPECT_EQ(PlayerPrefs::GetInt("SFX Volume", 42), 42) << "a float is not an integer";
    EXPECT_EQ(PlayerPrefs::GetInt("Display Interact Message", 1), 0);
    EXPECT_FALSE(PlayerPrefs::HasKey("Gone"));
    EXPECT_EQ(log.Count(LogLevel::Warning), 0u);

    // No temporary file is left next to the store.
    int entries = 0;
    for (auto& e : std::filesystem::directory_iterator(std::filesystem::path(PlayerPrefs::FilePath()).parent_path())) {
        (void)e;
        ++entries;
    }
    // The one entry is the store itself.
    EXPECT_EQ(entries, 1);
}

std::vector<std::string> FolderEntries(const std::string& folder) {
    std::vector<std::string> names;
    for (auto& e : std::filesystem::directory_iterator(folder))
        names.push_back(e.path().filename().string());
    // directory_iterator gives no fixed order, so the names are sorted before they are compared.
    std::sort(names.begin(), names.end());
    return names;
}

TEST_F(PlayerPrefsTest, UnreadableFileIsKeptAsideBeforeTheDefaultsReplaceIt) {
    struct Case {
        const char* name;
        std::string text;
        /// What the warning gives as the reason.
        const char* reason;
    } cases[] = {
        {"not JSON", "{\"BGM Volume\": 0.3,", "not a JSON object"},
        {"not an object", "[0.3, 1]", "not a JSON object"},
        {"binary", "\x01\x02\xff garbage", "not a JSON object"},
        // Copying or writing back an entry this deep would overflow the stack.
        {"nested too deep", "{\"BGM Volume\": " + std::string(200000, '[') + std::string(200000, ']') + "}",
         "nested deeper than"},
        {"too large", "{\"BGM Volume\": 0.3, \"note\": \"" + std::string(1 << 20, 'x') + "\"}", "larger than"}};
    const std::string folder = std::filesystem::path(PlayerPrefs::FilePath()).parent_path().string();
    std::filesystem::create_directories(folder);
    int round = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ++round;
        log.Clear();
        // Comes before the new text is written, yet the reads below see that text: the file is
        // loaded at the first read, not here.
        PlayerPrefs::Reload();
        WriteText(PlayerPrefs::FilePath(), c.text);
        EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("BGM Volume", 0.8f), 0.8f);
        EXPECT_EQ(PlayerPrefs::GetInt("Display Interact Message", 1), 1);
        // The first kept file has no number and later ones count from 2, so round 3 gives
        // prefs.unreadable-3.json. Names already taken are not reused, as the files of earlier
        // rounds stay in the folder.
        const std::string kept = round == 1 ? "prefs.unreadable.json" : fmt::format("prefs.unreadable-{}.json", round);
        // Two values were read above, but the failed load is reported once.
        ASSERT_EQ(log.Count(LogLevel::Warning), 1u);
        EXPECT_TRUE(log.Contains(LogLevel::Warning, kept)) << "the warning says where the file went";
        EXPECT_TRUE(log.Contains(LogLevel::Warning, c.reason)) << "the warning says why";
        EXPECT_EQ(ReadText(folder + "/" + kept), c.text) << "kept as it was";
        EXPECT_FALSE(std::filesystem::exists(PlayerPrefs::FilePath())) << "reading writes nothing";

        // The first save after a failed load starts a new store in place of the file that was
        // moved away.
        PlayerPrefs::SetFloat("SFX Volume", 0.5f);
        PlayerPrefs::Reload();
        EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("SFX Volume", 0.8f), 0.5f);
        EXPECT_EQ(ReadText(folder + "/" + kept), c.text) << "a new setting leaves the kept file alone";
        // Without this the listing after the loop would also hold the store of the last round.
        std::filesystem::remove(PlayerPrefs::FilePath());
    }
    // The plain name comes last because '-' sorts before '.'.
    EXPECT_EQ(FolderEntries(folder),
              (std::vector<std::string>{"prefs.unreadable-2.json", "prefs.unreadable-3.json", "prefs.unreadable-4.json",
                                        "prefs.unreadable-5.json", "prefs.unreadable.json"}));
}

// One bad entry costs just itself, unlike a file that cannot be parsed. In the "wrong types" row
// the text "loud" gives the default 0.8, while the 0 beside it is read as stored. 99999999999 does
// not fit an int, so that read falls back to 1.
TEST_F(PlayerPrefsTest, ValuesThatAreNotNumbersReadAsDefaultsAndStayInTheFile) {
    struct Case {
        const char* name;
        std::string text;
        float expectedBgm;
        int expectedHint;
        // Entries that cannot be read as numbers here but must come through a later save
        // unchanged.
        std::vector<std::string> keptKeys;
    } cases[] = {
        // The file's own object is the first level.
        {"kept entry as deep as allowed",
         R"({"BGM Volume": 0.3, "Deep": )" + std::string(BoundedJson::MaxDepth - 1, '[') +
             std::string(BoundedJson::MaxDepth - 1, ']') + "}",
         0.3f,
         1,
         {"Deep"}},
        {"wrong types", R"({"BGM Volume": "loud", "Display Interact Message": 0})", 0.8f, 0, {"BGM Volume"}},
        {"null and a huge integer",
         R"({"BGM Volume": 0.3, "Display Interact Message": 99999999999, "Other": null})",
         0.3f,
         1,
         {"Display Interact Message", "Other"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        log.Clear();
        PlayerPrefs::Reload();
        std::filesystem::create_directories(std::filesystem::path(PlayerPrefs::FilePath()).parent_path());
        WriteText(PlayerPrefs::FilePath(), c.text);
        EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("BGM Volume", 0.8f), c.expectedBgm);
        EXPECT_EQ(PlayerPrefs::GetInt("Display Interact Message", 1), c.expectedHint);
        // One warning per file, even in the last row with both an integer out of range and a null.
        EXPECT_EQ(log.Count(LogLevel::Warning), 1u);
        EXPECT_EQ(ReadText(PlayerPrefs::FilePath()), c.text) << "reading must not rewrite the file";

        // Sets a key that none of the rows contain, so the save has to carry the old entries along
        // without replacing them.
        PlayerPrefs::SetFloat("SFX Volume", 0.5f);
        // Both texts are compared as parsed JSON, since a save may change spacing and key order.
        const auto written = nlohmann::json::parse(ReadText(PlayerPrefs::FilePath()));
        const auto original = nlohmann::json::parse(c.text);
        for (const std::string& key : c.keptKeys)
            EXPECT_EQ(written.at(key), original.at(key)) << key << " is written back as it was";
        EXPECT_FLOAT_EQ(written.at("SFX Volume").get<float>(), 0.5f);
        std::filesystem::remove(PlayerPrefs::FilePath());
    }
}

TEST_F(PlayerPrefsTest, HandEditedIntegerReadsAsFloatAndNonFiniteIsRefused) {
    std::filesystem::create_directories(std::filesystem::path(PlayerPrefs::FilePath()).parent_path());
    WriteText(PlayerPrefs::FilePath(), R"({"BGM Volume": 1})");
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("BGM Volume", 0.8f), 1.0f);

    // A refused value leaves the old one in place: the read below gives 1.0 from the file, not the
    // default 0.8.
    PlayerPrefs::SetFloat("BGM Volume", std::numeric_limits<float>::quiet_NaN());
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "not a finite number"));
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("BGM Volume", 0.8f), 1.0f);
}

TEST_F(PlayerPrefsTest, AnUnwritableFolderReportsInsteadOfCrashing) {
    // A plain file where the config folder should be: root cannot write through that either.
    std::string blocker = config / "blocker";
    WriteText(blocker, "x");
    // Replaces the fixture's override until the end of this test. Nothing has been read yet, so
    // the store first meets this path in the call below.
    ScopedEnv blocked("AISLEWISE_CONFIG_DIR", blocker + "/config");
    PlayerPrefs::SetInt("Display Interact Message", 0);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Preferences not saved"));
    // The default passed in is 1, so a 0 can come only from the held value.
    EXPECT_EQ(PlayerPrefs::GetInt("Display Interact Message", 1), 0) << "the value is still held in memory";
}

} // namespace
