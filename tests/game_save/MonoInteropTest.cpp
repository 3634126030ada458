// Both directions against the common runtime's own binary formatter, run by tests/interop under Mono. The
// paths come from the environment that tests/interop/CMakeLists.txt sets; without them the test is skipped.
#include "ChildProcess.h"
#include "SaveCases.h"
#include "game/save/GameDataSerializer.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

using namespace Quillmarsh::Aislewise;
namespace fs = std::filesystem;

namespace {

// Runs mono on the test program; its stdout and stderr land in `log`.
save_cases::ChildRun Mono(const std::vector<std::string>& arguments, const fs::path& log) {
    // std::string cannot be built from a null pointer, so both variables must be set; SetUp skips
    // the test before this is reached. RunChild uses execv, which does not search PATH, so the
    // first variable has to hold a path to mono.
    std::vector<std::string> all = {std::getenv("AISLEWISE_MONO"), std::getenv("AISLEWISE_INTEROP_EXE")};
    all.insert(all.end(), arguments.begin(), arguments.end());
    return save_cases::RunChild(std::move(all), log);
}

// Name doubles as the argument that picks the case in the C# program and as the suffix of the
// test's name.
struct InteropCase {
    const char* Name;
    GameData (*Make)();
};

class MonoInterop : public testing::TestWithParam<InteropCase> {
protected:
    void SetUp() override {
        if (std::getenv("AISLEWISE_MONO") == nullptr || std::getenv("AISLEWISE_INTEROP_EXE") == nullptr) {
            GTEST_SKIP() << "run through the nrbf_interop test, which provides mono and the C# program";
        }
        // mkdtemp writes the folder's name over the X's, so the pattern has to be a writable
        // array.
        char pattern[] = "/tmp/aislewise-interop-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        folder = pattern;
    }
    void TearDown() override {
        // Googletest calls TearDown after a skipped or failed SetUp too, and then the folder is
        // still empty.
        if (!folder.empty()) {
            fs::remove_all(folder);
        }
    }
    fs::path folder;
};

TEST_P(MonoInterop, RuntimeReadsOurFileWithEveryFieldEqual) {
    const std::vector<uint8_t> bytes = GameDataSerializer::ToBytes(GetParam().Make());
    const fs::path file = folder / "ours.dat";
    // The stream is a temporary: it closes, and so flushes, at the end of this statement, before
    // mono opens the file.
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    const save_cases::ChildRun run = Mono({"read", GetParam().Name, file.string()}, folder / "log");
    // The C# program does the comparing here, and its exit code is the verdict. A mono that could
    // not be started fails as well, with 127.
    EXPECT_EQ(run.ExitCode, 0) << run.Output;
}

TEST_P(MonoInterop, WeReadTheRuntimesFileWithEveryFieldEqual) {
    const fs::path file = folder / "theirs.dat";
    const save_cases::ChildRun run = Mono({"write", GetParam().Name, file.string()}, folder / "log");
    ASSERT_EQ(run.ExitCode, 0) << run.Output;
    std::ifstream in(file, std::ios::binary);
    const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    const GameDataSerializer::ReadResult read = GameDataSerializer::FromBytes(bytes);
    ASSERT_TRUE(read.Ok()) << read.Error();
    // Comparing the dumps as text lets a failure show the lines that differ.
    EXPECT_EQ(save_cases::Dump(read.Value()), save_cases::Dump(GetParam().Make()));
}

INSTANTIATE_TEST_SUITE_P(Cases, MonoInterop,
                         testing::Values(InteropCase{"empty", save_cases::EmptyGame},
                                         InteropCase{"full", save_cases::FullGame}),
                         [](const auto& info) { return std::string(info.param.Name); });

} // namespace
