#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace testing_support {

/// A fresh folder of the test's own named in an environment variable while the object lives (the save folder in
/// AISLEWISE_DATA_DIR, the preferences in AISLEWISE_CONFIG_DIR); the variable's old value comes back after, and
/// the folder and everything beside it are removed.
class ScratchFolder {
public:
    /// Whether the folder exists from the start or is left for the game to create.
    enum class Made { Now, ByGame };

    explicit ScratchFolder(const char* variable = "AISLEWISE_DATA_DIR", Made made = Made::Now);
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    /// The folder named in the variable.
    const std::filesystem::path& Path() const { return path; }
    /// The folder holding it: beside the folder, outside it, removed with it.
    const std::filesystem::path& Outside() const { return root; }
    /// Where the game keeps its save in this folder.
    std::filesystem::path SaveFile() const { return path / "GameData.dat"; }

    void Create() const;
    /// The names in the folder, sorted.
    std::vector<std::string> Files() const;
    /// Writes a file of that name in the folder, creating the folder first.
    void Put(const std::string& name, const std::string& text = "x") const;

    static std::string Bytes(const std::filesystem::path& file);
    static void Write(const std::filesystem::path& file, const std::string& bytes);

private:
    static inline int counter = 0;
    std::string variable;
    std::filesystem::path root;
    std::filesystem::path path;
    std::optional<std::string> previous;
};

} // namespace testing_support
