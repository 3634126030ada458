#pragma once
#include "engine/serial/NrbfTypes.h"

#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace Quillmarsh::Aislewise {

/// The class layouts of the save file: the game's records with their member names, order and types, and the
/// common runtime's list, hash-set and comparer classes around them under that runtime's own type and library
/// names, so that its standard reader resolves every class.
class GameDataSchema {
public:
    /// The game's code library, as the stream's library record names it.
    static constexpr std::string_view GameLibrary = "Aislewise, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null";
    static constexpr std::string_view CoreLibrary =
        "mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";
    /// The library of the runtime's hash-set class.
    static constexpr std::string_view SetLibrary =
        "System.Core, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";

    static const GameDataSchema& Instance();
    /// A property is stored under its compiler-made backing field's name: "<Name>k__BackingField".
    static std::string Backing(std::string_view property);

    /// Whether a class of that name and library (empty for the core library) may appear in a save file.
    bool IsAllowed(std::string_view name, std::string_view library) const;
    /// Every layout below, in a fixed order.
    std::vector<const engine::nrbf::ClassLayout*> All() const;

    engine::nrbf::ClassLayout Location, Orientation, Shelf, Rack, Price, Summary, Mission, Furniture, Box, Game;
    engine::nrbf::ClassLayout ShelfList, RackList, FurnitureList, BoxList, PriceList, IntList;
    /// The hash set with elements, and as the runtime writes one that never held an element: without them.
    engine::nrbf::ClassLayout Set, EmptySet;
    engine::nrbf::ClassLayout Comparer;

private:
    GameDataSchema();

    std::unordered_set<std::string> allowed;
};

} // namespace Quillmarsh::Aislewise
