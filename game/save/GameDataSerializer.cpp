#include "game/save/GameDataSerializer.h"

#include "game/save/GameDataGraphReader.h"
#include "game/save/GameDataSchema.h"

#include "engine/serial/NrbfReader.h"
#include "engine/serial/NrbfWriter.h"

#include <algorithm>
#include <cassert>
#include <utility>

namespace Quillmarsh::Aislewise {
namespace {

using engine::nrbf::ClassLayout;
using engine::nrbf::Graph;
using engine::nrbf::MemberType;
using engine::nrbf::ObjectHandle;
using engine::nrbf::PrimitiveType;
using engine::nrbf::Value;

const MemberType Int32 = MemberType::Of(PrimitiveType::Int32);

// A hash set's capacity is a prime bucket count at least as large as its element count.
int32_t SetCapacity(size_t count) {
    auto isPrime = [](size_t n) {
        for (size_t d = 2; d * d <= n; ++d) {
            if (n % d == 0) {
                return false;
            }
        }
        return true;
    };
    size_t n = count < 3 ? 3 : count;
    while (!isPrime(n)) {
        ++n;
    }
    return static_cast<int32_t>(n);
}

class GraphBuilder {
public:
    GraphBuilder() : s(GameDataSchema::Instance()) {
        for (const ClassLayout* layout : s.All()) {
            ids.push_back(graph.AddLayout(*layout));
            layouts.push_back(layout);
        }
    }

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
        graph.SetRoot(Add(s.Game, std::move(members)).Object);
        return std::move(graph);
    }

private:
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

    Value Place(const Location& l) {
        return Add(s.Location, {Value::Single(l.X), Value::Single(l.Y), Value::Single(l.Z)});
    }

    Value Turn(const Orientation& o) {
        return Add(s.Orientation, {Value::Single(o.X), Value::Single(o.Y), Value::Single(o.Z), Value::Single(o.W)});
    }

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

    Value Box(const BoxData& b) {
        return Add(s.Box, {Str(b.Name), Place(b.Location), Turn(b.Orientation), Value::Int32(b.ProductID),
                           Value::Int32(b.Quantity), Value::Bool(b.IsOpen)});
    }

    // The list's change counter is written as if each element had been added once.
    template <class T, class Make>
    Value List(const ClassLayout& list, const ClassLayout& element, const std::vector<T>& items, Make&& make) {
        std::vector<Value> elements;
        elements.reserve(items.size());
        for (const T& item : items) {
            elements.push_back(make(item));
        }
        const auto count = static_cast<int32_t>(items.size());
        const ObjectHandle array =
            graph.AddArray(MemberType::Class(element.Name, element.Library), std::move(elements));
        return Add(list, {Value::Ref(array), Value::Int32(count), Value::Int32(count)});
    }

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
        if (comparer == engine::nrbf::NoObject) {
            comparer = Add(s.Comparer, {}).Object;
        }
        const auto count = static_cast<int32_t>(items.size());
        if (items.empty()) {
            return Add(s.EmptySet, {Value::Int32(0), Value::Ref(comparer), Value::Int32(0)});
        }
        std::vector<Value> elements;
        elements.reserve(items.size());
        for (int32_t item : items) {
            elements.push_back(Value::Int32(item));
        }
        const ObjectHandle array = graph.AddArray(Int32, std::move(elements));
        return Add(s.Set, {Value::Int32(count), Value::Ref(comparer), Value::Int32(SetCapacity(items.size())),
                           Value::Ref(array)});
    }

    const GameDataSchema& s;
    Graph graph;
    std::vector<uint32_t> ids;
    std::vector<const ClassLayout*> layouts;
    ObjectHandle comparer = engine::nrbf::NoObject;
};

} // namespace

std::vector<uint8_t> GameDataSerializer::ToBytes(const GameData& data) {
    return engine::nrbf::Writer::Write(GraphBuilder().Build(data));
}

GameDataSerializer::ReadResult GameDataSerializer::FromBytes(std::span<const uint8_t> bytes) {
    ReadResult result;
    engine::nrbf::ReadOptions options;
    // Compared in place against the game's few classes, so an accepted description costs no text of its own.
    static const std::vector<const ClassLayout*> classes = GameDataSchema::Instance().All();
    options.IsClassAllowed = [](std::string_view name, std::string_view library) {
        return std::any_of(classes.begin(), classes.end(), [&](const ClassLayout* layout) {
            return layout->Name == name && layout->Library == library;
        });
    };
    engine::nrbf::ReadResult stream = engine::nrbf::Reader::Read(bytes, options);
    if (!stream.Ok()) {
        result.Error = "the save file is damaged: " + stream.Error;
        return result;
    }
    std::string error;
    if (!GameDataGraphReader::Read(stream.Data, result.Data, error)) {
        result.Error = "the save file is not a valid saved game: " + error;
        result.Data = GameData{};
    }
    return result;
}

} // namespace Quillmarsh::Aislewise
