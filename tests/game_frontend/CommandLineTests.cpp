// The command line: the game's own control-mode switches, help and the usage, and an input script that is not a
// file.
#include "engine/core/Log.h"
#include "engine/render/Application.h"
#include "game/core/GameConfig.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

using Quillmarsh::Aislewise::ControlMode;
using Quillmarsh::Aislewise::GameConfig;

namespace {

// Each case builds an argument array as main would get it, lets the game take its own switches
// out, and checks the resulting mode and what remains for the engine's parser.
TEST(CommandLine, ControlModeSwitches) {
    struct Case {
        const char* name;
        std::vector<std::string> args;
        // Empty when no mode is forced, in which case the configured mode is expected.
        std::optional<ControlMode> forced;
        bool refused;
        // What must remain after the program name, in the original order. A refused pair is taken
        // out as well: from --mobile --headless --pc, --headless stays.
        std::vector<std::string> left;
    };
    const Case cases[] = {
        {"none", {"--frames", "3"}, std::nullopt, false, {"--frames", "3"}},
        {"mobile", {"--headless", "--mobile"}, ControlMode::Mobile, false, {"--headless"}},
        {"pc", {"--pc", "--frames", "3"}, ControlMode::PC, false, {"--frames", "3"}},
        {"the same twice", {"--pc", "--pc"}, ControlMode::PC, false, {}},
        {"both", {"--mobile", "--headless", "--pc"}, std::nullopt, true, {"--headless"}},
    };
    const GameConfig* config = GameConfig::Instance();
    ASSERT_NE(config, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The override outlives a case, so it is cleared first; otherwise the mode read on the
        // next line could be the one forced by the case before.
        GameConfig::SetControlModeOverride(std::nullopt);
        const ControlMode shipped = config->ControlMode();
        std::vector<std::string> storage = {"aislewise"};
        storage.insert(storage.end(), c.args.begin(), c.args.end());
        // Holds pointers into the strings of storage, so storage must be complete before this loop
        // and must not grow afterwards.
        std::vector<char*> argv;
        for (std::string& a : storage)
            argv.push_back(a.data());
        // The array given to main ends in a null pointer that argc does not count, and the call
        // has to keep it that way.
        argv.push_back(nullptr);
        int argc = static_cast<int>(storage.size());
        const engine::Result<void> taken = GameConfig::TakeCommandLineOptions(argc, argv.data());
        EXPECT_EQ(!taken, c.refused) << taken.Error();
        EXPECT_EQ(config->ControlMode(), c.forced.value_or(shipped));
        // argc has been lowered by the call. In the case "both" it goes from 4 to 2, so this range
        // holds one argument and the null check below looks at argv[2].
        std::vector<std::string> left(argv.begin() + 1, argv.begin() + argc);
        EXPECT_EQ(left, c.left);
        EXPECT_EQ(argv[argc], nullptr);
    }
    // Leaves no forced mode behind for later tests in the same process.
    GameConfig::SetControlModeOverride(std::nullopt);
}

TEST(CommandLine, HelpAndTheUsageNameEveryOption) {
    const char* help[] = {"aislewise", "--frames", "3", "--help"};
    EXPECT_TRUE(engine::Application::AsksForHelp(4, help));
    const engine::Result<engine::ApplicationOptions> parsed = engine::Application::ParseArguments(4, help);
    EXPECT_TRUE(parsed) << parsed.Error();
    EXPECT_TRUE(parsed.Value().showHelp);
    const char* plain[] = {"aislewise", "--headless"};
    EXPECT_FALSE(engine::Application::AsksForHelp(2, plain));

    // The game's synopsis and help text are handed over here, which is how --mobile|--pc gets into
    // the usage next to the engine's options.
    engine::Application app("Aislewise", {{GameConfig::CommandLineSynopsis, GameConfig::CommandLineHelp}});
    const std::string usage = app.Usage("aislewise");
    for (const char* option : {"--headless", "--frames N", "--screenshot FILE", "--input-script FILE", "--size WxH",
                               "--mobile|--pc", "--help"})
        EXPECT_NE(usage.find(option), std::string::npos) << option;
    // --help wins over a command line that would be refused.
    const char* contradictory[] = {"aislewise", "--mobile", "--pc", "--help"};
    EXPECT_TRUE(engine::Application::AsksForHelp(4, contradictory));
    // Exit code 0 shows that help is handled before the two contradictory switches can be refused.
    EXPECT_EQ(app.Main(4, contradictory), 0);
}

// A path that exists but cannot serve as a script must end the run with code 2 and a message that
// names the reason.
TEST(CommandLine, AFolderGivenAsInputScriptIsRefusedAsAFolder) {
    engine::LogCapture log;
    engine::ApplicationOptions options;
    options.isHeadless = true;
    // Keeps the run to one frame should the path be accepted, so the test fails instead of running
    // on.
    options.frames = 1;
    options.inputScriptPath = std::filesystem::temp_directory_path().string();
    EXPECT_EQ(engine::Application("test").Run(options), 2);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "is a folder"));
}

} // namespace
