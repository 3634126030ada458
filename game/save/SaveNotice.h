#pragma once
#include <string>

namespace Quillmarsh::Aislewise {

/// A line for the player about the save, which whoever owns the message log shows.
struct SaveNotice {
    enum class Kind { Success, Warning, Error };

    /// Empty when there is nothing to tell.
    std::string Text;
    Kind Type = Kind::Error;

    bool IsEmpty() const { return Text.empty(); }
};

} // namespace Quillmarsh::Aislewise
