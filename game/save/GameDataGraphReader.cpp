#include "game/save/GameDataGraphReader.h"

#include "game/save/GameDataSchema.h"

#include <fmt/format.h>

#include <cassert>
#include <limits>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace Quillmarsh::Aislewise {
namespace {

using engine::nrbf::ClassLayout;
using engine::nrbf::Graph;
using engine::nrbf::MemberType;
using engine::nrbf::Object;
using engine::nrbf::ObjectKind;
using engine::nrbf::PrimitiveType;
using engine::nrbf::Value;

const MemberType Int32 = MemberType::Of(PrimitiveType::Int32);

constexpr size_t NoIndex = std::numeric_limits<size_t>::max();

/// Where a value sits in the file, as a chain of frames on the stack: spelt out only for an error line.
struct Path {
    const Path* parent = nullptr;
    std::string_view member;
    size_t index = NoIndex;

    Path Member(std::string_view name) const { return {this, name, NoIndex}; }
    Path Element(size_t at) const { return {this, {}, at}; }
    std::string Text() const {
        if (!parent)
            return std::string(member);
        return index != NoIndex ? fmt::format("{}[{}]", parent->Text(), index)
                                : fmt::format("{}.{}", parent->Text(), member);
    }
};

size_t PositionOf(const ClassLayout& layout, std::string_view member) {
    const int at = layout.IndexOf(member);
    assert(at >= 0 && "the schema has every member the reader asks for");
    return static_cast<size_t>(at);
}

/// Where the runtime's list and set classes keep their members, found by name once. A record's members need no
/// such table: the game's layout of a record lists them in the order of its description.
struct Positions {
    /// The runtime's list classes all lay out the same members.
    size_t ListItems, ListSize;
    size_t SetVersion, SetComparer, SetCapacity, SetElements;

    explicit Positions(const GameDataSchema& s) {
        ListItems = PositionOf(s.IntList, "_items");
        ListSize = PositionOf(s.IntList, "_size");
        for ([[maybe_unused]] const ClassLayout* list : s.All())
            assert(!list->Name.starts_with("System.Collections.Generic.List") ||
                   (PositionOf(*list, "_items") == ListItems && PositionOf(*list, "_size") == ListSize));
        SetVersion = PositionOf(s.Set, "Version");
        SetComparer = PositionOf(s.Set, "Comparer");
        SetCapacity = PositionOf(s.Set, "Capacity");
        SetElements = PositionOf(s.Set, "Elements");
        assert(SetVersion == PositionOf(s.EmptySet, "Version") && SetComparer == PositionOf(s.EmptySet, "Comparer") &&
               SetCapacity == PositionOf(s.EmptySet, "Capacity"));
    }

    static const Positions& Instance() {
        static const Positions positions(GameDataSchema::Instance());
        return positions;
    }
};

class Mapper {
public:
    explicit Mapper(const Graph& graph)
        : g(graph), s(GameDataSchema::Instance()), p(Positions::Instance()), claimed(graph.ObjectCount(), false),
          verified(graph.LayoutCount()) {
        // One table holds where every description stores each member, rather than one small table each.
        size_t members = 0;
        for (uint32_t i = 0; i < graph.LayoutCount(); ++i) {
            verified[i].first = members;
            members += graph.Layout(i).MemberCount();
        }
        stored.resize(members);
    }

    bool Map(GameData& out) {
        const Object& root = g.At(g.Root());
        if (root.Kind != ObjectKind::Class || g.LayoutOf(root).Name != s.Record<GameData>().Name) {
            return Fail(fmt::format("the file holds {}, not a saved game", Describe(root)));
        }
        return Member(Value::Ref(g.Root()), Path{nullptr, "GameData"}, out);
    }

    const std::string& Error() const { return error; }

private:
    /// A class description of the file checked against one of the game's: where each of the game's members is
    /// stored in it.
    struct Verified {
        const ClassLayout* expected = nullptr;
        /// Where the description's entries begin in `stored`: one per member, in the game's order.
        size_t first = 0;
    };

    bool Fail(std::string message) {
        error = std::move(message);
        return false;
    }

    std::string Describe(const Object& object) const {
        switch (object.Kind) {
        case ObjectKind::String:
            return "a string";
        case ObjectKind::Array:
            return "an array";
        case ObjectKind::Class:
            return "a " + g.LayoutOf(object).Name;
        }
        return "something else";
    }

    /// The member at the game's position of a record `Record` has checked, wherever the file stores it.
    const Value& Get(const Object& object, size_t position) const {
        const Verified& layout = verified[object.Layout];
        assert(layout.expected && position < layout.expected->MemberCount() &&
               "Record checks a record before it is read");
        return object.Values[stored[layout.first + position]];
    }

    /// Members are matched by name, so a stream that orders them differently still reads.
    bool SameMembers(const ClassLayout& read, const ClassLayout& expected, uint32_t* storedAt, std::string& why) const {
        if (read.MemberCount() != expected.MemberCount()) {
            why = fmt::format("{} members where the game has {}", read.MemberCount(), expected.MemberCount());
            return false;
        }
        for (size_t i = 0; i < expected.MemberCount(); ++i) {
            const int at = read.IndexOf(expected.MemberNames[i]);
            if (at < 0) {
                why = fmt::format("no member {}", expected.MemberNames[i]);
                return false;
            }
            if (!(read.MemberTypes[static_cast<size_t>(at)] == expected.MemberTypes[i])) {
                why = fmt::format("member {} is {} where the game has {}", expected.MemberNames[i],
                                  engine::nrbf::Describe(read.MemberTypes[static_cast<size_t>(at)]),
                                  engine::nrbf::Describe(expected.MemberTypes[i]));
                return false;
            }
            storedAt[i] = static_cast<uint32_t>(at);
        }
        return true;
    }

    /// A non-null class object of the expected class (or its alternative layout), its members checked.
    /// Records and lists may be reached once only: the game never shares them, and sharing would let a small
    /// file expand into a huge store.
    bool Record(const Value& value, const ClassLayout& expected, const Path& at, const Object*& out, bool isNullable,
                bool isShared = false, const ClassLayout* alternative = nullptr) {
        out = nullptr;
        if (value.IsNull()) {
            return isNullable || Fail(fmt::format("{} is null, which the game never writes", at.Text()));
        }
        if (!value.IsObject()) {
            return Fail(fmt::format("{} holds a bare value where a {} belongs", at.Text(), expected.Name));
        }
        const Object& object = g.At(value.Object);
        if (object.Kind != ObjectKind::Class) {
            return Fail(fmt::format("{} is {} where a {} belongs", at.Text(), Describe(object), expected.Name));
        }
        Verified& known = verified[object.Layout];
        // A description already checked as this class needs no second look at its names.
        const bool isKnown = known.expected != nullptr &&
                             (known.expected == &expected || (alternative != nullptr && known.expected == alternative));
        if (!isKnown && (g.LayoutOf(object).Name != expected.Name || g.LayoutOf(object).Library != expected.Library)) {
            return Fail(fmt::format("{} is {} where a {} belongs", at.Text(), Describe(object), expected.Name));
        }
        if (known.expected == nullptr) {
            std::string why;
            uint32_t* storedAt = stored.data() + known.first;
            if (SameMembers(g.LayoutOf(object), expected, storedAt, why)) {
                known.expected = &expected;
            } else if (alternative != nullptr && SameMembers(g.LayoutOf(object), *alternative, storedAt, why)) {
                known.expected = alternative;
            } else {
                return Fail(fmt::format("{} in the file differs from the game's: {}", expected.Name, why));
            }
        }
        if (!isShared && !expected.IsValueType) {
            if (claimed[value.Object]) {
                return Fail(fmt::format("{} is an object already used elsewhere in the file", at.Text()));
            }
            claimed[value.Object] = true;
        }
        out = &object;
        return true;
    }

    /// Reads one member of a record as its C++ type says it is stored; a std::optional is where a null may
    /// stand.
    template <class M> bool Member(const Value& value, const Path& at, M& out) {
        constexpr SavedKind kind = saved::KindOf<M>();
        if constexpr (saved::IsNullable<M>) {
            if (value.IsNull()) {
                out.reset();
                return true;
            }
            return Member(value, at, out.emplace());
        } else if constexpr (kind == SavedKind::Int32) {
            out = value.AsInt32();
        } else if constexpr (kind == SavedKind::Int64) {
            out = value.AsInt64();
        } else if constexpr (kind == SavedKind::Single) {
            out = value.AsSingle();
        } else if constexpr (kind == SavedKind::Boolean) {
            out = value.AsBool();
        } else if constexpr (kind == SavedKind::Money) {
            out = value.Dec;
        } else if constexpr (kind == SavedKind::Text) {
            return String(value, at, out);
        } else if constexpr (kind == SavedKind::Record) {
            const Object* record;
            return Record(value, s.Record<M>(), at, record, false) && Fields(*record, at, out);
        } else if constexpr (kind == SavedKind::IntList) {
            return IntList(value, at, out);
        } else if constexpr (kind == SavedKind::IntSet) {
            return Set(value, at, out);
        } else {
            return List(value, at, out);
        }
        return true;
    }

    /// The members of a record `Record` has checked, in the order of its description.
    template <SavedRecord R> bool Fields(const Object& record, const Path& at, R& out) {
        return saved::AllFields<R>([&](const auto& field, auto position) {
            return Member(Get(record, position), at.Member(field.Name), out.*field.Pointer);
        });
    }

    bool String(const Value& value, const Path& at, std::string& out) {
        if (value.IsNull()) {
            return Fail(fmt::format("{} is null, which the game never writes", at.Text()));
        }
        if (!value.IsObject() || g.At(value.Object).Kind != ObjectKind::String) {
            return Fail(fmt::format("{} is not a string", at.Text()));
        }
        out = g.At(value.Object).Text;
        return true;
    }

    bool Array(const Value& value, const MemberType& element, const Path& at, const Object*& out) {
        if (value.IsNull()) {
            return Fail(fmt::format("{} is null, which the game never writes", at.Text()));
        }
        if (!value.IsObject() || g.At(value.Object).Kind != ObjectKind::Array ||
            !(g.At(value.Object).ElementType == element)) {
            return Fail(fmt::format("{} is not an array of {}", at.Text(), engine::nrbf::Describe(element)));
        }
        out = &g.At(value.Object);
        // The runtime shares one empty array among all empty lists of a type, so only filled ones are claimed.
        if (!out->Values.empty()) {
            if (claimed[value.Object]) {
                return Fail(fmt::format("{} is an array already used elsewhere in the file", at.Text()));
            }
            claimed[value.Object] = true;
        }
        return true;
    }

    /// The list's elements up to its count; slots past the count are spare capacity and ignored.
    bool Items(const Object& list, const MemberType& element, const Path& at, const Object*& array, size_t& count) {
        if (!Array(Get(list, p.ListItems), element, at.Member("_items"), array)) {
            return false;
        }
        const int32_t size = Get(list, p.ListSize).AsInt32();
        if (size < 0 || static_cast<size_t>(size) > array->Values.size()) {
            return Fail(
                fmt::format("{} claims {} elements but its array holds {}", at.Text(), size, array->Values.size()));
        }
        count = static_cast<size_t>(size);
        return true;
    }

    template <SavedRecord R> bool List(const Value& value, const Path& at, std::vector<R>& out) {
        const ClassLayout& element = s.Record<R>();
        // Built once: its two names would otherwise be copied for every list of the file.
        static const MemberType elementType = MemberType::Class(element.Name, element.Library);
        const Object* list;
        const Object* array;
        size_t count;
        if (!Record(value, s.List<R>(), at, list, false) || !Items(*list, elementType, at, array, count)) {
            return false;
        }
        out.clear();
        out.reserve(count);
        for (size_t i = 0; i < count; ++i) {
            const Path here = at.Element(i);
            const Object* record;
            R& item = out.emplace_back();
            if (!Record(array->Values[i], element, here, record, false) || !Fields(*record, here, item)) {
                return false;
            }
        }
        return true;
    }

    bool IntList(const Value& value, const Path& at, std::vector<int32_t>& out) {
        const Object* list;
        const Object* array;
        size_t count;
        if (!Record(value, s.IntList, at, list, false) || !Items(*list, Int32, at, array, count)) {
            return false;
        }
        out.resize(count);
        for (size_t i = 0; i < count; ++i) {
            out[i] = array->Values[i].AsInt32();
        }
        return true;
    }

    bool Set(const Value& value, const Path& at, std::set<int32_t>& out) {
        const Object* set;
        const Object* comparer;
        if (!Record(value, s.Set, at, set, false, false, &s.EmptySet) ||
            !Record(Get(*set, p.SetComparer), s.Comparer, at.Member("Comparer"), comparer, false, true)) {
            return false;
        }
        const int32_t capacity = Get(*set, p.SetCapacity).AsInt32();
        if (capacity < 0) {
            return Fail(fmt::format("{} has a capacity of {}", at.Text(), capacity));
        }
        out.clear();
        if (verified[set->Layout].expected == &s.EmptySet) {
            return capacity == 0 || Fail(fmt::format("{} has a capacity of {} but no elements", at.Text(), capacity));
        }
        const Object* elements;
        if (!Array(Get(*set, p.SetElements), Int32, at.Member("Elements"), elements)) {
            return false;
        }
        // The runtime reads the elements only when the capacity is not zero; refusing the mismatch keeps both
        // readers seeing the same set.
        if (capacity == 0 && !elements->Values.empty()) {
            return Fail(fmt::format("{} has a capacity of 0 but holds elements", at.Text()));
        }
        for (const Value& element : elements->Values) {
            out.insert(element.AsInt32());
        }
        return true;
    }

    const Graph& g;
    const GameDataSchema& s;
    const Positions& p;
    std::vector<bool> claimed;
    std::vector<Verified> verified;
    std::vector<uint32_t> stored;
    std::string error;
};

} // namespace

engine::Result<GameData> GameDataGraphReader::Read(const Graph& graph) {
    Mapper mapper(graph);
    GameData read;
    if (!mapper.Map(read))
        return engine::Failure(mapper.Error());
    return read;
}

} // namespace Quillmarsh::Aislewise
