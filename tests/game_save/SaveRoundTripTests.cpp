/*
 * Checks the save format in memory, without touching the disk. The parameterised cases turn a
 * GameData into bytes and back, then compare both the dumped fields and the bytes of a second
 * write. The layout tests look inside the stream, through the general reader and by counting
 * strings in the raw bytes, to pin down class names, shared strings and number texts. The record
 * tests cover the steps before serialising: filling a new game and converting positions and
 * rotations.
 */
#include "SaveCases.h"
#include "engine/serial/NrbfReader.h"
#include "game/save/GameDataSchema.h"
#include "game/save/GameDataSerializer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string_view>

using namespace Quillmarsh::Aislewise;

namespace {

// Moves on by one byte after each hit, so overlapping matches count as well: "aa" occurs twice in
// "aaa".
size_t Occurrences(const std::vector<uint8_t>& bytes, std::string_view text) {
    size_t count = 0;
    auto at = bytes.begin();
    while ((at = std::search(at, bytes.end(), text.begin(), text.end())) != bytes.end()) {
        ++count;
        ++at;
    }
    return count;
}

// A length-prefixed string as the stream stores it (all names used here are shorter than 128 bytes).
std::string Prefixed(std::string_view text) {
    // One length byte, then the text: "ProductId" becomes a byte of value 9 and its nine letters.
    // From 128 on the stream needs a second length byte, which this does not produce. The prefix
    // makes a search match whole strings, not the same letters inside a longer name.
    return std::string(1, static_cast<char>(text.size())) + std::string(text);
}

// Make is a function so that the record is built when its test runs. Name becomes part of the
// test's name, so it has to keep to letters, digits and underscores.
struct RoundTripCase {
    const char* Name;
    std::function<GameData()> Make;
};

class SaveRoundTrip : public testing::TestWithParam<RoundTripCase> {};

// Two comparisons complement each other: the dumps show which field differs, and the second write
// catches changes in order or sharing that equal fields would hide.
TEST_P(SaveRoundTrip, ReadsBackEveryField) {
    const GameData original = GetParam().Make();
    const std::vector<uint8_t> bytes = GameDataSerializer::ToBytes(original);
    const GameDataSerializer::ReadResult read = GameDataSerializer::FromBytes(bytes);
    ASSERT_TRUE(read.Ok()) << read.Error();
    EXPECT_EQ(save_cases::Dump(read.Value()), save_cases::Dump(original));
    // Writing what was read gives the same bytes: nothing is lost or reordered on the way.
    EXPECT_EQ(GameDataSerializer::ToBytes(read.Value()), bytes);
}

// Covers a set with exactly one element, between the empty and the full one, and a mission that is
// already complete. The mission is dereferenced, so EmptyGame has to supply one.
GameData OneLicence() {
    GameData data = save_cases::EmptyGame();
    data.LicensedProducts = {7};
    data.CurrentMission->Progress = 3;
    data.CurrentMission->IsComplete = true;
    return data;
}

GameData ManyEntries() {
    GameData data = save_cases::FullGame();
    // More than 255 slots exercise the long forms of lengths and counts.
    for (int i = 0; i < 300; ++i) {
        // The names repeat after seven boxes, so 300 records refer to a handful of shared strings,
        // while the flag alternates from box to box.
        data.SavedBoxes.push_back({"Box " + std::to_string(i % 7), {}, {}, i, i % 13, i % 2 == 0});
        data.LicensedProducts.insert(1000 + i);
    }
    // 200 is above 127, so the length in front of the name takes two bytes: 200 = 1 * 128 + 72 is
    // stored as 0xC8 0x01.
    data.StoreName.assign(200, 'x');
    return data;
}

// BareRecord is a GameData that never went through Initialize, so the defaults of the record
// itself have to survive the trip as well.
INSTANTIATE_TEST_SUITE_P(Cases, SaveRoundTrip,
                         testing::Values(RoundTripCase{"NewGame", save_cases::EmptyGame},
                                         RoundTripCase{"FullStore", save_cases::FullGame},
                                         RoundTripCase{"BareRecord", [] { return GameData{}; }},
                                         RoundTripCase{"OneLicenceMissionDone", OneLicence},
                                         RoundTripCase{"ManyEntries", ManyEntries}),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST(SaveFileLayout, UsesTheRecordNamesAndSharesWhatRepeats) {
    const std::vector<uint8_t> bytes = GameDataSerializer::ToBytes(save_cases::FullGame());
    // Each class is described once; later objects of it refer to that description.
    const engine::nrbf::ReadResult stream = engine::nrbf::Reader::Read(bytes);
    ASSERT_TRUE(stream.Ok()) << stream.Error();
    std::set<std::string> described;
    for (uint32_t i = 0; i < stream.Value().LayoutCount(); ++i) {
        // insert reports false for a name already in the set, so a class described a second time
        // fails here and is named in the message.
        EXPECT_TRUE(described.insert(stream.Value().Layout(i).Name).second) << stream.Value().Layout(i).Name;
    }
    EXPECT_EQ(described.size(), 17u);
    EXPECT_TRUE(described.contains("RackData"));
    // This class goes by its bare name in the stream, unlike the root class, so the qualified form
    // must not appear anywhere.
    EXPECT_EQ(Occurrences(bytes, "Quillmarsh.Aislewise.RackData"), 0u);
    // Identical strings are stored once.
    EXPECT_EQ(Occurrences(bytes, "Small Box"), 1u);
    // FullGame is written through the same string sharing as any other save, so a count of 2 would
    // mean a repeated name was spelt out again instead of referred to.
    EXPECT_EQ(Occurrences(bytes, "Storage Rack"), 1u);
    // Decimals are their text with the scale kept.
    EXPECT_EQ(Occurrences(bytes, Prefixed("12.50")), 1u);
    EXPECT_EQ(Occurrences(bytes, Prefixed("1987.5")), 1u);
    EXPECT_EQ(Occurrences(bytes, Prefixed("<StoreName>k__BackingField")), 1u);
    // The match is by exact case and full length, so a field spelt ProductID does not count as
    // this one.
    EXPECT_EQ(Occurrences(bytes, Prefixed("ProductId")), 1u);
    EXPECT_EQ(Occurrences(bytes, Prefixed("PriceInCents")), 1u);
    EXPECT_EQ(Occurrences(bytes, Prefixed(GameDataSchema::GameLibrary)), 1u);
    EXPECT_EQ(Occurrences(bytes, Prefixed(GameDataSchema::SetLibrary)), 1u);
}

// The member list of a set depends on its content: with no elements the field name itself is
// missing from the stream. A reader therefore cannot insist on that field, which the NewGame round
// trip above relies on.
TEST(SaveFileLayout, EmptySetLeavesOutItsElementsLikeTheRuntime) {
    const std::vector<uint8_t> empty = GameDataSerializer::ToBytes(save_cases::EmptyGame());
    const std::vector<uint8_t> full = GameDataSerializer::ToBytes(save_cases::FullGame());
    EXPECT_EQ(Occurrences(empty, Prefixed("Elements")), 0u);
    EXPECT_EQ(Occurrences(full, Prefixed("Elements")), 1u);
}

// Starts from a record that already holds a box and a licence, to show that Initialize empties the
// collections rather than adding to what is there.
TEST(SaveRecords, NewGameStartsFromTheGivenConfiguration) {
    GameData data;
    data.SavedBoxes.push_back({});
    data.LicensedProducts.insert(4);
    data.CurrentExperience = 9; // left alone: a new record starts at 0 anyway
    data.Initialize("Fresh Foods", 2500, 7, 45);
    EXPECT_EQ(data.StoreName, "Fresh Foods");
    EXPECT_EQ(data.PlayerMoney, engine::Decimal(2500));
    // The scale is part of a decimal's saved text, so the starting money has to be plain 2500 and
    // not 2500.00.
    EXPECT_EQ(data.PlayerMoney.Scale(), 0);
    EXPECT_EQ(data.CurrentLevel, 1);
    EXPECT_EQ(data.CurrentExperience, 9);
    EXPECT_EQ(data.TotalDays, 1);
    // The opening time is kept as minutes since midnight: 7 * 60 + 45 = 465.
    EXPECT_EQ(data.TotalMinutes, 7 * 60 + 45);
    EXPECT_TRUE(data.SavedFurnitures.empty() && data.SavedBoxes.empty() && data.CustomPrices.empty());
    EXPECT_TRUE(data.LicensedProducts.empty());
    EXPECT_EQ(data.CurrentSummary.PreviousBalance, engine::Decimal(2500));
    EXPECT_TRUE(data.CurrentSummary.TotalRevenues.IsZero() && data.CurrentSummary.TotalSpending.IsZero());
    ASSERT_TRUE(data.CurrentMission.has_value());
    EXPECT_EQ(data.CurrentMission->MissionID, 1);
    EXPECT_EQ(data.CurrentMission->Progress, 0);
    EXPECT_FALSE(data.CurrentMission->IsComplete);
}

// Four different values expose any swap between the w-first constructor and the named fields. The
// length is not 1, so a conversion that normalised would change the numbers; W would become about
// 0.73 instead of 4.
TEST(SaveRecords, PoseConversionsKeepEveryComponentInPlace) {
    const engine::Quaternion rotation(4.0f, 1.0f, 2.0f, 3.0f); // w first, and not of unit length
    const Orientation orientation(rotation);
    EXPECT_EQ(orientation.X, 1.0f);
    EXPECT_EQ(orientation.Y, 2.0f);
    EXPECT_EQ(orientation.Z, 3.0f);
    EXPECT_EQ(orientation.W, 4.0f);
    EXPECT_EQ(orientation.ToQuaternion(), rotation);
    const engine::Vector3 position(-1.5f, 0.25f, 8.0f);
    EXPECT_EQ(Location(position).ToVector3(), position);
}

} // namespace
