#pragma once
#include <cstdint>
#include <string>

namespace Quillmarsh::Aislewise {

/// The pictures of the ten notes and coins that lie on the counter as change, registered by name.
class MoneySprites {
public:
    /// "Money/" and the cents: "Money/2000" for the 20-dollar note.
    static std::string Name(int32_t cents);
    /// Registers them once; later calls do nothing.
    static void RegisterAll();
};

} // namespace Quillmarsh::Aislewise
