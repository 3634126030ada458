#include "game/save/GameDataGraphReader.h"

#include "game/save/GameDataSchema.h"

#include <fmt/format.h>

#include <cassert>
#include <initializer_list>
#include <limits>
#include <string_view>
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

size_t PropertyOf(const ClassLayout& layout, std::string_view property) {
    return PositionOf(layout, GameDataSchema::Backing(property));
}

/// Each member's position in the game's own layout of its class, found by name once.
struct Positions {
    struct {
        size_t StoreName, PlayerMoney, CurrentLevel, CurrentExperience, SavedFurnitures, SavedBoxes, CustomPrices,
            PendingOrdersValue, UnpaidProductsValue, LicensedProducts, ExpansionLevel, TotalDays, TotalMinutes,
            CurrentSummary, CurrentMission;
    } Game;
    struct {
        size_t FurnitureID, Name, Location, Orientation, WasMoving, SavedShelves, SavedRacks;
    } Furniture;
    struct {
        size_t Name, Location, Orientation, ProductID, Quantity, IsOpen;
    } Box;
    struct {
        size_t ProductID, Quantity;
    } Shelf;
    struct {
        size_t ProductID, Quantities;
    } Rack;
    struct {
        size_t ProductId, PriceInCents;
    } Price;
    struct {
        size_t TotalCustomers, PreviousBalance, TotalRevenues, TotalSpending;
    } Summary;
    struct {
        size_t MissionID, Progress, IsComplete;
    } Mission;
    size_t X, Y, Z, W;
    /// The runtime's list classes all lay out the same members.
    size_t ListItems, ListSize;
    size_t SetVersion, SetComparer, SetCapacity, SetElements;

    explicit Positions(const GameDataSchema& s) {
        const ClassLayout& g = s.Game;
        Game = {PropertyOf(g, "StoreName"),           PropertyOf(g, "PlayerMoney"),
                PropertyOf(g, "CurrentLevel"),        PropertyOf(g, "CurrentExperience"),
                PropertyOf(g, "SavedFurnitures"),     PropertyOf(g, "SavedBoxes"),
                PropertyOf(g, "CustomPrices"),        PropertyOf(g, "PendingOrdersValue"),
                PropertyOf(g, "UnpaidProductsValue"), PropertyOf(g, "LicensedProducts"),
                PropertyOf(g, "ExpansionLevel"),      PropertyOf(g, "TotalDays"),
                PropertyOf(g, "TotalMinutes"),        PropertyOf(g, "CurrentSummary"),
                PropertyOf(g, "CurrentMission")};
        const ClassLayout& f = s.Furniture;
        Furniture = {PropertyOf(f, "FurnitureID"), PropertyOf(f, "Name"),      PropertyOf(f, "Location"),
                     PropertyOf(f, "Orientation"), PropertyOf(f, "WasMoving"), PropertyOf(f, "SavedShelves"),
                     PropertyOf(f, "SavedRacks")};
        const ClassLayout& b = s.Box;
        Box = {PropertyOf(b, "Name"),      PropertyOf(b, "Location"), PropertyOf(b, "Orientation"),
               PropertyOf(b, "ProductID"), PropertyOf(b, "Quantity"), PropertyOf(b, "IsOpen")};
        Shelf = {PropertyOf(s.Shelf, "ProductID"), PropertyOf(s.Shelf, "Quantity")};
        Rack = {PropertyOf(s.Rack, "ProductID"), PropertyOf(s.Rack, "Quantities")};
        // The price record has plain fields, stored under their own names.
        Price = {PositionOf(s.Price, "ProductId"), PositionOf(s.Price, "PriceInCents")};
        Summary = {PropertyOf(s.Summary, "TotalCustomers"), PropertyOf(s.Summary, "PreviousBalance"),
                   PropertyOf(s.Summary, "TotalRevenues"), PropertyOf(s.Summary, "TotalSpending")};
        Mission = {PropertyOf(s.Mission, "MissionID"), PropertyOf(s.Mission, "Progress"),
                   PropertyOf(s.Mission, "IsComplete")};
        // Location shares its components' places with Orientation's first three.
        X = PropertyOf(s.Orientation, "X");
        Y = PropertyOf(s.Orientation, "Y");
        Z = PropertyOf(s.Orientation, "Z");
        W = PropertyOf(s.Orientation, "W");
        assert(X == PropertyOf(s.Location, "X") && Y == PropertyOf(s.Location, "Y") &&
               Z == PropertyOf(s.Location, "Z"));
        ListItems = PositionOf(s.IntList, "_items");
        ListSize = PositionOf(s.IntList, "_size");
        for ([[maybe_unused]] const ClassLayout* list :
             {&s.ShelfList, &s.RackList, &s.FurnitureList, &s.BoxList, &s.PriceList})
            assert(PositionOf(*list, "_items") == ListItems && PositionOf(*list, "_size") == ListSize);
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
          verified(graph.LayoutCount()) {}

    bool Map(GameData& out) {
        const Object& root = g.At(g.Root());
        if (root.Kind != ObjectKind::Class || g.LayoutOf(root).Name != s.Game.Name) {
            return Fail(fmt::format("the file holds {}, not a saved game", Describe(root)));
        }
        const Path game{nullptr, "GameData"};
        const Object* record;
        if (!Record(Value::Ref(g.Root()), s.Game, game, record, false)) {
            return false;
        }
        const Object& d = *record;
        out.PlayerMoney = Get(d, p.Game.PlayerMoney).Dec;
        out.CurrentLevel = Get(d, p.Game.CurrentLevel).AsInt32();
        out.CurrentExperience = Get(d, p.Game.CurrentExperience).AsInt32();
        out.PendingOrdersValue = Get(d, p.Game.PendingOrdersValue).Dec;
        out.UnpaidProductsValue = Get(d, p.Game.UnpaidProductsValue).Dec;
        out.ExpansionLevel = Get(d, p.Game.ExpansionLevel).AsInt32();
        out.TotalDays = Get(d, p.Game.TotalDays).AsInt32();
        out.TotalMinutes = Get(d, p.Game.TotalMinutes).AsInt32();
        auto furniture = [this](const Object& o, const Path& at, FurnitureData& f) { return Furniture(o, at, f); };
        auto box = [this](const Object& o, const Path& at, BoxData& b) { return Box(o, at, b); };
        auto price = [this](const Object& o, const Path&, CustomPrice& c) {
            c.ProductId = Get(o, p.Price.ProductId).AsInt32();
            c.PriceInCents = Get(o, p.Price.PriceInCents).AsInt64();
            return true;
        };
        return String(Get(d, p.Game.StoreName), game.Member("StoreName"), out.StoreName) &&
               List(Get(d, p.Game.SavedFurnitures), s.FurnitureList, s.Furniture, game.Member("SavedFurnitures"),
                    out.SavedFurnitures, furniture) &&
               List(Get(d, p.Game.SavedBoxes), s.BoxList, s.Box, game.Member("SavedBoxes"), out.SavedBoxes, box) &&
               List(Get(d, p.Game.CustomPrices), s.PriceList, s.Price, game.Member("CustomPrices"), out.CustomPrices,
                    price) &&
               Set(Get(d, p.Game.LicensedProducts), game.Member("LicensedProducts"), out.LicensedProducts) &&
               Summary(Get(d, p.Game.CurrentSummary), game.Member("CurrentSummary"), out.CurrentSummary) &&
               Mission(Get(d, p.Game.CurrentMission), game.Member("CurrentMission"), out);
    }

    const std::string& Error() const { return error; }

private:
    /// A class description of the file checked against one of the game's: where each of the game's members is
    /// stored in it.
    struct Verified {
        const ClassLayout* expected = nullptr;
        std::vector<uint32_t> stored;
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
        assert(layout.expected && position < layout.stored.size() && "Record checks a record before it is read");
        return object.Values[layout.stored[position]];
    }

    /// Members are matched by name, so a stream that orders them differently still reads.
    bool SameMembers(const ClassLayout& read, const ClassLayout& expected, std::vector<uint32_t>& stored,
                     std::string& why) const {
        if (read.MemberCount() != expected.MemberCount()) {
            why = fmt::format("{} members where the game has {}", read.MemberCount(), expected.MemberCount());
            return false;
        }
        stored.assign(expected.MemberCount(), 0);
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
            stored[i] = static_cast<uint32_t>(at);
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
            if (SameMembers(g.LayoutOf(object), expected, known.stored, why)) {
                known.expected = &expected;
            } else if (alternative != nullptr && SameMembers(g.LayoutOf(object), *alternative, known.stored, why)) {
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

    bool String(const Value& value, const Path& at, std::optional<std::string>& out) {
        if (value.IsNull()) {
            out.reset();
            return true;
        }
        if (!value.IsObject() || g.At(value.Object).Kind != ObjectKind::String) {
            return Fail(fmt::format("{} is not a string", at.Text()));
        }
        out = g.At(value.Object).Text;
        return true;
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

    template <class T, class Read>
    bool List(const Value& value, const ClassLayout& listLayout, const ClassLayout& element, const Path& at,
              std::vector<T>& out, Read&& read) {
        const Object* list;
        const Object* array;
        size_t count;
        if (!Record(value, listLayout, at, list, false) ||
            !Items(*list, MemberType::Class(element.Name, element.Library), at, array, count)) {
            return false;
        }
        out.clear();
        out.reserve(count);
        for (size_t i = 0; i < count; ++i) {
            const Path here = at.Element(i);
            const Object* record;
            T item{};
            if (!Record(array->Values[i], element, here, record, false) || !read(*record, here, item)) {
                return false;
            }
            out.push_back(std::move(item));
        }
        return true;
    }

    template <class T, class Read>
    bool OptionalList(const Value& value, const ClassLayout& listLayout, const ClassLayout& element, const Path& at,
                      std::optional<std::vector<T>>& out, Read&& read) {
        if (value.IsNull()) {
            out.reset();
            return true;
        }
        out.emplace();
        return List(value, listLayout, element, at, *out, std::forward<Read>(read));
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

    /// A value type of single-precision components, each stored in place.
    bool Components(const Value& value, const ClassLayout& layout, const Path& at,
                    std::initializer_list<std::pair<size_t, float*>> components) {
        const Object* o;
        if (!Record(value, layout, at, o, false)) {
            return false;
        }
        for (const auto& [position, target] : components) {
            *target = Get(*o, position).AsSingle();
        }
        return true;
    }

    bool Place(const Value& value, const Path& at, Location& out) {
        return Components(value, s.Location, at, {{p.X, &out.X}, {p.Y, &out.Y}, {p.Z, &out.Z}});
    }

    bool Turn(const Value& value, const Path& at, Orientation& out) {
        return Components(value, s.Orientation, at, {{p.X, &out.X}, {p.Y, &out.Y}, {p.Z, &out.Z}, {p.W, &out.W}});
    }

    bool Furniture(const Object& o, const Path& at, FurnitureData& f) {
        f.FurnitureID = Get(o, p.Furniture.FurnitureID).AsInt32();
        f.WasMoving = Get(o, p.Furniture.WasMoving).AsBool();
        return String(Get(o, p.Furniture.Name), at.Member("Name"), f.Name) &&
               Place(Get(o, p.Furniture.Location), at.Member("Location"), f.Location) &&
               Turn(Get(o, p.Furniture.Orientation), at.Member("Orientation"), f.Orientation) &&
               OptionalList(Get(o, p.Furniture.SavedShelves), s.ShelfList, s.Shelf, at.Member("SavedShelves"),
                            f.SavedShelves,
                            [this](const Object& shelf, const Path&, ShelfData& d) {
                                d.ProductID = Get(shelf, p.Shelf.ProductID).AsInt32();
                                d.Quantity = Get(shelf, p.Shelf.Quantity).AsInt32();
                                return true;
                            }) &&
               OptionalList(Get(o, p.Furniture.SavedRacks), s.RackList, s.Rack, at.Member("SavedRacks"), f.SavedRacks,
                            [this](const Object& rack, const Path& here, RackData& d) {
                                d.ProductID = Get(rack, p.Rack.ProductID).AsInt32();
                                return IntList(Get(rack, p.Rack.Quantities), here.Member("Quantities"), d.Quantities);
                            });
    }

    bool Box(const Object& o, const Path& at, BoxData& b) {
        b.ProductID = Get(o, p.Box.ProductID).AsInt32();
        b.Quantity = Get(o, p.Box.Quantity).AsInt32();
        b.IsOpen = Get(o, p.Box.IsOpen).AsBool();
        return String(Get(o, p.Box.Name), at.Member("Name"), b.Name) &&
               Place(Get(o, p.Box.Location), at.Member("Location"), b.Location) &&
               Turn(Get(o, p.Box.Orientation), at.Member("Orientation"), b.Orientation);
    }

    bool Summary(const Value& value, const Path& at, SummaryData& out) {
        const Object* o;
        if (!Record(value, s.Summary, at, o, false)) {
            return false;
        }
        out.TotalCustomers = Get(*o, p.Summary.TotalCustomers).AsInt32();
        out.PreviousBalance = Get(*o, p.Summary.PreviousBalance).Dec;
        out.TotalRevenues = Get(*o, p.Summary.TotalRevenues).Dec;
        out.TotalSpending = Get(*o, p.Summary.TotalSpending).Dec;
        return true;
    }

    bool Mission(const Value& value, const Path& at, GameData& out) {
        const Object* o;
        if (!Record(value, s.Mission, at, o, true)) {
            return false;
        }
        if (o == nullptr) {
            out.CurrentMission.reset();
            return true;
        }
        out.CurrentMission = MissionData(Get(*o, p.Mission.MissionID).AsInt32());
        out.CurrentMission->Progress = Get(*o, p.Mission.Progress).AsInt32();
        out.CurrentMission->IsComplete = Get(*o, p.Mission.IsComplete).AsBool();
        return true;
    }

    const Graph& g;
    const GameDataSchema& s;
    const Positions& p;
    std::vector<bool> claimed;
    std::vector<Verified> verified;
    std::string error;
};

} // namespace

bool GameDataGraphReader::Read(const Graph& graph, GameData& out, std::string& error) {
    Mapper mapper(graph);
    if (mapper.Map(out)) {
        return true;
    }
    error = mapper.Error();
    return false;
}

} // namespace Quillmarsh::Aislewise
