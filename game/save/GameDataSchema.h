#pragma once
#include "engine/serial/NrbfTypes.h"
#include "game/save/SavedField.h"

#include <deque>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace Quillmarsh::Aislewise {

/// The class layouts of the save file: the game's records with their member names, order and types, as each
/// record describes itself (SavedField.h), and the common runtime's list, hash-set and comparer classes around
/// them under that runtime's own type and library names, so that its standard reader resolves every class.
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
    /// The runtime's list class of the game's record of that full name.
    static std::string ListName(std::string_view element);

    /// Whether a class of that name and library (empty for the core library) may appear in a save file.
    bool IsAllowed(std::string_view name, std::string_view library) const;
    /// Every layout the save file may hold: the records and their lists as met from GameData down, then the
    /// runtime's own classes below.
    std::vector<const engine::nrbf::ClassLayout*> All() const;

    /// The layout of a saved record; its members stand in the order of its `SavedFields`.
    template <SavedRecord R> const engine::nrbf::ClassLayout& Record() const {
        static const engine::nrbf::ClassLayout& layout = Find(R::Saved.Name, GameLibrary);
        return layout;
    }
    /// The layout of the runtime's list of that record.
    template <SavedRecord R> const engine::nrbf::ClassLayout& List() const {
        static const engine::nrbf::ClassLayout& layout = Find(ListName(R::Saved.Name), "");
        return layout;
    }

    engine::nrbf::ClassLayout IntList;
    /// The hash set with elements, and as the runtime writes one that never held an element: without them.
    engine::nrbf::ClassLayout Set, EmptySet;
    engine::nrbf::ClassLayout Comparer;

private:
    GameDataSchema();
    /// Lays out the record, then whatever its members hold, each class once.
    template <SavedRecord R> void AddRecord();
    template <class M> void AddHeld();
    template <class M> engine::nrbf::MemberType MemberTypeOf() const;
    const engine::nrbf::ClassLayout& Find(std::string_view name, std::string_view library) const;

    /// The records and their lists; a deque, so the references handed out stay put.
    std::deque<engine::nrbf::ClassLayout> records;
    std::unordered_set<std::string> allowed;
};

} // namespace Quillmarsh::Aislewise
