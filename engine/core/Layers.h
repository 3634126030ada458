#pragma once
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

/// Names of the 32 object layers. Layer 0 is "Default"; the game names the rest it uses at start-up.
class Layers {
public:
    /// -1 when no layer has that name.
    static int NameToLayer(std::string_view name);
    /// "" for an unnamed layer or an index outside 0 to 31.
    static std::string LayerToName(int layer);
    /// Names a layer (0 to 31); an empty name frees it.
    static void SetName(int layer, std::string name);
    /// The mask of the named layers (unknown names add nothing).
    static uint32_t GetMask(std::initializer_list<std::string_view> names);
};

} // namespace engine
