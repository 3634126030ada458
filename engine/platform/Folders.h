#pragma once
#include "engine/base/Result.h"

#include <string>

namespace engine {

/// Where the game keeps its files. Both folders are computed from the environment on every call, so a
/// test that changes `AISLEWISE_DATA_DIR` / `AISLEWISE_CONFIG_DIR` takes effect at once.
class Folders {
public:
    /// `$AISLEWISE_DATA_DIR`, else `$XDG_DATA_HOME/Quillmarsh/Aislewise`, else
    /// `~/.local/share/Quillmarsh/Aislewise`. Not created: the menu tells a first start by its absence.
    static std::string SaveFolder();
    /// `$AISLEWISE_CONFIG_DIR`, else `$XDG_CONFIG_HOME/Quillmarsh/Aislewise`, else
    /// `~/.config/Quillmarsh/Aislewise`. Not created.
    static std::string ConfigFolder();

    /// Creates the folder and its parents when missing.
    static Result<void> CreateSaveFolder() { return Create(SaveFolder()); }
    static Result<void> CreateConfigFolder() { return Create(ConfigFolder()); }
    static Result<void> Create(const std::string& folder);

    /// `$HOME`, or the password database's home when it is unset; empty when neither is known.
    static std::string HomeFolder();
};

} // namespace engine
