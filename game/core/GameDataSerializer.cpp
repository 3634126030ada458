/*
 * Turns a GameData into the bytes of an NRBF object graph and back. On the way out, GraphBuilder
 * adds strings, arrays and class records to a Graph, children before parents, and the engine's
 * Writer encodes it. On the way in, the Reader decodes the bytes into a Graph, admitting classes
 * by the schema's say, and GraphMapper checks each object it reaches before copying values out.
 * Both directions take their layouts from the one GameDataSchema instance: the builder supplies
 * members by position, while the mapper finds them by name. A change to a saved type therefore has
 * to be made in the schema, the builder and the mapper together.
 */
#include "game/core/GameDataSerializer.h"

#include "game/core/GameDataSchema.h"

#include "engine/serial/NrbfReader.h"
#include "engine/serial/NrbfWriter.h"

#include <fmt/format.h>

#include <cassert>
#include <initializer_list>
#include <utility>

namespace Quillmarsh::Aislewise {
namespace {

using engine::nrbf::BinaryType;
using engine::nrbf::ClassLayout;
using engine::nrbf::Graph;
using engine::nrbf::MemberType;
using engine::nrbf::Object;
using engine::nrbf::ObjectHandle;
using engine::nrbf::ObjectKind;
using engine::nrbf::PrimitiveType;
using engine::nrbf::Value;

// The element type of the integer arrays, shared by both directions: the builder declares its
// arrays with it and the mapper demands an equal type.
const MemberType Int32 = MemberType::Of(PrimitiveType::Int32);

// A hash set's capacity is a prime bucket count at least as large as its element count.
int32_t SetCapacity(size_t count) {
    // Trial division up to the square root of n. It would call 0 and 1 prime, so it relies on the
    // search below starting at 3 or higher.
    auto isPrime = [](size_t n) {
        for (size_t d = 2; d * d <= n; ++d) {
            if (n % d == 0) {
                return false;
            }
        }
        return true;
    };
    // Counts below 3 start at 3, and larger ones at the count itself, so the result is never
    // smaller than the count. With 8 elements the search passes 8, 9 and 10 and stops at 11; with
    // 7 it stops at once.
    size_t n = count < 3 ? 3 : count;
    while (!isPrime(n)) {
        ++n;
    }
    return static_cast<int32_t>(n);
}

// Builds the graph for a single save. Build moves the graph out, so a builder is spent after one
// call.
class GraphBuilder {
public:
    // Registers the schema's layouts before any object is added, because AddClass needs the id
    // that AddLayout returned.
    GraphBuilder() : s(GameDataSchema::Instance()) {
        for (const ClassLayout* layout : s.All()) {
            ids.push_back(graph.AddLayout(*layout));
            layouts.push_back(layout);
        }
    }

    // The members are matched to the s.Game layout by position alone, so this order must follow
    // the layout's. A braced list is evaluated left to right, so the child objects also enter the
    // graph in this order.
    Graph Build(const GameData& data) {
        std::vector<Value> members = {
            Str(data.StoreName),
            Value::Decimal(data.PlayerMoney),
            Value::Int32(data.CurrentLevel),
            Value::Int32(data.CurrentExperience),
            List(s.FurnitureList, s.Furniture, data.SavedFurnitures,
                 [this](const FurnitureData& f) { return Furniture(f); }),
            List(s.BoxList, s.Box, data.SavedBoxes, [this](const BoxData& b) { return Box(b); }),
            List(s.PriceList, s.Price, data.CustomPrices,
                 [this](const CustomPrice& p) {
                     // Both fields are whole numbers, the price being a 64-bit count of cents, so
                     // no rounding happens on the way through the file.
                     return Add(s.Price, {Value::Int32(p.ProductId), Value::Int64(p.PriceInCents)});
                 }),
            Value::Decimal(data.PendingOrdersValue),
            Value::Decimal(data.UnpaidProductsValue),
            Set(data.LicensedProducts),
            Value::Int32(data.ExpansionLevel),
            Value::Int32(data.TotalDays),
            Value::Int32(data.TotalMinutes),
            Add(s.Summary,
                {Value::Int32(data.CurrentSummary.TotalCustomers), Value::Decimal(data.CurrentSummary.PreviousBalance),
                 Value::Decimal(data.CurrentSummary.TotalRevenues), Value::Decimal(data.CurrentSummary.TotalSpending)}),
            data.CurrentMission ? Add(s.Mission, {Value::Int32(data.CurrentMission->MissionID),
                                                  Value::Int32(data.CurrentMission->Progress),
                                                  Value::Bool(data.CurrentMission->IsComplete)})
                                : Value::Null(),
        };
        // The game record can only be added last, since its members hold the handles of everything
        // added above.
        graph.SetRoot(Add(s.Game, std::move(members)).Object);
        return std::move(graph);
    }

private:
    // Adds one class record and returns a reference to it. The layout is recognised by its
    // address, not its name, so callers must pass a member of the schema and not a copy. The
    // values must be in the layout's member order; nothing here compares them with it.
    Value Add(const ClassLayout& layout, std::vector<Value> members) {
        for (size_t i = 0; i < layouts.size(); ++i) {
            if (layouts[i] == &layout) {
                return Value::Ref(graph.AddClass(ids[i], std::move(members)));
            }
        }
        assert(!"every layout comes from the schema");
        return Value::Null();
    }

    Value Str(const std::string& text) { return Value::Ref(graph.AddString(text)); }

    // Components go in as X, Y, Z, the order the Location layout has to list them in; the mapper's
    // Place reads them back by name.
    Value Place(const Location& l) {
        return Add(s.Location, {Value::Single(l.X), Value::Single(l.Y), Value::Single(l.Z)});
    }

    Value Turn(const Orientation& o) {
        return Add(s.Orientation, {Value::Single(o.X), Value::Single(o.Y), Value::Single(o.Z), Value::Single(o.W)});
    }

    // Absent and empty are kept apart: an optional that is not set is written as null, while one
    // holding an empty vector becomes a real list with a count of 0. OptionalList in the mapper
    // restores the same difference.
    Value Furniture(const FurnitureData& f) {
        Value shelves = Value::Null();
        if (f.SavedShelves) {
            shelves = List(s.ShelfList, s.Shelf, *f.SavedShelves, [this](const ShelfData& shelf) {
                return Add(s.Shelf, {Value::Int32(shelf.ProductID), Value::Int32(shelf.Quantity)});
            });
        }
        Value racks = Value::Null();
        if (f.SavedRacks) {
            racks = List(s.RackList, s.Rack, *f.SavedRacks, [this](const RackData& rack) {
                return Add(s.Rack, {Value::Int32(rack.ProductID), IntList(rack.Quantities)});
            });
        }
        return Add(s.Furniture, {Value::Int32(f.FurnitureID), f.Name ? Str(*f.Name) : Value::Null(), Place(f.Location),
                                 Turn(f.Orientation), Value::Bool(f.WasMoving), shelves, racks});
    }

    // The name is written as a string object even when it is empty, never as null, which fits the
    // mapper's refusal of a box whose name is null.
    Value Box(const BoxData& b) {
        return Add(s.Box, {Str(b.Name), Place(b.Location), Turn(b.Orientation), Value::Int32(b.ProductID),
                           Value::Int32(b.Quantity), Value::Bool(b.IsOpen)});
    }

    // The list's change counter is written as if each element had been added once.
    template <class T, class Make>
    Value List(const ClassLayout& list, const ClassLayout& element, const std::vector<T>& items, Make&& make) {
        // Each element is made first, so the objects it refers to are in the graph before the
        // array that holds it.
        std::vector<Value> elements;
        elements.reserve(items.size());
        for (const T& item : items) {
            elements.push_back(make(item));
        }
        const auto count = static_cast<int32_t>(items.size());
        // The array names its element class and library. The mapper's List builds the same member
        // type from the same layout and rejects an array whose type is not equal to it.
        const ObjectHandle array =
            graph.AddArray(MemberType::Class(element.Name, element.Library), std::move(elements));
        // The array has exactly as many slots as there are items, with no spare capacity. Three
        // items give an array of three, a count of 3 and a change counter of 3.
        return Add(list, {Value::Ref(array), Value::Int32(count), Value::Int32(count)});
    }

    // Has the same three-part shape as List, but the elements are plain integers held in the array
    // itself, so no record is added per element.
    Value IntList(const std::vector<int32_t>& items) {
        std::vector<Value> elements;
        elements.reserve(items.size());
        for (int32_t item : items) {
            elements.push_back(Value::Int32(item));
        }
        const auto count = static_cast<int32_t>(items.size());
        const ObjectHandle array = graph.AddArray(Int32, std::move(elements));
        return Add(s.IntList, {Value::Ref(array), Value::Int32(count), Value::Int32(count)});
    }

    Value Set(const std::set<int32_t>& items) {
        // The comparer is created on first need and its handle kept, so further sets written by
        // this builder would refer to the same object. The mapper allows for that by reading the
        // comparer as shared.
        if (comparer == engine::nrbf::NoObject) {
            comparer = Add(s.Comparer, {}).Object;
        }
        const auto count = static_cast<int32_t>(items.size());
        // An empty set uses its own layout, which has no element array, with a capacity of 0.
        // Giving it the capacity from SetCapacity, which is at least 3, would make the mapper
        // refuse the file.
        if (items.empty()) {
            return Add(s.EmptySet, {Value::Int32(0), Value::Ref(comparer), Value::Int32(0)});
        }
        std::vector<Value> elements;
        elements.reserve(items.size());
        // std::set iterates in ascending order, so equal sets yield the same element sequence
        // whatever order their ids were inserted in.
        for (int32_t item : items) {
            elements.push_back(Value::Int32(item));
        }
        const ObjectHandle array = graph.AddArray(Int32, std::move(elements));
        // The array holds just the elements, while the capacity is the rounded-up prime. Four ids
        // are written with a first member of 4, a capacity of 5 and an array of four.
        return Add(s.Set, {Value::Int32(count), Value::Ref(comparer), Value::Int32(SetCapacity(items.size())),
                           Value::Ref(array)});
    }

    const GameDataSchema& s;
    Graph graph;
    // Runs parallel to layouts: ids[i] is the graph's id for layouts[i], and Add depends on the
    // two staying in step.
    std::vector<uint32_t> ids;
    std::vector<const ClassLayout*> layouts;
    // Stays NoObject until the first call to Set.
    ObjectHandle comparer = engine::nrbf::NoObject;
};

// Copies a decoded graph into a GameData, checking as it goes. The first failure stops the work
// and leaves its message in error, by which time the output may be partly filled. The graph is
// held by reference and must outlive the mapper.
class GraphMapper {
public:
    // claimed gets one flag per object and is indexed by object handle; verified gets one slot per
    // layout found in the file and is indexed by the object's layout number.
    explicit GraphMapper(const Graph& graph)
        : g(graph), s(GameDataSchema::Instance()), claimed(graph.ObjectCount(), false),
          verified(graph.LayoutCount(), nullptr) {}

    bool Map(GameData& out) {
        const Object& root = g.At(g.Root());
        // The root's kind and class name are tested ahead of Record so that a file holding
        // something else altogether gets a message saying what it holds.
        if (root.Kind != ObjectKind::Class || g.LayoutOf(root).Name != s.Game.Name) {
            return Fail(fmt::format("the file holds {}, not a saved game", Describe(root)));
        }
        const Object* game;
        // Checks the members against the schema, which the unchecked reads below depend on. It
        // also claims the root, so nothing deeper in the file can refer back to it.
        if (!Record(Value::Ref(g.Root()), s.Game, "GameData", game, false)) {
            return false;
        }
        const Object& d = *game;
        out.PlayerMoney = Prop(d, "PlayerMoney").Dec;
        out.CurrentLevel = Prop(d, "CurrentLevel").AsInt32();
        out.CurrentExperience = Prop(d, "CurrentExperience").AsInt32();
        out.PendingOrdersValue = Prop(d, "PendingOrdersValue").Dec;
        out.UnpaidProductsValue = Prop(d, "UnpaidProductsValue").Dec;
        out.ExpansionLevel = Prop(d, "ExpansionLevel").AsInt32();
        out.TotalDays = Prop(d, "TotalDays").AsInt32();
        out.TotalMinutes = Prop(d, "TotalMinutes").AsInt32();
        auto furniture = [this](const Object& o, const std::string& at, FurnitureData& f) {
            return Furniture(o, at, f);
        };
        auto box = [this](const Object& o, const std::string& at, BoxData& b) { return Box(o, at, b); };
        // These two members go by their plain names in the layout, so they are read with Field and
        // not Prop. There is nothing left to check, as List has already passed the record through
        // Record.
        auto price = [this](const Object& o, const std::string&, CustomPrice& p) {
            p.ProductId = Field(o, "ProductId").AsInt32();
            p.PriceInCents = Field(o, "PriceInCents").AsInt64();
            return true;
        };
        // The chain stops at the first part that fails, so the message kept is about the earliest
        // problem and nothing after it is read.
        return String(Prop(d, "StoreName"), "GameData.StoreName", out.StoreName) &&
               List(Prop(d, "SavedFurnitures"), s.FurnitureList, s.Furniture, "GameData.SavedFurnitures",
                    out.SavedFurnitures, furniture) &&
               List(Prop(d, "SavedBoxes"), s.BoxList, s.Box, "GameData.SavedBoxes", out.SavedBoxes, box) &&
               List(Prop(d, "CustomPrices"), s.PriceList, s.Price, "GameData.CustomPrices", out.CustomPrices, price) &&
               Set(Prop(d, "LicensedProducts"), "GameData.LicensedProducts", out.LicensedProducts) &&
               Summary(Prop(d, "CurrentSummary"), out.CurrentSummary) && Mission(Prop(d, "CurrentMission"), out);
    }

    std::string Error() const { return error; }

private:
    // Returns false so that a check can record its message and give up in one expression, as in
    // "condition || Fail(...)".
    bool Fail(std::string message) {
        error = std::move(message);
        return false;
    }

    // Words for error messages. The class name comes from the file's layout, so the message shows
    // what was found and not what was expected.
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

    // Members are looked up by name, so a stream that orders them differently still reads; Record has
    // checked that each exists with its type.
    const Value& Field(const Object& object, std::string_view field) const {
        const int at = g.LayoutOf(object).IndexOf(field);
        assert(at >= 0 && "Record checks every member before it is read");
        return object.Values[static_cast<size_t>(at)];
    }
    // Matches "<property>k__BackingField" in place: this runs for every member of every record.
    const Value& Prop(const Object& object, std::string_view property) const {
        constexpr std::string_view suffix = ">k__BackingField";
        const ClassLayout& layout = g.LayoutOf(object);
        for (size_t i = 0; i < layout.MemberCount(); ++i) {
            const std::string_view name = layout.MemberNames[i];
            // Comparing lengths first means the text between the bracket and the suffix is exactly
            // the property name. For "X" the length must be 1 + 16 + 1 = 18, which
            // "<X>k__BackingField" has. It also keeps front() from being called on an empty name.
            if (name.size() == property.size() + suffix.size() + 1 && name.front() == '<' &&
                name.substr(1, property.size()) == property && name.ends_with(suffix)) {
                return object.Values[i];
            }
        }
        assert(!"Record checks every member before it is read");
        // Static, so the returned reference stays valid after the call when asserts are compiled
        // out.
        static const Value missing;
        return missing;
    }

    // Compares two layouts regardless of member order. The counts must agree and each expected
    // name must be present, so an additional member in the file is refused just as a missing one
    // is.
    bool SameMembers(const ClassLayout& read, const ClassLayout& expected, std::string& why) const {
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
            // Types must be equal, with no widening or conversion, because later code reads the
            // values with a fixed accessor such as AsInt32 and no further test.
            if (!(read.MemberTypes[static_cast<size_t>(at)] == expected.MemberTypes[i])) {
                why = fmt::format("member {} is {} where the game has {}", expected.MemberNames[i],
                                  engine::nrbf::Describe(read.MemberTypes[static_cast<size_t>(at)]),
                                  engine::nrbf::Describe(expected.MemberTypes[i]));
                return false;
            }
        }
        return true;
    }

    /// A non-null class object of the expected class (or its alternative layout), its members checked.
    /// Records and lists may be reached once only: the game never shares them, and sharing would let a small
    /// file expand into a huge store.
    bool Record(const Value& value, const ClassLayout& expected, const std::string& at, const Object*& out,
                bool isNullable, bool isShared = false, const ClassLayout* alternative = nullptr) {
        // Cleared before anything else, so that a permitted null returns true with a null pointer.
        // Mission uses this to tell "no mission" from a failure.
        out = nullptr;
        if (value.IsNull()) {
            return isNullable || Fail(fmt::format("{} is null, which the game never writes", at));
        }
        if (!value.IsObject()) {
            return Fail(fmt::format("{} holds a bare value where a {} belongs", at, expected.Name));
        }
        const Object& object = g.At(value.Object);
        // The name and library are compared for each object, before the cached layout result is
        // consulted.
        if (object.Kind != ObjectKind::Class || g.LayoutOf(object).Name != expected.Name ||
            g.LayoutOf(object).Library != expected.Library) {
            return Fail(fmt::format("{} is {} where a {} belongs", at, Describe(object), expected.Name));
        }
        // The member comparison depends on the layout alone, so it is done once per layout in the
        // file and remembered here. A thousand boxes sharing a layout cost one comparison. This is
        // a reference into the vector, so assigning to it fills the cache.
        const ClassLayout*& known = verified[object.Layout];
        if (known == nullptr) {
            std::string why;
            if (SameMembers(g.LayoutOf(object), expected, why)) {
                known = &expected;
            } else if (alternative != nullptr && SameMembers(g.LayoutOf(object), *alternative, why)) {
                known = alternative;
            } else {
                return Fail(fmt::format("{} in the file differs from the game's: {}", expected.Name, why));
            }
        }
        // Value types are exempt from claiming, as are objects the caller declares shared. For
        // anything else a second arrival fails: if two slots of the box list refer to one record,
        // the second slot is reported.
        if (!isShared && !expected.IsValueType) {
            if (claimed[value.Object]) {
                return Fail(fmt::format("{} is an object already used elsewhere in the file", at));
            }
            claimed[value.Object] = true;
        }
        out = &object;
        return true;
    }

    // Null is a valid result here and becomes an empty optional. Strings are not claimed, so
    // several members may refer to the same string object.
    bool String(const Value& value, const std::string& at, std::optional<std::string>& out) {
        if (value.IsNull()) {
            out.reset();
            return true;
        }
        if (!value.IsObject() || g.At(value.Object).Kind != ObjectKind::String) {
            return Fail(fmt::format("{} is not a string", at));
        }
        out = g.At(value.Object).Text;
        return true;
    }

    // For strings that must be present. The type of the destination picks the overload: a
    // std::string field refuses null, an optional one accepts it. The destination is left
    // untouched on failure.
    bool String(const Value& value, const std::string& at, std::string& out) {
        std::optional<std::string> text;
        if (!String(value, at, text)) {
            return false;
        }
        if (!text) {
            return Fail(fmt::format("{} is null, which the game never writes", at));
        }
        out = std::move(*text);
        return true;
    }

    // Does for arrays what Record does for class objects. Since the element type must match,
    // callers may read primitive elements without testing each one.
    bool Array(const Value& value, const MemberType& element, const std::string& at, const Object*& out) {
        if (value.IsNull()) {
            return Fail(fmt::format("{} is null, which the game never writes", at));
        }
        if (!value.IsObject() || g.At(value.Object).Kind != ObjectKind::Array ||
            !(g.At(value.Object).ElementType == element)) {
            return Fail(fmt::format("{} is not an array of {}", at, engine::nrbf::Describe(element)));
        }
        out = &g.At(value.Object);
        // The runtime shares one empty array among all empty lists of a type, so only filled ones are claimed.
        if (!out->Values.empty()) {
            if (claimed[value.Object]) {
                return Fail(fmt::format("{} is an array already used elsewhere in the file", at));
            }
            claimed[value.Object] = true;
        }
        return true;
    }

    /// The list's elements up to its count; slots past the count are spare capacity and ignored.
    bool Items(const Object& list, const MemberType& element, const std::string& at, const Object*& array,
               size_t& count) {
        if (!Array(Field(list, "_items"), element, at + "._items", array)) {
            return false;
        }
        const int32_t size = Field(list, "_size").AsInt32();
        // List and IntList index the array up to this count without a bounds check of their own,
        // so the count has to be proved here. An array of four with a count of 3 yields three
        // elements; a count of 5 is refused.
        if (size < 0 || static_cast<size_t>(size) > array->Values.size()) {
            return Fail(fmt::format("{} claims {} elements but its array holds {}", at, size, array->Values.size()));
        }
        count = static_cast<size_t>(size);
        return true;
    }

    template <class T, class Read>
    bool List(const Value& value, const ClassLayout& listLayout, const ClassLayout& element, const std::string& at,
              std::vector<T>& out, Read&& read) {
        const Object* list;
        const Object* array;
        size_t count;
        if (!Record(value, listLayout, at, list, false) ||
            !Items(*list, MemberType::Class(element.Name, element.Library), at, array, count)) {
            return false;
        }
        out.clear();
        // The count has been checked against the slots really present, so the reservation cannot
        // exceed the size of the decoded array.
        out.reserve(count);
        for (size_t i = 0; i < count; ++i) {
            // The path is carried down into nested reads, so a message can name the exact spot,
            // such as "GameData.SavedBoxes[2].Name".
            const std::string here = fmt::format("{}[{}]", at, i);
            const Object* record;
            T item{};
            // Null elements are refused, so read gets a record whose members have been verified.
            if (!Record(array->Values[i], element, here, record, false) || !read(*record, here, item)) {
                return false;
            }
            out.push_back(std::move(item));
        }
        return true;
    }

    template <class T, class Read>
    bool OptionalList(const Value& value, const ClassLayout& listLayout, const ClassLayout& element,
                      const std::string& at, std::optional<std::vector<T>>& out, Read&& read) {
        if (value.IsNull()) {
            out.reset();
            return true;
        }
        // The vector has to exist before List can fill it, and it remains, empty, when the list
        // has no elements.
        out.emplace();
        return List(value, listLayout, element, at, *out, std::forward<Read>(read));
    }

    bool IntList(const Value& value, const std::string& at, std::vector<int32_t>& out) {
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

    bool Set(const Value& value, const std::string& at, std::set<int32_t>& out) {
        const Object* set;
        const Object* comparer;
        // Accepts either of the two layouts the builder writes, with or without an element array.
        // The comparer must be present and of the expected class, but it may be reached more than
        // once.
        if (!Record(value, s.Set, at, set, false, false, &s.EmptySet) ||
            !Record(Field(*set, "Comparer"), s.Comparer, at + ".Comparer", comparer, false, true)) {
            return false;
        }
        // After negative values are refused, what counts is whether the capacity is zero; it need
        // not equal what SetCapacity would choose.
        const int32_t capacity = Field(*set, "Capacity").AsInt32();
        if (capacity < 0) {
            return Fail(fmt::format("{} has a capacity of {}", at, capacity));
        }
        out.clear();
        // The layout has to be tested before the elements are read, because Field requires the
        // member to exist and the empty form has none.
        if (g.LayoutOf(*set).IndexOf("Elements") < 0) {
            return capacity == 0 || Fail(fmt::format("{} has a capacity of {} but no elements", at, capacity));
        }
        const Object* elements;
        if (!Array(Field(*set, "Elements"), Int32, at + ".Elements", elements)) {
            return false;
        }
        // The runtime reads the elements only when the capacity is not zero; refusing the mismatch keeps both
        // readers seeing the same set.
        if (capacity == 0 && !elements->Values.empty()) {
            return Fail(fmt::format("{} has a capacity of 0 but holds elements", at));
        }
        // Repeated ids collapse on insertion, and their order in the file does not matter.
        for (const Value& element : elements->Values) {
            out.insert(element.AsInt32());
        }
        return true;
    }

    /// A value type of single-precision components, each stored in place.
    bool Components(const Value& value, const ClassLayout& layout, const std::string& at,
                    std::initializer_list<std::pair<std::string_view, float*>> components) {
        // Each pair gives a property name and the float to fill, so one routine serves both
        // Location and Orientation. The pointers lead into the caller's structure and are used
        // only during this call.
        const Object* o;
        if (!Record(value, layout, at, o, false)) {
            return false;
        }
        for (const auto& [name, target] : components) {
            *target = Prop(*o, name).AsSingle();
        }
        return true;
    }

    bool Place(const Value& value, const std::string& at, Location& out) {
        return Components(value, s.Location, at, {{"X", &out.X}, {"Y", &out.Y}, {"Z", &out.Z}});
    }

    bool Turn(const Value& value, const std::string& at, Orientation& out) {
        return Components(value, s.Orientation, at, {{"X", &out.X}, {"Y", &out.Y}, {"Z", &out.Z}, {"W", &out.W}});
    }

    // The record has already been through Record, so the plain members are read directly; the
    // parts that are objects themselves are checked one by one below.
    bool Furniture(const Object& o, const std::string& at, FurnitureData& f) {
        f.FurnitureID = Prop(o, "FurnitureID").AsInt32();
        f.WasMoving = Prop(o, "WasMoving").AsBool();
        return String(Prop(o, "Name"), at + ".Name", f.Name) &&
               Place(Prop(o, "Location"), at + ".Location", f.Location) &&
               Turn(Prop(o, "Orientation"), at + ".Orientation", f.Orientation) &&
               OptionalList(Prop(o, "SavedShelves"), s.ShelfList, s.Shelf, at + ".SavedShelves", f.SavedShelves,
                            [this](const Object& shelf, const std::string&, ShelfData& d) {
                                d.ProductID = Prop(shelf, "ProductID").AsInt32();
                                d.Quantity = Prop(shelf, "Quantity").AsInt32();
                                return true;
                            }) &&
               OptionalList(Prop(o, "SavedRacks"), s.RackList, s.Rack, at + ".SavedRacks", f.SavedRacks,
                            [this](const Object& rack, const std::string& here, RackData& d) {
                                d.ProductID = Prop(rack, "ProductID").AsInt32();
                                // The element's own path is passed on, giving messages such as
                                // "GameData.SavedFurnitures[0].SavedRacks[1].Quantities".
                                return IntList(Prop(rack, "Quantities"), here + ".Quantities", d.Quantities);
                            });
    }

    bool Box(const Object& o, const std::string& at, BoxData& b) {
        b.ProductID = Prop(o, "ProductID").AsInt32();
        b.Quantity = Prop(o, "Quantity").AsInt32();
        b.IsOpen = Prop(o, "IsOpen").AsBool();
        return String(Prop(o, "Name"), at + ".Name", b.Name) &&
               Place(Prop(o, "Location"), at + ".Location", b.Location) &&
               Turn(Prop(o, "Orientation"), at + ".Orientation", b.Orientation);
    }

    // The summary is mandatory: unlike the mission, a null one fails the load.
    bool Summary(const Value& value, SummaryData& out) {
        const Object* o;
        if (!Record(value, s.Summary, "GameData.CurrentSummary", o, false)) {
            return false;
        }
        out.TotalCustomers = Prop(*o, "TotalCustomers").AsInt32();
        out.PreviousBalance = Prop(*o, "PreviousBalance").Dec;
        out.TotalRevenues = Prop(*o, "TotalRevenues").Dec;
        out.TotalSpending = Prop(*o, "TotalSpending").Dec;
        return true;
    }

    bool Mission(const Value& value, GameData& out) {
        const Object* o;
        if (!Record(value, s.Mission, "GameData.CurrentMission", o, true)) {
            return false;
        }
        if (o == nullptr) {
            out.CurrentMission.reset();
            return true;
        }
        // Built from the id, then given the saved progress and completion, so those two come from
        // the file whatever the constructor set.
        out.CurrentMission = MissionData(Prop(*o, "MissionID").AsInt32());
        out.CurrentMission->Progress = Prop(*o, "Progress").AsInt32();
        out.CurrentMission->IsComplete = Prop(*o, "IsComplete").AsBool();
        return true;
    }

    const Graph& g;
    const GameDataSchema& s;
    // Set when Record or Array accepts an object that may be used only once; finding it set
    // already means the object is shared.
    std::vector<bool> claimed;
    // Null until a layout has been checked, then the schema layout it matched, which for a set may
    // be the empty form.
    std::vector<const ClassLayout*> verified;
    std::string error;
};

} // namespace

// A new builder is made for each call, as Build gives its graph away.
std::vector<uint8_t> GameDataSerializer::ToBytes(const GameData& data) {
    return engine::nrbf::Writer::Write(GraphBuilder().Build(data));
}

GameDataSerializer::ReadResult GameDataSerializer::FromBytes(std::span<const uint8_t> bytes) {
    ReadResult result;
    engine::nrbf::ReadOptions options;
    const GameDataSchema& schema = GameDataSchema::Instance();
    // The reader consults the schema about classes by name and library together, so the set of
    // classes a save may contain is defined in one place.
    options.IsClassAllowed = [&schema](std::string_view name, std::string_view library) {
        return schema.IsAllowed(name, library);
    };
    engine::nrbf::ReadResult stream = engine::nrbf::Reader::Read(bytes, options);
    // The two error prefixes separate the two stages: "damaged" means the bytes could not be
    // decoded, "not a valid saved game" means they decoded into something that does not match the
    // game's data.
    if (!stream.Ok()) {
        result.Error = "the save file is damaged: " + stream.Error;
        return result;
    }
    // The mapper refers to stream.Data without owning it, so stream has to stay alive until the
    // mapping is done.
    GraphMapper mapper(stream.Data);
    if (!mapper.Map(result.Data)) {
        result.Error = "the save file is not a valid saved game: " + mapper.Error();
        // Map writes into the result while it is still checking, so a late failure leaves earlier
        // members filled. Resetting them gives the caller default data with the error, not half a
        // save.
        result.Data = GameData{};
    }
    return result;
}

} // namespace Quillmarsh::Aislewise
