// Input scripts are read with a bound: a file that never ends, is too large or nests too deep is refused with a
// message naming it, without being read whole.
#include "engine/input/ScriptedInputSource.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

using engine::ScriptedInputSource;
TEST(ScriptedInput, FilesTooLargeOrTooDeepAreRefusedWithoutReadingThemWhole) {
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / ("aislewise-scripts-" +
                                                                                    std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    const auto write = [&](const char* name, const std::string& text) {
        std::ofstream(folder / name, std::ios::binary) << text;
        return (folder / name).string();
    };
    const std::string entry = R"({"frame": 1, "type": "text", "text": ")" + std::string(1000, 'a') + "\"},";
    std::string large = "[";
    while (large.size() <= (16u << 20))
        large += entry;
    large += R"({"frame": 2, "type": "text", "text": "end"}])";
    struct Case {
        const char* name;
        std::string path;
        const char* error;
    };
    const Case cases[] = {
        // No size to read first, and no end: only a bounded read stops.
        {"endless device", "/dev/zero", "larger than"},
        {"too large", write("large.json", large), "larger than"},
        {"nested too deep", write("deep.json", std::string(200000, '[') + std::string(200000, ']')),
         "nested deeper than 64 levels"},
    };
    for (const Case& c : cases) {
        auto result = ScriptedInputSource::LoadFile(c.path);
        EXPECT_EQ(result.Value(), nullptr) << c.name;
        EXPECT_NE(result.Error().find(c.error), std::string::npos) << c.name << ": " << result.Error();
        EXPECT_NE(result.Error().find(c.path), std::string::npos) << c.name << ": the message names the file";
    }
    std::filesystem::remove_all(folder);
}
