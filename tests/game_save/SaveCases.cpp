/*
 * Builds the two saved games that the save tests share and turns a game into text that can be
 * compared. The full game is filled by hand with values that are easy to lose on the way through a
 * file: non-ASCII text, extreme decimals, an unnormalised rotation, and lists that are absent,
 * empty or filled. The interop test compares the dump of a game read from a file with the dump of
 * a freshly built one, while the corruption tests serialize the full game and damage the bytes. A
 * change to a value here therefore reaches both, including the error texts the damage cases
 * expect.
 */
#include "SaveCases.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <bit>

using namespace Quillmarsh::Aislewise;

namespace save_cases {
namespace {

Location At(float x, float y, float z) {
    return Location(engine::Vector3(x, y, z));
}
// glm takes w first; the record keeps x, y, z, w.
Orientation Turn(float x, float y, float z, float w) {
    return Orientation(engine::Quaternion(w, x, y, z));
}

// The raw bits as eight hex digits: 1.5f gives 3fc00000. Unlike a comparison of floats, this tells
// -0.0f (80000000) from 0.0f (00000000), and no rounding in the printing can hide a difference.
std::string Bits(float value) {
    return fmt::format("{:08x}", std::bit_cast<uint32_t>(value));
}
std::string Text(const Location& l) {
    return fmt::format("({} {} {})", Bits(l.X), Bits(l.Y), Bits(l.Z));
}
std::string Text(const Orientation& o) {
    return fmt::format("({} {} {} {})", Bits(o.X), Bits(o.Y), Bits(o.Z), Bits(o.W));
}

} // namespace

GameData EmptyGame() {
    GameData data;
    data.Initialize("My Store", 1000, 8, 0);
    return data;
}

GameData FullGame() {
    GameData data;
    data.StoreName = "Corner Store — Ünïcode ✓";
    // Parse's result is dereferenced unchecked, so the literals here must be valid decimals.
    data.PlayerMoney = *engine::Decimal::Parse("1987.5");
    data.CurrentLevel = 7;
    data.CurrentExperience = 3;
    // The trailing zero matters: 12.50 and 12.5 are equal as numbers but differ in scale, and the
    // scale is stored too.
    data.PendingOrdersValue = *engine::Decimal::Parse("12.50");
    data.UnpaidProductsValue = *engine::Decimal::Parse("0.10");
    data.LicensedProducts = {1, 2, 3, 5, 12};
    data.ExpansionLevel = 2;
    data.TotalDays = 14;
    data.TotalMinutes = 1234;
    data.CurrentSummary.TotalCustomers = 42;
    data.CurrentSummary.PreviousBalance = *engine::Decimal::Parse("-250.75");
    // The largest decimal and, below it, a tiny one with a long run of places exercise both ends
    // of the type.
    data.CurrentSummary.TotalRevenues = engine::Decimal::MaxValue();
    data.CurrentSummary.TotalSpending = *engine::Decimal::Parse("0.0000000000000000000000000001");
    // Leaves the mission absent, so the null branch is the one that Dump takes.
    data.CurrentMission.reset();

    FurnitureData shelf;
    shelf.FurnitureID = 3;
    shelf.Name = "Wall Shelf";
    shelf.Location = At(1.5f, 0.0f, -2.25f);
    shelf.Orientation = Turn(0.0f, 0.70710677f, 0.0f, 0.70710677f);
    // Shelves without racks: the racks stay absent rather than empty. The middle shelf holds
    // nothing and must keep its place between the other two.
    shelf.SavedShelves = std::vector<ShelfData>{{12, 8}, {0, 0}, {5, 20}};
    data.SavedFurnitures.push_back(shelf);

    FurnitureData plant;
    plant.FurnitureID = 9;
    plant.Name = "Potted Plant";
    plant.Location = At(-3.0f, 0.1f, 4.0f);
    // Deliberately not of unit length (the squares add up to 14.8125) and with four different
    // components, so that normalising or reordering them on the way would show.
    plant.Orientation = Turn(0.5f, 1.25f, -2.0f, 3.0f);
    plant.WasMoving = true;
    data.SavedFurnitures.push_back(plant);

    FurnitureData rack;
    rack.FurnitureID = 20;
    rack.Name = "Storage Rack";
    rack.Location = At(10.0f, 0.0f, 10.0f);
    rack.Orientation = Turn(0.0f, 0.0f, 0.0f, 1.0f);
    // One rack with three boxes of differing quantities and one whose inner list is empty.
    rack.SavedRacks = std::vector<RackData>{{4, {12, 12, 7}}, {0, {}}};
    data.SavedFurnitures.push_back(rack);

    // A record with nothing set, which carries the members' defaults through the file.
    data.SavedFurnitures.push_back(FurnitureData{});

    FurnitureData emptyRack;
    emptyRack.FurnitureID = 21;
    emptyRack.Name = "Storage Rack";
    emptyRack.Location = At(11.0f, 0.0f, 10.0f);
    emptyRack.Orientation = Turn(0.0f, 0.0f, 0.0f, 1.0f);
    // A list that is present but empty, which must not come back as an absent one: Dump prints
    // "racks 0" for this piece and "racks null" for the shelf.
    emptyRack.SavedRacks = std::vector<RackData>{};
    data.SavedFurnitures.push_back(emptyRack);

    data.SavedBoxes.push_back({"Small Box", At(0.25f, 1.0f, -0.5f), Turn(0, 0, 0, 1), 12, 6, true});
    // Shares its name with the box before it, but is closed and has neither product nor quantity.
    data.SavedBoxes.push_back({"Small Box", At(0.75f, 1.0f, -0.5f), Turn(0, 0.38268343f, 0, 0.9238795f), 0, 0, false});
    data.SavedBoxes.push_back({"Big Box", At(2.0f, 0.5f, 3.0f), Turn(0, 0, 0, 1), 5, 24, false});

    data.CustomPrices.push_back({12, 199});
    // Too large for 32 bits, so a price cut to an int on the way would come back changed.
    data.CustomPrices.push_back({5, 12345678901LL});
    return data;
}

// Writes one line per record, in the order the lists hold them, so the same records in another
// order give a different text.
std::string Dump(const GameData& d) {
    std::string out;
    auto line = [&out](std::string text) {
        out += text;
        out += '\n';
    };
    line(fmt::format("StoreName {}", d.StoreName));
    line(fmt::format("PlayerMoney {}", d.PlayerMoney.ToString()));
    line(fmt::format("Level {} Experience {}", d.CurrentLevel, d.CurrentExperience));
    for (const FurnitureData& f : d.SavedFurnitures) {
        // The quotes keep a piece actually named null ('null') apart from one without a name
        // (null).
        line(fmt::format("Furniture {} {} {} {} moving={}", f.FurnitureID, f.Name ? "'" + *f.Name + "'" : "null",
                         Text(f.Location), Text(f.Orientation), f.WasMoving));
        if (f.SavedShelves) {
            // The count gets its own line, so an empty list still leaves a trace.
            line(fmt::format("  shelves {}", f.SavedShelves->size()));
            for (const ShelfData& s : *f.SavedShelves) {
                line(fmt::format("    shelf {} x{}", s.ProductID, s.Quantity));
            }
        } else {
            line("  shelves null");
        }
        if (f.SavedRacks) {
            line(fmt::format("  racks {}", f.SavedRacks->size()));
            for (const RackData& r : *f.SavedRacks) {
                line(fmt::format("    rack {} [{}]", r.ProductID, fmt::join(r.Quantities, " ")));
            }
        } else {
            line("  racks null");
        }
    }
    for (const BoxData& b : d.SavedBoxes) {
        line(fmt::format("Box '{}' {} {} {} x{} open={}", b.Name, Text(b.Location), Text(b.Orientation), b.ProductID,
                         b.Quantity, b.IsOpen));
    }
    for (const CustomPrice& p : d.CustomPrices) {
        line(fmt::format("Price {} {}", p.ProductId, p.PriceInCents));
    }
    line(fmt::format("Pending {} Unpaid {}", d.PendingOrdersValue.ToString(), d.UnpaidProductsValue.ToString()));
    line(fmt::format("Licensed [{}]", fmt::join(d.LicensedProducts, " ")));
    line(fmt::format("Expansion {} Days {} Minutes {}", d.ExpansionLevel, d.TotalDays, d.TotalMinutes));
    line(fmt::format("Summary {} {} {} {}", d.CurrentSummary.TotalCustomers,
                     d.CurrentSummary.PreviousBalance.ToString(), d.CurrentSummary.TotalRevenues.ToString(),
                     d.CurrentSummary.TotalSpending.ToString()));
    if (d.CurrentMission) {
        line(fmt::format("Mission {} {} {}", d.CurrentMission->MissionID, d.CurrentMission->Progress,
                         d.CurrentMission->IsComplete));
    } else {
        line("Mission null");
    }
    return out;
}

} // namespace save_cases
