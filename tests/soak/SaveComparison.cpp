/*
 * Compares two saves of one store and writes each difference it finds into a DayFailures as a pair
 * of texts, expected and found. Single values are compared directly, prices by product through
 * maps, and the mission as text. Furniture is sorted and then compared index by index, while boxes
 * are paired off by contents and distance, since their order in a save means nothing. Moved
 * decides for both how far something went, forgiving a small lift. No state is kept between calls.
 */
#include "tests/soak/SaveComparison.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

namespace soak {

using namespace Quillmarsh::Aislewise;

namespace {

// The text of a piece in a failure. Piece 2 at X 1, Y 0, Z 2 with six units of product 101 on its
// one shelf reads "#2 at (1.000, 0.000, 2.000) shelf 101x6". Shelves and racks are optional in the
// save and add nothing when absent.
std::string Describe(const FurnitureData& piece) {
    std::string text = fmt::format("#{} at ({:.3f}, {:.3f}, {:.3f})", piece.FurnitureID, piece.Location.X,
                                   piece.Location.Y, piece.Location.Z);
    if (piece.SavedShelves)
        for (const ShelfData& shelf : *piece.SavedShelves)
            text += fmt::format(" shelf {}x{}", shelf.ProductID, shelf.Quantity);
    if (piece.SavedRacks)
        for (const RackData& rack : *piece.SavedRacks) {
            text += fmt::format(" rack {}:", rack.ProductID);
            for (int32_t quantity : rack.Quantities)
                text += fmt::format(" {}", quantity);
        }
    return text;
}

// The same for a box: "'Box_Small' 102x9 open at (0.500, 0.100, 8.000)", with "open" left out for
// a closed one. Three decimals show millimetres, finer than the tolerance a drift is judged by.
std::string Describe(const BoxData& box) {
    return fmt::format("'{}' {}x{}{} at ({:.3f}, {:.3f}, {:.3f})", box.Name, box.ProductID, box.Quantity,
                       box.IsOpen ? " open" : "", box.Location.X, box.Location.Y, box.Location.Z);
}

float Distance(const Location& a, const Location& b) {
    return std::sqrt((a.X - b.X) * (a.X - b.X) + (a.Y - b.Y) * (a.Y - b.Y) + (a.Z - b.Z) * (a.Z - b.Z));
}

/// How far a reload moved a box or piece, not counting a lift straight up onto the surface it had sunk into.
float Moved(const Location& saved, const Location& reloaded) {
    // Y is up, so X and Z alone give the slide along the floor. The arguments are not
    // interchangeable: only a rise from saved to reloaded is forgiven, never a drop.
    const float across = std::hypot(saved.X - reloaded.X, saved.Z - reloaded.Z);
    const float rise = reloaded.Y - saved.Y;
    // Straight up by 0.012 returns the slide alone, here 0. The same rise with a 0.02 slide fails
    // the first test and returns the full distance, about 0.023. A drop of 0.02 returns 0.02.
    if (across <= SaveComparison::BoxTolerance && rise > 0 &&
        rise <= Quillmarsh::Aislewise::SaveRestorer::MaxRestingLift + SaveComparison::BoxTolerance)
        return across;
    return Distance(saved, reloaded);
}

/// The furniture in a fixed order, so that two saves listing the same pieces differently still compare equal.
std::vector<FurnitureData> Sorted(std::vector<FurnitureData> pieces) {
    // The vector was taken by value, so sorting leaves the save itself in its own order.
    std::sort(pieces.begin(), pieces.end(), [](const FurnitureData& a, const FurnitureData& b) {
        return std::tie(a.FurnitureID, a.Location.X, a.Location.Z) < std::tie(b.FurnitureID, b.Location.X, b.Location.Z);
    });
    return pieces;
}

// Whether two pieces at the same index are the same piece, in nearly the same place, holding the
// same goods. Shelves and racks are compared in order, so goods moved from one shelf to another
// count as a difference.
bool SameContents(const FurnitureData& a, const FurnitureData& b) {
    // An empty shelf becomes 0 and 0 whatever product ID it still carries, so only what is really
    // on it is compared. A piece without a shelf list gives the same empty list as one whose list
    // has no entries.
    auto shelves = [](const FurnitureData& p) {
        std::vector<std::pair<int32_t, int32_t>> list;
        if (p.SavedShelves)
            for (const ShelfData& s : *p.SavedShelves)
                list.emplace_back(s.IsEmpty() ? 0 : s.ProductID, s.IsEmpty() ? 0 : s.Quantity);
        return list;
    };
    // Racks follow the same rule, and an empty rack also drops its quantities, so leftover entries
    // in that list make no difference.
    auto racks = [](const FurnitureData& p) {
        std::vector<std::pair<int32_t, std::vector<int32_t>>> list;
        if (p.SavedRacks)
            for (const RackData& r : *p.SavedRacks)
                list.emplace_back(r.IsEmpty() ? 0 : r.ProductID, r.IsEmpty() ? std::vector<int32_t>{} : r.Quantities);
        return list;
    };
    // A dropped piece is a body like a box and may settle as much.
    return a.FurnitureID == b.FurnitureID && Moved(a.Location, b.Location) <= SaveComparison::BoxTolerance &&
           shelves(a) == shelves(b) &&
           racks(a) == racks(b);
}

void CompareFurniture(const GameData& before, const GameData& after, DayFailures& failures) {
    const std::vector<FurnitureData> a = Sorted(before.SavedFurnitures), b = Sorted(after.SavedFurnitures);
    // With unequal counts the indices no longer pair up: A, B, C against A, C would set B beside C
    // and blame pieces that did not change. One failure with the two counts replaces that.
    if (a.size() != b.size()) {
        failures.Add("reload keeps the furniture", fmt::format("{} pieces", a.size()), fmt::format("{}", b.size()));
        return;
    }
    for (size_t i = 0; i < a.size(); ++i)
        if (!SameContents(a[i], b[i]))
            failures.Add("reload keeps the furniture", Describe(a[i]), Describe(b[i]));
}

/// Boxes are matched by what they hold and then nearest pairs first: the save lists them in creation order, which a
/// reload changes.
void CompareBoxes(const GameData& before, const GameData& after, DayFailures& failures) {
    // What makes two boxes interchangeable; the location is left out and judged by distance
    // instead. The tuple holds references into the box it was given, so that box must outlive the
    // comparison.
    const auto key = [](const BoxData& box) { return std::tie(box.Name, box.ProductID, box.Quantity, box.IsOpen); };
    struct Pair {
        float distance;
        size_t from, to;
    };
    // Every pairing of equal boxes is a candidate. Take two alike boxes at X 0.5 and 1.5, listed
    // the other way round afterwards: the four pairs have distances 1, 0, 0 and 1. The two zeros
    // come first and match both boxes, and the loop then skips the rest.
    std::vector<Pair> pairs;
    for (size_t i = 0; i < before.SavedBoxes.size(); ++i)
        for (size_t j = 0; j < after.SavedBoxes.size(); ++j)
            if (key(before.SavedBoxes[i]) == key(after.SavedBoxes[j]))
                pairs.push_back({Moved(before.SavedBoxes[i].Location, after.SavedBoxes[j].Location), i, j});
    // Stable, so pairs at equal distance keep the order they were built in and the same saves give
    // the same report.
    std::stable_sort(pairs.begin(), pairs.end(), [](const Pair& a, const Pair& b) { return a.distance < b.distance; });
    std::vector<bool> isMatchedBefore(before.SavedBoxes.size()), isMatchedAfter(after.SavedBoxes.size());
    for (const Pair& pair : pairs) {
        if (isMatchedBefore[pair.from] || isMatchedAfter[pair.to])
            continue;
        isMatchedBefore[pair.from] = isMatchedAfter[pair.to] = true;
        // The pair stays matched even when it is too far apart, so a box that drifted 2 cm is
        // reported once as moved and not as one box lost and another found.
        if (pair.distance > SaveComparison::BoxTolerance)
            failures.Add("reload keeps the boxes within 1 cm", Describe(before.SavedBoxes[pair.from]),
                         fmt::format("{} ({:.3f} m away)", Describe(after.SavedBoxes[pair.to]), pair.distance));
    }
    // What is left on both sides changed in the reload: each box that went missing beside the nearest new one.
    for (size_t i = 0; i < before.SavedBoxes.size(); ++i) {
        if (isMatchedBefore[i])
            continue;
        const BoxData& box = before.SavedBoxes[i];
        // The size of the list stands for "none found yet", as no valid index equals it. Plain
        // Distance will do here, because this only picks the likeliest partner for the message.
        size_t nearest = after.SavedBoxes.size();
        for (size_t j = 0; j < after.SavedBoxes.size(); ++j)
            if (!isMatchedAfter[j] && (nearest == after.SavedBoxes.size() ||
                                       Distance(after.SavedBoxes[j].Location, box.Location) <
                                           Distance(after.SavedBoxes[nearest].Location, box.Location)))
                nearest = j;
        if (nearest == after.SavedBoxes.size()) {
            failures.Add("reload keeps the boxes", Describe(box), "no such box");
            continue;
        }
        // Marked as used, so that the next missing box cannot claim it and the last loop does not
        // report it again. A box going from 9 units to 8 thus gives one failure, with both states
        // side by side.
        isMatchedAfter[nearest] = true;
        failures.Add("reload keeps the boxes", Describe(box), Describe(after.SavedBoxes[nearest]));
    }
    // Only boxes without any counterpart are left here, which happens when the reload produced
    // more boxes than were saved.
    for (size_t j = 0; j < after.SavedBoxes.size(); ++j)
        if (!isMatchedAfter[j])
            failures.Add("reload keeps the boxes", "no such box", Describe(after.SavedBoxes[j]));
}

} // namespace

void SaveComparison::Compare(const GameData& before, const GameData& after, int clockSlack, DayFailures& failures) {
    failures.Expect("reload keeps the money", before.PlayerMoney, after.PlayerMoney);
    failures.Expect("reload keeps the day", before.TotalDays, after.TotalDays);
    // The slack runs forward only and includes its end: from 480 with a slack of 2, 482 passes,
    // while 483 and 479 are both reported.
    if (after.TotalMinutes < before.TotalMinutes || after.TotalMinutes > before.TotalMinutes + clockSlack)
        failures.Add("reload keeps the clock", fmt::format("{} min (+{} for the reload)", before.TotalMinutes, clockSlack),
                     fmt::format("{} min", after.TotalMinutes));
    failures.Expect("reload keeps the level", before.CurrentLevel, after.CurrentLevel);
    failures.Expect("reload keeps the experience", before.CurrentExperience, after.CurrentExperience);
    failures.Expect("reload keeps the expansions", before.ExpansionLevel, after.ExpansionLevel);
    // The licences themselves are compared but the message gives only their numbers, so two equal
    // numbers in it mean that the products differ.
    if (before.LicensedProducts != after.LicensedProducts)
        failures.Add("reload keeps the licences", fmt::format("{} products", before.LicensedProducts.size()),
                     fmt::format("{} products", after.LicensedProducts.size()));
    // Keyed by product, so the order of the price lists does not matter. If a product is listed
    // twice, its last price counts.
    std::map<int32_t, int64_t> pricesBefore, pricesAfter;
    for (const CustomPrice& price : before.CustomPrices)
        pricesBefore[price.ProductId] = price.PriceInCents;
    for (const CustomPrice& price : after.CustomPrices)
        pricesAfter[price.ProductId] = price.PriceInCents;
    // Visits only the products priced before the reload; one priced only afterwards is left to the
    // count below.
    for (const auto& [id, cents] : pricesBefore)
        if (!pricesAfter.contains(id) || pricesAfter[id] != cents)
            failures.Add(fmt::format("reload keeps the price of product {}", id), fmt::format("{} cents", cents),
                         pricesAfter.contains(id) ? fmt::format("{} cents", pricesAfter[id]) : "none");
    if (pricesAfter.size() != pricesBefore.size())
        failures.Add("reload keeps the prices", fmt::format("{} prices", pricesBefore.size()),
                     fmt::format("{}", pricesAfter.size()));
    // The mission as one text, such as "#2 1 complete", serves both the comparison and the
    // message. Having no mission gives "none", so two saves without one compare equal.
    const auto mission = [](const GameData& data) {
        return data.CurrentMission ? fmt::format("#{} {}{}", data.CurrentMission->MissionID,
                                                 data.CurrentMission->Progress,
                                                 data.CurrentMission->IsComplete ? " complete" : "")
                                   : std::string("none");
    };
    if (mission(before) != mission(after))
        failures.Add("reload keeps the mission", mission(before), mission(after));
    CompareFurniture(before, after, failures);
    CompareBoxes(before, after, failures);
}

} // namespace soak
