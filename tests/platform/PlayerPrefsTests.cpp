#include "engine/core/Log.h"
#include "engine/platform/PlayerPrefs.h"
#include "tests/platform/PlatformFixture.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace engine;
using namespace platform_tests;

namespace {

class PlayerPrefsTest : public ::testing::Test {
protected:
    TempFolder config;
    ScopedEnv env{"AISLEWISE_CONFIG_DIR", config.Path() + "/nested/config"};
    LogCapture log;

    void SetUp() override { PlayerPrefs::Reload(); }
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
    EXPECT_EQ(entries, 1);
}

struct CorruptCase {
    const char* name;
    const char* text;
    float expectedBgm;
    int expectedHint;
};

class PlayerPrefsCorruptTest : public PlayerPrefsTest, public ::testing::WithParamInterface<CorruptCase> {};

TEST_P(PlayerPrefsCorruptTest, BadValuesGiveDefaultsWithOneWarningAndTheFileIsKept) {
    const CorruptCase& c = GetParam();
    std::filesystem::create_directories(std::filesystem::path(PlayerPrefs::FilePath()).parent_path());
    WriteText(PlayerPrefs::FilePath(), c.text);

    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("BGM Volume", 0.8f), c.expectedBgm);
    EXPECT_EQ(PlayerPrefs::GetInt("Display Interact Message", 1), c.expectedHint);
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("SFX Volume", 0.8f), 0.8f);
    EXPECT_EQ(log.Count(LogLevel::Warning), 1u);
    EXPECT_EQ(ReadText(PlayerPrefs::FilePath()), c.text) << "reading must not rewrite the bad file";

    // Setting a value rewrites the store with what was good in it.
    PlayerPrefs::SetFloat("SFX Volume", 0.5f);
    PlayerPrefs::Reload();
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("SFX Volume", 0.8f), 0.5f);
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("BGM Volume", 0.8f), c.expectedBgm);
    EXPECT_EQ(log.Count(LogLevel::Warning), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    Files, PlayerPrefsCorruptTest,
    ::testing::Values(CorruptCase{"NotJson", "{\"BGM Volume\": 0.3,", 0.8f, 1},
                      CorruptCase{"NotAnObject", "[0.3, 1]", 0.8f, 1},
                      CorruptCase{"WrongTypes", R"({"BGM Volume": "loud", "Display Interact Message": 0})", 0.8f, 0},
                      CorruptCase{"NullAndHugeInt",
                                  R"({"BGM Volume": 0.3, "Display Interact Message": 99999999999, "Other": null})",
                                  0.3f, 1},
                      CorruptCase{"Binary", "\x01\x02\xff garbage", 0.8f, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PlayerPrefsTest, HandEditedIntegerReadsAsFloatAndNonFiniteIsRefused) {
    std::filesystem::create_directories(std::filesystem::path(PlayerPrefs::FilePath()).parent_path());
    WriteText(PlayerPrefs::FilePath(), R"({"BGM Volume": 1})");
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("BGM Volume", 0.8f), 1.0f);

    PlayerPrefs::SetFloat("BGM Volume", std::numeric_limits<float>::quiet_NaN());
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "not a finite number"));
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("BGM Volume", 0.8f), 1.0f);
}

TEST_F(PlayerPrefsTest, AnUnwritableFolderReportsInsteadOfCrashing) {
    // A plain file where the config folder should be: root cannot write through that either.
    std::string blocker = config / "blocker";
    WriteText(blocker, "x");
    ScopedEnv blocked("AISLEWISE_CONFIG_DIR", blocker + "/config");
    PlayerPrefs::SetInt("Display Interact Message", 0);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Preferences not saved"));
    EXPECT_EQ(PlayerPrefs::GetInt("Display Interact Message", 1), 0) << "the value is still held in memory";
}

} // namespace
