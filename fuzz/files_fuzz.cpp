// Feeds arbitrary bytes to the game as a preferences file or as an input script (the first byte chooses which).
// Preferences: the store reads the file, a value is set (which writes the file back with whatever it kept) and
// read again; a file it refused must be kept aside byte for byte. Input scripts: the file is loaded and, when
// accepted, played for a few hundred frames into an input feed.
#include "engine/core/Log.h"
#include "engine/input/InputFeed.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/platform/PlayerPrefs.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

void Check(bool condition, const char* what, const std::string& detail = {}) {
    if (!condition) {
        std::fprintf(stderr, "files_fuzz: %s %s\n", what, detail.c_str());
        std::abort();
    }
}

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

/// The config folder of the process's own, removed when it exits.
struct ScratchFolder {
    fs::path path = fs::temp_directory_path() / ("aislewise-files-fuzz-" + std::to_string(::getpid()));
    ScratchFolder() {
        fs::remove_all(path);
        fs::create_directories(path);
        ::setenv("AISLEWISE_CONFIG_DIR", path.c_str(), 1);
    }
    ~ScratchFolder() {
        std::error_code ignored;
        fs::remove_all(path, ignored);
    }
};

const fs::path& Folder() {
    static const ScratchFolder folder;
    return folder.path;
}

void Preferences(const std::string& text) {
    const fs::path file = Folder() / "prefs.json";
    {
        std::ofstream out(file, std::ios::binary);
        out << text;
    }
    engine::PlayerPrefs::Reload();
    (void)engine::PlayerPrefs::GetFloat("MusicVolume", 1.0f);
    const bool refused = !fs::exists(file);
    if (refused)
        Check(ReadFile(Folder() / "prefs.unreadable.json") == text, "a refused file was not kept aside unchanged");
    engine::PlayerPrefs::SetInt("FuzzProbe", 7);
    engine::PlayerPrefs::Reload();
    Check(engine::PlayerPrefs::GetInt("FuzzProbe", 0) == 7, "a value set did not read back");
    Check(fs::exists(file), "setting a value wrote no file");
    Check(!fs::exists(Folder() / "prefs.unreadable-2.json"), "the file the store wrote back was refused itself");
    Check(refused || !fs::exists(Folder() / "prefs.unreadable.json"), "a file that was read was set aside");
}

void InputScript(const std::string& text) {
    const fs::path file = Folder() / "script.json";
    {
        std::ofstream out(file, std::ios::binary);
        out << text;
    }
    engine::ScriptedInputSource::LoadResult loaded = engine::ScriptedInputSource::LoadFile(file.string());
    Check(loaded.Ok() == (loaded.Value() != nullptr), "a script neither loaded nor refused");
    Check(loaded.Ok() || !loaded.Error().empty(), "a script refused without a reason");
    if (!loaded)
        return;
    engine::InputFeed feed;
    for (int frame = 0; frame < 300 && !loaded.Value()->IsFinished(); ++frame)
        loaded.Value()->Sample(feed);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static engine::LogCapture quiet(false);
    quiet.Clear();
    if (size == 0)
        return 0;
    std::error_code ignored;
    for (const auto& entry : fs::directory_iterator(Folder(), ignored))
        fs::remove_all(entry.path(), ignored);
    const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
    if (data[0] % 2 == 0)
        Preferences(text);
    else
        InputScript(text);
    return 0;
}
