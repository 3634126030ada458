#pragma once
#include "engine/base/Result.h"

#include <string>
#include <string_view>

namespace Quillmarsh::Aislewise {

/// A save file that could not be used. It stays where it is, untouched, so that the player may still recover it,
/// until the first save moves it aside into a subfolder before replacing it.
class UnreadableSave {
public:
    /// The subfolder of the save folder where a save that could not be read is kept aside.
    static constexpr const char* Folder = "Unreadable saves";

    /// The save "<folder>/<fileName>.dat" could not be used and is to be kept aside.
    void Remember(std::string_view folder, std::string_view fileName);
    /// True from `Remember` until it has been kept aside or found gone.
    bool IsPending() const { return !path.empty(); }
    /// Moves the file aside under a name no earlier one took.
    engine::Result<void> KeepAside();

private:
    std::string path;
    std::string name;
};

} // namespace Quillmarsh::Aislewise
