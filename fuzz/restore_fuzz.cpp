// Feeds arbitrary bytes to the game as its save file: the real store scene loads it headless, steps a few frames
// and saves again. Besides crashes, hangs and leaks it checks the promise made to the player: the store always
// finishes loading, and the save it writes afterwards reads back, while a save it could not read is kept aside
// byte for byte.
#include "fuzz/FuzzStore.h"
#include "game/save/SaveSystem.h"
#include "game/save/UnreadableSave.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

namespace {

void Check(bool condition, const char* what, const std::string& detail = {}) {
    if (!condition) {
        std::fprintf(stderr, "restore_fuzz: %s %s\n", what, detail.c_str());
        std::abort();
    }
}

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

fuzz_support::FuzzStore& Store() {
    static fuzz_support::FuzzStore store("restore-fuzz");
    return store;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace Quillmarsh::Aislewise;
    fuzz_support::FuzzStore& store = Store();
    store.ClearFolders();
    const std::string input(reinterpret_cast<const char*>(data), size);
    {
        std::ofstream out(store.SaveFile(), std::ios::binary);
        out << input;
    }

    DataManager* manager = store.LoadStore();
    Check(manager != nullptr, "the store never finished loading");
    const bool wasRead = manager->LoadError().empty();
    store.Step(10);
    manager = DataManager::Instance();
    Check(manager != nullptr, "the data manager went away while the store ran");
    manager->SaveGameClick();
    store.Close();

    const SaveSystem::LoadResult saved = SaveSystem::LoadData(store.DataFolder().string(), DataManager::SaveFileName);
    Check(saved.Ok() && saved.Value().has_value(), "the game's own save does not read back:", saved.Error());
    if (!wasRead) {
        // The unreadable file must be somewhere in the folder of kept saves, unchanged.
        bool kept = false;
        std::error_code error;
        for (const auto& entry :
             std::filesystem::directory_iterator(store.DataFolder() / UnreadableSave::Folder, error))
            kept = kept || ReadFile(entry.path()) == input;
        Check(kept, "an unreadable save was not kept aside unchanged");
    }
    return 0;
}
