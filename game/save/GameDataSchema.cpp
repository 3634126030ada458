/*
 * Builds, once, the table of class layouts against which a save file's object graph is checked.
 * The constructor lays out the runtime's own classes, then walks from GameData through whatever
 * its members hold, turning each record's field descriptions into stored names and types. Every
 * class laid out also enters a set of name and library keys that answers IsAllowed, while Find
 * serves the typed lookups.
 */
#include "game/save/GameDataSchema.h"

#include "game/save/GameData.h"

#include <fmt/format.h>

#include <algorithm>
#include <cassert>
#include <utility>

namespace Quillmarsh::Aislewise {
namespace {

using engine::nrbf::ClassLayout;
using engine::nrbf::MemberType;
using engine::nrbf::PrimitiveType;

// These strings and Int32 below are built during start-up, so another file's static initialiser
// must not call Instance: it could run before they exist.
const std::string GameLib{GameDataSchema::GameLibrary};
const std::string CoreLib{GameDataSchema::CoreLibrary};
const std::string SetLib{GameDataSchema::SetLibrary};

// The inner brackets enclose one argument together with its library, so a list of integers reads
// List`1[[System.Int32, mscorlib, ...]].
std::string Generic(std::string_view type, std::string_view argument, std::string_view library) {
    return fmt::format("System.Collections.Generic.{}`1[[{}, {}]]", type, argument, library);
}

const MemberType Int32 = MemberType::Of(PrimitiveType::Int32);

ClassLayout Layout(std::string name, std::string library, std::vector<std::pair<std::string, MemberType>> members,
                   bool isValueType = false) {
    ClassLayout layout;
    layout.Name = std::move(name);
    layout.Library = std::move(library);
    layout.IsValueType = isValueType;
    for (auto& [member, type] : members) {
        layout.MemberNames.push_back(std::move(member));
        layout.MemberTypes.push_back(std::move(type));
    }
    return layout;
}

// An empty library marks a core runtime class: IntList and Comparer become System types, while Set
// keeps its library.
MemberType Ref(const ClassLayout& layout) {
    return layout.Library.empty() ? MemberType::System(layout.Name) : MemberType::Class(layout.Name, layout.Library);
}

std::string Key(std::string_view name, std::string_view library) {
    return fmt::format("{}\n{}", name, library);
}

} // namespace

std::string GameDataSchema::Backing(std::string_view property) {
    return fmt::format("<{}>k__BackingField", property);
}

std::string GameDataSchema::ListName(std::string_view element) {
    return Generic("List", element, GameLib);
}

// Record and List cache what they find in function statics, which holds only while there is a
// single schema.
const GameDataSchema& GameDataSchema::Instance() {
    static const GameDataSchema schema;
    return schema;
}

bool GameDataSchema::IsAllowed(std::string_view name, std::string_view library) const {
    return allowed.contains(Key(name, library));
}

std::vector<const ClassLayout*> GameDataSchema::All() const {
    std::vector<const ClassLayout*> all;
    for (const ClassLayout& layout : records)
        all.push_back(&layout);
    // Set and EmptySet share name and library, so a search by name meets Set first.
    all.insert(all.end(), {&IntList, &Set, &EmptySet, &Comparer});
    return all;
}

const ClassLayout& GameDataSchema::Find(std::string_view name, std::string_view library) const {
    const auto found = std::find_if(records.begin(), records.end(), [&](const ClassLayout& layout) {
        return layout.Name == name && layout.Library == library;
    });
    // Only this assert guards the lookup; callers must ask for records reachable from GameData.
    assert(found != records.end() && "every saved record is reached from GameData");
    return *found;
}

template <class M> MemberType GameDataSchema::MemberTypeOf() const {
    using Element = saved::Element<M>;
    switch (saved::KindOf<M>()) {
    case SavedKind::Int32:
        return Int32;
    case SavedKind::Int64:
        return MemberType::Of(PrimitiveType::Int64);
    case SavedKind::Single:
        return MemberType::Of(PrimitiveType::Single);
    case SavedKind::Boolean:
        return MemberType::Of(PrimitiveType::Boolean);
    case SavedKind::Money:
        return MemberType::Of(PrimitiveType::Decimal);
    case SavedKind::Text:
        return MemberType::String();
    case SavedKind::Record:
        // Every case is compiled for every M, so the test keeps Element::Saved away from types
        // without one.
        if constexpr (SavedRecord<Element>)
            return MemberType::Class(std::string(Element::Saved.Name), GameLib);
        break;
    case SavedKind::RecordList:
        if constexpr (SavedRecord<Element>)
            return MemberType::System(ListName(Element::Saved.Name));
        break;
    case SavedKind::IntList:
        return Ref(IntList);
    case SavedKind::IntSet:
        return Ref(Set);
    }
    assert(!"every kind has its member type");
    return Int32;
}

template <class M> void GameDataSchema::AddHeld() {
    using Element = saved::Element<M>;
    if constexpr (SavedRecord<Element>) {
        AddRecord<Element>();
        if constexpr (saved::KindOf<M>() == SavedKind::RecordList) {
            const std::string element(Element::Saved.Name);
            // Checked apart from the record, which may have been added earlier as a plain member
            // without its list.
            if (!IsAllowed(ListName(element), "")) {
                records.push_back(Layout(
                    ListName(element), "",
                    {{"_items", MemberType::Class(element + "[]", GameLib)}, {"_size", Int32}, {"_version", Int32}}));
                allowed.insert(Key(records.back().Name, ""));
            }
        }
    }
}

template <SavedRecord R> void GameDataSchema::AddRecord() {
    if (IsAllowed(R::Saved.Name, GameLib))
        return;
    ClassLayout layout = Layout(std::string(R::Saved.Name), GameLib, {}, R::Saved.IsValueType);
    saved::ForEachField<R>([&](const auto& field, auto) {
        using M = typename std::remove_cvref_t<decltype(field)>::Type;
        // BoxData's ProductID becomes <ProductID>k__BackingField, while CustomPrice's ProductId, a
        // plain field, keeps its name.
        layout.MemberNames.push_back(field.IsProperty ? Backing(field.Name) : std::string(field.Name));
        layout.MemberTypes.push_back(MemberTypeOf<M>());
    });
    records.push_back(std::move(layout));
    // Registered before descending, so a record met again further down returns at once.
    allowed.insert(Key(R::Saved.Name, GameLib));
    saved::ForEachField<R>(
        [&](const auto& field, auto) { AddHeld<typename std::remove_cvref_t<decltype(field)>::Type>(); });
}

// Order matters: EmptySet refers to Comparer's name, and AddRecord copies the names of IntList and
// Set into member types, so it comes last.
GameDataSchema::GameDataSchema() {
    IntList = Layout(Generic("List", "System.Int32", CoreLib), "",
                     {{"_items", MemberType::ArrayOf(PrimitiveType::Int32)}, {"_size", Int32}, {"_version", Int32}});
    Comparer = Layout(Generic("GenericEqualityComparer", "System.Int32", CoreLib), "", {});
    EmptySet = Layout(Generic("HashSet", "System.Int32", CoreLib), SetLib,
                      {{"Version", Int32}, {"Comparer", Ref(Comparer)}, {"Capacity", Int32}});
    // Elements goes at the end, leaving the three shared members at the same positions in both
    // layouts, as the reader expects.
    Set = EmptySet;
    Set.MemberNames.push_back("Elements");
    Set.MemberTypes.push_back(MemberType::ArrayOf(PrimitiveType::Int32));
    for (const ClassLayout* layout : {&IntList, &Set, &EmptySet, &Comparer})
        allowed.insert(Key(layout->Name, layout->Library));
    AddRecord<GameData>();
}

} // namespace Quillmarsh::Aislewise
