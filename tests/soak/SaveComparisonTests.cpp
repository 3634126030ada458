// The reload check itself: two saves that differ in one thing give exactly one failure naming it, a box within a
// centimetre passes, and a box further off is reported as the drift others mend.
#include "tests/soak/SaveComparison.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

using namespace Quillmarsh::Aislewise;
using soak::DayFailures;
using soak::SaveComparison;

// A small store with one of each thing the comparison looks at. Its two boxes differ only in X,
// 0.5 and 1.5, so contents alone cannot tell them apart and the matching has to go by distance.
GameData Store() {
    GameData data;
    data.Initialize("SOAK MART", 2000, 8, 0);
    data.TotalDays = 3;
    data.TotalMinutes = 8 * 60;
    data.CustomPrices = {{101, 250}, {102, 99}};
    data.CurrentMission = MissionData(2);
    FurnitureData unit;
    unit.FurnitureID = 2;
    unit.Location = Location(engine::Vector3(1, 0, 2));
    // One filled shelf and one with zeros, so that the comparison meets both kinds.
    unit.SavedShelves = std::vector<ShelfData>{{101, 6}, {0, 0}};
    data.SavedFurnitures = {unit};
    BoxData box;
    box.Name = "Box_Small";
    box.ProductID = 102;
    box.Quantity = 9;
    box.Location = Location(engine::Vector3(0.5f, 0.1f, 8.0f));
    data.SavedBoxes = {box, box};
    data.SavedBoxes[1].Location.X = 1.5f;
    return data;
}

// One row of the table: `change` alters the second save only, and `failure` is a piece of the text
// expected in the report.
struct Case {
    const char* name;
    std::function<void(GameData&)> change;
    /// The text the one failure holds; empty: none.
    std::string failure;
};

TEST(SaveComparison, EachDifferenceIsNamedOnce) {
    // The rows sit on both sides of each limit. The clock starts at 480 with a slack of 2, so 482
    // passes and 483 fails; a slide of 0.009 is within the tolerance of 0.01 and one of 0.02 is
    // not.
    const Case cases[] = {
        {"same", [](GameData&) {}, ""},
        {"money", [](GameData& d) { d.PlayerMoney = d.PlayerMoney + engine::Decimal(1); }, "money"},
        {"day", [](GameData& d) { ++d.TotalDays; }, "day"},
        {"clock within the reload", [](GameData& d) { d.TotalMinutes += 2; }, ""},
        {"clock past the reload", [](GameData& d) { d.TotalMinutes += 3; }, "clock"},
        {"price", [](GameData& d) { d.CustomPrices[0].PriceInCents = 251; }, "price of product 101"},
        {"mission progress", [](GameData& d) { d.CurrentMission->Progress = 1; }, "mission"},
        {"shelf contents", [](GameData& d) { (*d.SavedFurnitures[0].SavedShelves)[0].Quantity = 5; }, "furniture"},
        {"box lost", [](GameData& d) { d.SavedBoxes.pop_back(); }, "boxes"},
        {"box emptier", [](GameData& d) { d.SavedBoxes[0].Quantity = 8; }, "boxes"},
        {"boxes listed the other way", [](GameData& d) { std::swap(d.SavedBoxes[0], d.SavedBoxes[1]); }, ""},
        {"box 9 mm off", [](GameData& d) { d.SavedBoxes[0].Location.Z += 0.009f; }, ""},
        {"box 2 cm off", [](GameData& d) { d.SavedBoxes[0].Location.Z += 0.02f; }, "within 1 cm"},
        // The restore lifts a box that sank a little into what bears it back onto it: that is not a move.
        {"box lifted onto what it sank into", [](GameData& d) { d.SavedBoxes[0].Location.Y += 0.012f; }, ""},
        {"box 2 cm lower", [](GameData& d) { d.SavedBoxes[0].Location.Y -= 0.02f; }, "within 1 cm"},
        {"box lifted past the resting lift", [](GameData& d) { d.SavedBoxes[0].Location.Y += 0.08f; }, "within 1 cm"},
        {"box lifted and slid", [](GameData& d) {
             // The lift alone would be forgiven, as a row above shows. With the slide it no longer
             // counts as straight up, so the whole distance of about 0.023 is measured and
             // reported.
             d.SavedBoxes[0].Location.Y += 0.012f;
             d.SavedBoxes[0].Location.X += 0.02f;
         }, "within 1 cm"},
    };
    for (const Case& c : cases) {
        // Both saves are built anew for each row, so no change leaks into the next one.
        const GameData before = Store();
        GameData after = Store();
        c.change(after);
        // The day number given here is the one the "day 4: " check below looks for at the start of
        // the message.
        DayFailures failures(4);
        SaveComparison::Compare(before, after, 2, failures);
        if (c.failure.empty()) {
            EXPECT_TRUE(failures.Empty()) << c.name << ": " << (failures.Empty() ? "" : failures.All().front());
        } else {
            // An assertion rather than an expectation, because the next lines read the first
            // failure and there must be one. It also catches a difference that is reported twice.
            ASSERT_EQ(failures.All().size(), 1u) << c.name;
            EXPECT_NE(failures.All().front().find(c.failure), std::string::npos) << c.name << ": " << failures.All().front();
            // Searching backwards from position 0 can only match at the very start, so this tests
            // for a prefix.
            EXPECT_EQ(failures.All().front().rfind("day 4: ", 0), 0u) << failures.All().front();
        }
    }
}

} // namespace
