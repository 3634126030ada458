/*
 * Turns a GameData into bytes by building an object graph from the schema's class layouts and
 * handing it to the writer, and turns bytes back by reading a graph under a class filter and
 * passing it to the graph reader. While building, Record, Member and List call one another down
 * the nested data, so the strings, arrays and records an object refers to enter the graph before
 * it does. The graph, the layout ids and the set comparer belong to one builder, which serves a
 * single Build.
 */
#include "game/save/GameDataSerializer.h"

#include "game/save/GameDataGraphReader.h"
#include "game/save/GameDataSchema.h"

#include "engine/serial/NrbfReader.h"
#include "engine/serial/NrbfWriter.h"

#include <algorithm>
#include <cassert>
#include <tuple>
#include <type_traits>
#include <utility>

namespace Quillmarsh::Aislewise {
namespace {

using engine::nrbf::ClassLayout;
using engine::nrbf::Graph;
using engine::nrbf::MemberType;
using engine::nrbf::ObjectHandle;
using engine::nrbf::PrimitiveType;
using engine::nrbf::Value;
using engine::nrbf::ValueList;

const MemberType Int32 = MemberType::Of(PrimitiveType::Int32);

// A hash set's capacity is a prime bucket count at least as large as its element count.
int32_t SetCapacity(size_t count) {
    auto isPrime = [](size_t n) {
        // The bound includes the root itself, so squares of primes are caught: 9 is rejected at d
        // = 3.
        for (size_t d = 2; d * d <= n; ++d) {
            if (n % d == 0) {
                return false;
            }
        }
        return true;
    };
    // Counts of 0 to 3 all give 3; a count of 8 steps over 8, 9 and 10 and gives 11.
    size_t n = count < 3 ? 3 : count;
    while (!isPrime(n)) {
        ++n;
    }
    return static_cast<int32_t>(n);
}

/// Writes each record member by member as its description lists them, so the bytes follow the description.
class GraphBuilder {
public:
    GraphBuilder() : s(GameDataSchema::Instance()) {
        for (const ClassLayout* layout : s.All()) {
            // Both vectors grow in step: ids[i] is the graph's id for layouts[i].
            ids.push_back(graph.AddLayout(*layout));
            layouts.push_back(layout);
        }
    }

    Graph Build(const GameData& data) {
        // The record tree is complete before the graph is moved out, which leaves the builder with
        // nothing to build on again.
        graph.SetRoot(Record(data).Object);
        return std::move(graph);
    }

private:
    size_t PositionOf(const ClassLayout& layout) const {
        // Matches by address, not by name, so a copy of a layout would not be found.
        const auto found = std::find(layouts.begin(), layouts.end(), &layout);
        assert(found != layouts.end() && "every layout comes from the schema");
        return static_cast<size_t>(found - layouts.begin());
    }

    Value Add(const ClassLayout& layout, ValueList members) {
        return Value::Ref(graph.AddClass(ids[PositionOf(layout)], std::move(members)));
    }

    template <SavedRecord R> Value Record(const R& record) {
        // The schema lists its layouts in a fixed order, so a record's place among them is found once.
        static const size_t position = PositionOf(s.Record<R>());
        static constexpr auto fields = R::SavedFields();
        // A braced list runs its elements in order, so the members are made in the description's order.
        ValueList members = std::apply(
            [&](const auto&... field) { return ValueList{Member(record.*field.Pointer)...}; }, fields);
        // The static position is shared by later builders, but ids belongs to this one, so the id
        // is fetched anew for each record.
        return Value::Ref(graph.AddClass(ids[position], std::move(members)));
    }

    template <class M> Value Member(const M& member) {
        constexpr SavedKind kind = saved::KindOf<M>();
        // A nullable that holds a value goes through Member again under its inner type, so a list
        // that is present but empty is written as a list, not as null.
        if constexpr (saved::IsNullable<M>) {
            return member ? Member(*member) : Value::Null();
        } else if constexpr (kind == SavedKind::Int32) {
            return Value::Int32(member);
        } else if constexpr (kind == SavedKind::Int64) {
            return Value::Int64(member);
        } else if constexpr (kind == SavedKind::Single) {
            return Value::Single(member);
        } else if constexpr (kind == SavedKind::Boolean) {
            return Value::Bool(member);
        } else if constexpr (kind == SavedKind::Money) {
            return Value::Decimal(member);
        } else if constexpr (kind == SavedKind::Text) {
            return Value::Ref(graph.AddString(member));
        } else if constexpr (kind == SavedKind::Record) {
            return Record(member);
        } else if constexpr (kind == SavedKind::IntList) {
            return IntList(member);
        } else if constexpr (kind == SavedKind::IntSet) {
            return Set(member);
        } else {
            // Takes whatever kind has no branch above, so a new kind needs its own branch before
            // this one.
            return List(member);
        }
    }

    // The list's change counter is written as if each element had been added once.
    template <SavedRecord R> Value List(const std::vector<R>& items) {
        ValueList elements;
        elements.reserve(items.size());
        for (const R& item : items) {
            elements.push_back(Record(item));
        }
        const auto count = static_cast<int32_t>(items.size());
        const ClassLayout& element = s.Record<R>();
        // The element type comes from the layout rather than the items, so an empty list still
        // gets a typed array. Three items give an array of three, then 3 as size and 3 as change
        // counter.
        const ObjectHandle array =
            graph.AddArray(MemberType::Class(element.Name, element.Library), std::move(elements));
        return Add(s.List<R>(), {Value::Ref(array), Value::Int32(count), Value::Int32(count)});
    }

    // Same shape as List, but the integers sit in the array by value instead of as references to
    // records.
    Value IntList(const std::vector<int32_t>& items) {
        ValueList elements;
        elements.reserve(items.size());
        for (int32_t item : items) {
            elements.push_back(Value::Int32(item));
        }
        const auto count = static_cast<int32_t>(items.size());
        const ObjectHandle array = graph.AddArray(Int32, std::move(elements));
        return Add(s.IntList, {Value::Ref(array), Value::Int32(count), Value::Int32(count)});
    }

    Value Set(const std::set<int32_t>& items) {
        // The first set, even an empty one, adds the comparer; later sets in the same graph refer
        // to that object.
        if (comparer == engine::nrbf::NoObject) {
            comparer = Add(s.Comparer, {}).Object;
        }
        const auto count = static_cast<int32_t>(items.size());
        // An empty set has its own layout without an elements array, and its capacity is 0, where
        // SetCapacity would give 3.
        if (items.empty()) {
            return Add(s.EmptySet, {Value::Int32(0), Value::Ref(comparer), Value::Int32(0)});
        }
        ValueList elements;
        elements.reserve(items.size());
        // std::set iterates in ascending order, so equal sets write their elements alike.
        for (int32_t item : items) {
            elements.push_back(Value::Int32(item));
        }
        const ObjectHandle array = graph.AddArray(Int32, std::move(elements));
        // The array is as long as the count, not the capacity: four elements give count 4,
        // capacity 5 and an array of four.
        return Add(s.Set, {Value::Int32(count), Value::Ref(comparer), Value::Int32(SetCapacity(items.size())),
                           Value::Ref(array)});
    }

    const GameDataSchema& s;
    Graph graph;
    std::vector<uint32_t> ids;
    std::vector<const ClassLayout*> layouts;
    // Stays NoObject until the first set is written.
    ObjectHandle comparer = engine::nrbf::NoObject;
};

} // namespace

std::vector<uint8_t> GameDataSerializer::ToBytes(const GameData& data) {
    return engine::nrbf::Writer::Write(GraphBuilder().Build(data));
}

GameDataSerializer::ReadResult GameDataSerializer::FromBytes(std::span<const uint8_t> bytes) {
    engine::nrbf::ReadOptions options;
    // Compared in place against the game's few classes, so an accepted description costs no text of its own.
    static const std::vector<const ClassLayout*> classes = GameDataSchema::Instance().All();
    // Name and library must both match. The class list is static, so the lambda uses it without
    // capturing anything.
    options.IsClassAllowed = [](std::string_view name, std::string_view library) {
        return std::any_of(classes.begin(), classes.end(), [&](const ClassLayout* layout) {
            return layout->Name == name && layout->Library == library;
        });
    };
    const engine::nrbf::ReadResult stream = engine::nrbf::Reader::Read(bytes, options);
    if (!stream)
        return engine::Failure("the save file is damaged: " + stream.Error());
    // Reached only with a well-formed stream; this step checks that the graph describes a
    // GameData, hence the different message on failure.
    ReadResult read = GameDataGraphReader::Read(stream.Value());
    if (!read)
        return engine::Failure("the save file is not a valid saved game: " + read.Error());
    return read;
}

} // namespace Quillmarsh::Aislewise
