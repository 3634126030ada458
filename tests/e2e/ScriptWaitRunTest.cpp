// The executable's side of a script that waits: a wait that times out, or a run whose frames end while the
// script still waits, stops with status 3 and a log line naming the entry; a wait that is met lets the run end well.
#include "tests/e2e/GameRun.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

namespace {

using namespace e2e;

TEST(ScriptWaitRun, AnUnmetWaitFailsTheRunAndAMetOneDoesNot) {
    ASSERT_TRUE(fs::exists(Executable())) << Executable();
    const GameFolders folders;
    struct Case {
        const char* name;
        const char* script;
        const char* frames;
        int code;
        const char* line;
    };
    const Case cases[] = {
        {"met", R"([{"frame": 1, "type": "waitObject", "object": "NewGameButton", "timeout": 120}])", "200", 0, ""},
        {"timed out", R"([{"frame": 2, "type": "waitObject", "object": "NoSuchObject", "timeout": 30}])", "200", 3,
         "entry 0 (frame 2): waiting for object 'NoSuchObject' timed out after 30 frames"},
        {"frames ran out", R"([{"frame": 1, "type": "waitLog", "text": "never written", "timeout": 5000}])", "50", 3,
         "the run ended after 50 frames while the input script was entry 0 (frame 1): waiting for a log line"},
    };
    for (const Case& c : cases) {
        const fs::path script = folders.Root() / (std::string(c.name) + ".json");
        std::ofstream(script) << c.script;
        const fs::path log = folders.Root() / (std::string(c.name) + ".log");
        const int code = RunProgram(
            {Executable().string(), "--headless", "--frames", c.frames, "--input-script", script.string()}, log);
        const std::string output = ReadText(log);
        EXPECT_EQ(code, c.code) << c.name << "\n" << output;
        EXPECT_NE(output.find(c.line), std::string::npos) << c.name << "\n" << output;
    }
}

} // namespace
