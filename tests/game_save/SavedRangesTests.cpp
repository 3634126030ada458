// Values a hand edit or a damaged save can put out of their range come back within it, each with one warning,
// and the file itself stays as it was until the player saves.
#include "tests/game_core/StoreFixture.h"

#include "engine/platform/Folders.h"
#include "game/save/LoadedSaveChecks.h"
#include "game/save/SaveSystem.h"
#include "game/store/Expansion.h"
#include "game/store/StoreManager.h"

#include <climits>
#include <functional>
#include <string>

using namespace store_fixture;
using engine::Decimal;

namespace {

// Also the highest valid ExpansionLevel in these tests: 0, 1 and 2 are in range, and 2 means that
// all rooms are open.
constexpr int kExpansions = 2;

/// The store manager with its expansions, as the store scene has it before the data manager loads.
void StoreWithExpansions() {
    engine::GameObject* object = engine::GameObject::Create("StoreManager");
    auto* store = object->AddComponent<StoreManager>();
    // The number of rooms added here is what the load clamps against: a saved level of 1000 comes
    // back as 2.
    for (int i = 0; i < kExpansions; ++i) {
        engine::GameObject* room = engine::GameObject::Create("Expansion" + std::to_string(i));
        store->expansions.emplace_back(room->AddComponent<Expansion>());
    }
}

// Counts warnings that carry the range wording and leaves out other log lines, so unrelated
// warnings do not disturb the exact numbers the cases expect.
size_t RangeWarnings(testing_support::TestWorld& world) {
    size_t count = 0;
    // The condition is a bool, so each matching line adds 1 and any other adds 0.
    for (const auto& line : world.Log().Lines())
        count += line.level == engine::LogLevel::Warning && line.text.find("out of range") != std::string::npos;
    return count;
}

// The fill constructor of std::string repeats a single char, while the names below need letters of
// two and four bytes repeated whole. With a limit of 15, twenty two-byte letters are cut to 15.
// Eight four-byte symbols count as 16, and since a symbol is not split, seven of them remain,
// counting 14.
std::string Repeat(const std::string& piece, size_t times) {
    std::string text;
    for (size_t i = 0; i < times; ++i)
        text += piece;
    return text;
}

// Each case edits one valid save, loads it in a store and checks the value that comes out. The
// cases sitting exactly on a limit expect no warning, which pins the limits from both sides.
TEST(SavedRanges, OutOfRangeValuesAreClampedOnLoadAndTheFileIsKept) {
    struct Case {
        const char* name;
        std::function<void(GameData&)> edit;
        std::function<void(DataManager&)> check;
        // The exact number of range warnings, so a value reported twice fails just like one
        // corrected in silence.
        size_t warnings;
    } cases[] = {
        {"in_range",
         [](GameData& d) {
             // The control case: ordinary values must pass through unchanged and without a
             // warning.
             d.CurrentLevel = 7;
             d.CurrentExperience = 3;
             d.ExpansionLevel = 1;
             d.TotalDays = 12;
             d.StoreName = "MY SHOP";
         },
         [](DataManager& m) {
             EXPECT_EQ(m.Data().CurrentLevel, 7);
             EXPECT_EQ(m.Data().CurrentExperience, 3);
             EXPECT_EQ(m.Data().ExpansionLevel, 1);
             EXPECT_EQ(m.Data().TotalDays, 12);
             EXPECT_EQ(m.Data().StoreName, "MY SHOP");
         },
         0},
        {"pending_orders_negative", [](GameData& d) { d.PendingOrdersValue = Decimal(-5000001); },
         [](DataManager& m) {
             // Pending money is refunded on load, so an unchecked -5000001 would be added to the
             // balance of 500 and leave the player deep in debt.
             EXPECT_EQ(m.PlayerMoney(), Decimal(500)) << "no money is taken away";
             EXPECT_EQ(m.Data().CurrentSummary.TotalSpending, Decimal(0));
             EXPECT_EQ(m.Data().PendingOrdersValue, Decimal(0));
         },
         1},
        {"unpaid_products_negative", [](GameData& d) { d.UnpaidProductsValue = *Decimal::Parse("-1.5"); },
         [](DataManager& m) { EXPECT_EQ(m.PlayerMoney(), Decimal(500)); }, 1},
        {"level_zero", [](GameData& d) { d.CurrentLevel = 0; },
         [](DataManager& m) { EXPECT_EQ(m.Data().CurrentLevel, 1); }, 1},
        {"level_negative", [](GameData& d) { d.CurrentLevel = INT_MIN; },
         [](DataManager& m) { EXPECT_EQ(m.Data().CurrentLevel, 1); }, 1},
        {"level_beyond_the_curve", [](GameData& d) { d.CurrentLevel = INT_MAX; },
         [](DataManager& m) {
             // The highest level is the first whose requirement no experience can meet.
             const int32_t level = m.Data().CurrentLevel;
             // These bounds are loose on purpose, because the exact level follows from the
             // experience curve. The checks below pin it down: its requirement is INT_MAX, and
             // that of the level before is less.
             EXPECT_GT(level, 100);
             EXPECT_LT(level, 1000);
             EXPECT_EQ(m.CalculateExperienceForNextLevel(), INT_MAX);
             // The calculation works from the current level, so the record is changed to ask about
             // the level below. Nothing later in the case depends on the old value.
             m.Data().CurrentLevel = level - 1;
             EXPECT_LT(m.CalculateExperienceForNextLevel(), INT_MAX) << "the level below is still reachable";
         },
         1},
        {"experience_negative", [](GameData& d) { d.CurrentExperience = -7; },
         [](DataManager& m) { EXPECT_EQ(m.Data().CurrentExperience, 0); }, 1},
        {"experience_past_the_level", [](GameData& d) { d.CurrentExperience = 1000000; },
         [](DataManager& m) {
             // Surplus experience is not turned into levels: the level stays at 1 and the
             // experience stops one point short of the next.
             EXPECT_EQ(m.Data().CurrentLevel, 1);
             EXPECT_EQ(m.Data().CurrentExperience, m.CalculateExperienceForNextLevel() - 1);
         },
         1},
        {"expansion_negative", [](GameData& d) { d.ExpansionLevel = -1; },
         [](DataManager& m) { EXPECT_EQ(m.Data().ExpansionLevel, 0); }, 1},
        {"expansion_past_the_rooms", [](GameData& d) { d.ExpansionLevel = 1000; },
         [](DataManager& m) { EXPECT_EQ(m.Data().ExpansionLevel, kExpansions); }, 1},
        {"expansion_all_rooms", [](GameData& d) { d.ExpansionLevel = kExpansions; },
         [](DataManager& m) { EXPECT_EQ(m.Data().ExpansionLevel, kExpansions); }, 0},
        {"day_zero", [](GameData& d) { d.TotalDays = 0; }, [](DataManager& m) { EXPECT_EQ(m.Data().TotalDays, 1); }, 1},
        {"day_negative", [](GameData& d) { d.TotalDays = -40; },
         [](DataManager& m) { EXPECT_EQ(m.Data().TotalDays, 1); }, 1},
        {"day_absurd", [](GameData& d) { d.TotalDays = INT_MAX; },
         [](DataManager& m) { EXPECT_EQ(m.Data().TotalDays, LoadedSaveChecks::MaxSavedDay); }, 1},
        {"name_of_a_megabyte", [](GameData& d) { d.StoreName = std::string(1 << 20, 'A'); },
         [](DataManager& m) { EXPECT_EQ(m.Data().StoreName, std::string(15, 'A')); }, 1},
        // Counted as the keyboard counts while typing: two-byte letters are one each, a four-byte symbol two.
        {"name_of_two_byte_letters", [](GameData& d) { d.StoreName = Repeat("\xC3\x84", 20); },
         [](DataManager& m) { EXPECT_EQ(m.Data().StoreName, Repeat("\xC3\x84", 15)); }, 1},
        {"name_of_four_byte_symbols", [](GameData& d) { d.StoreName = Repeat("\xF0\x9F\x8D\x8E", 8); },
         [](DataManager& m) { EXPECT_EQ(m.Data().StoreName, Repeat("\xF0\x9F\x8D\x8E", 7)); }, 1},
        {"name_at_the_limit", [](GameData& d) { d.StoreName = Repeat("\xC3\x84", 15); },
         [](DataManager& m) { EXPECT_EQ(m.Data().StoreName, Repeat("\xC3\x84", 15)); }, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScratchFolder folder;
        // The edit comes after Initialize, which would otherwise overwrite most of the values a
        // case sets.
        GameData saved;
        saved.Initialize("TEST MART", 500, 8, 0);
        c.edit(saved);
        ASSERT_TRUE(SaveSystem::SaveData(saved, engine::Folders::SaveFolder(), "GameData").Ok());
        // Taken before the store exists, so that any write during loading would show in the
        // comparison at the end.
        const std::string bytes = folder.Bytes(folder.SaveFile());

        // The rooms must be in the scene before the data manager loads, since their number is the
        // upper limit for the expansion level.
        Store store(StoreWithExpansions);
        ASSERT_TRUE(store.data->IsLoaded());
        // A value out of range is corrected and is no load error; the rest of the save is used as
        // it stands.
        ASSERT_TRUE(store.data->LoadError().empty());
        c.check(*store.data);
        EXPECT_EQ(RangeWarnings(store.world), c.warnings);
        EXPECT_EQ(folder.Bytes(folder.SaveFile()), bytes) << "the file waits for the player's next save";
    }
}

} // namespace
