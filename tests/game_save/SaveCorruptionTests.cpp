/*
 * Damages the serialized full game and checks how GameDataSerializer::FromBytes answers. Two tests
 * work on the raw bytes, cutting the file at each length and flipping each bit in turn. The
 * parameterized test works on the structure: Damaged reads the bytes into an object graph, lets a
 * case change it and writes it back, so that the result is a well-formed file with wrong contents.
 * Each case then looks for its own reason in the error text. Many of those texts quote indexes,
 * counts and class names that follow from FullGame, such as its three boxes, so they change along
 * with it.
 */
#include "SaveCases.h"
#include "engine/serial/NrbfReader.h"
#include "engine/serial/NrbfWriter.h"
#include "game/save/GameDataSerializer.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

using namespace Quillmarsh::Aislewise;
namespace nrbf = engine::nrbf;

namespace {

// Serialized once, on the first call, and shared from then on. Callers that want to alter the
// bytes take a copy.
const std::vector<uint8_t>& FullBytes() {
    static const std::vector<uint8_t> bytes = GameDataSerializer::ToBytes(save_cases::FullGame());
    return bytes;
}

TEST(SaveCorruption, EveryTruncationIsRefused) {
    const std::vector<uint8_t>& bytes = FullBytes();
    // Starts with the empty file and stops one byte short of the whole, which is the one length
    // that must load.
    for (size_t length = 0; length < bytes.size(); ++length) {
        const auto read = GameDataSerializer::FromBytes(std::span(bytes.data(), length));
        ASSERT_FALSE(read.Ok()) << "a file cut to " << length << " bytes was accepted";
        ASSERT_NE(read.Error().find("damaged"), std::string::npos) << read.Error();
    }
}

TEST(SaveCorruption, EveryBitFlipReadsOrIsRefusedCleanly) {
    std::vector<uint8_t> bytes = FullBytes();
    size_t refused = 0;
    for (size_t i = 0; i < bytes.size(); ++i) {
        for (int bit = 0; bit < 8; ++bit) {
            // The same XOR below undoes the flip before anything is checked, so each read sees a
            // file with exactly one wrong bit.
            bytes[i] ^= static_cast<uint8_t>(1u << bit);
            const auto read = GameDataSerializer::FromBytes(bytes);
            bytes[i] ^= static_cast<uint8_t>(1u << bit);
            if (!read.Ok()) {
                ++refused;
                ASSERT_FALSE(read.Error().empty());
            }
        }
    }
    // Flips inside numbers and texts give another valid store; flips in the structure must be caught.
    EXPECT_GT(refused, bytes.size() * 2);
}

// Reads the valid file into a graph, lets the case damage it, and writes it back.
std::vector<uint8_t> Damaged(const std::function<void(nrbf::Graph&)>& damage) {
    // EXPECT is used since ASSERT would need a function returning void.
    nrbf::ReadResult read = nrbf::Reader::Read(FullBytes());
    EXPECT_TRUE(read.Ok()) << read.Error();
    nrbf::Graph& graph = read.Value();
    for (uint32_t i = 0; i < graph.LayoutCount(); ++i) {
        const std::string& name = graph.Layout(i).Name;
        // The flag is set by name on each layout, whatever the reader left there. This comes
        // before the damage, while the classes still bear their original names, and a case may
        // still override it.
        graph.Layout(i).IsValueType =
            name == "Quillmarsh.Aislewise.Location" || name == "Quillmarsh.Aislewise.Orientation";
    }
    damage(graph);
    return nrbf::Writer::Write(graph);
}

// Returns the nth object of the class in handle order, counting from 0. The countdown stands last
// in the condition, so it runs only for objects that match: with nth = 1 the first match lowers it
// to 0 and the second is returned. Without a match the test is marked as failed and the root is
// returned, only because a reference has to be.
nrbf::Object& Find(nrbf::Graph& graph, std::string_view className, int nth = 0) {
    for (nrbf::ObjectHandle h = 0; h < graph.ObjectCount(); ++h) {
        nrbf::Object& object = graph.At(h);
        if (object.Kind == nrbf::ObjectKind::Class && graph.LayoutOf(object).Name == className && nth-- == 0) {
            return object;
        }
    }
    ADD_FAILURE() << "no " << className;
    return graph.At(graph.Root());
}

// The layout gives the position and the object holds the value at that same position. The result
// is a reference into the graph, so assigning to it is what does the damage. The name must be one
// the layout has.
nrbf::Value& Member(nrbf::Graph& graph, nrbf::Object& object, std::string_view name) {
    const int at = graph.LayoutOf(object).IndexOf(name);
    EXPECT_GE(at, 0) << name;
    return object.Values[static_cast<size_t>(at)];
}

// The member holds a handle to the list object, not the list itself. That object is a .NET List,
// whose _size and _items fields the cases change separately.
nrbf::Object& Boxes(nrbf::Graph& graph) {
    nrbf::Object& root = graph.At(graph.Root());
    return graph.At(Member(graph, root, "<SavedBoxes>k__BackingField").Object);
}

// The array behind the list, whose slots hold references to the box records.
nrbf::Object& BoxArray(nrbf::Graph& graph) {
    return graph.At(Member(graph, Boxes(graph), "_items").Object);
}

// Expected is a part of the error message, enough to tell the intended refusal from some other
// one.
struct DamageCase {
    const char* Name;
    std::function<void(nrbf::Graph&)> Damage;
    const char* Expected;
};

class SaveDamage : public testing::TestWithParam<DamageCase> {};

TEST_P(SaveDamage, IsRefusedWithItsReason) {
    const auto read = GameDataSerializer::FromBytes(Damaged(GetParam().Damage));
    ASSERT_FALSE(read.Ok());
    EXPECT_NE(read.Error().find(GetParam().Expected), std::string::npos) << read.Error();
}

const std::string BoxName = "Quillmarsh.Aislewise.BoxData";

INSTANTIATE_TEST_SUITE_P(
    Cases, SaveDamage,
    testing::Values(
        DamageCase{"WrongRoot",
                   [](nrbf::Graph& g) {
                       nrbf::Object& root = g.At(g.Root());
                       // The summary is a genuine object of the graph, so the file stays readable
                       // as a graph and only its root has the wrong class.
                       g.SetRoot(Member(g, root, "<CurrentSummary>k__BackingField").Object);
                   },
                   "holds a Quillmarsh.Aislewise.SummaryData, not a saved game"},
        DamageCase{
            "NullStoreName",
            [](nrbf::Graph& g) { Member(g, g.At(g.Root()), "<StoreName>k__BackingField") = nrbf::Value::Null(); },
            "GameData.StoreName is null"},
        DamageCase{
            "NullSummary",
            [](nrbf::Graph& g) { Member(g, g.At(g.Root()), "<CurrentSummary>k__BackingField") = nrbf::Value::Null(); },
            "GameData.CurrentSummary is null"},
        DamageCase{
            "NullLocation",
            [](nrbf::Graph& g) { Member(g, Find(g, BoxName), "<Location>k__BackingField") = nrbf::Value::Null(); },
            "GameData.SavedBoxes[0].Location is null"},
        DamageCase{"NullListElement", [](nrbf::Graph& g) { BoxArray(g).Values[1] = nrbf::Value::Null(); },
                   "GameData.SavedBoxes[1] is null"},
        DamageCase{"CountBeyondArray", [](nrbf::Graph& g) { Member(g, Boxes(g), "_size") = nrbf::Value::Int32(99); },
                   "claims 99 elements but its array holds 3"},
        DamageCase{"NegativeCount", [](nrbf::Graph& g) { Member(g, Boxes(g), "_size") = nrbf::Value::Int32(-1); },
                   "claims -1 elements"},
        DamageCase{"SharedRecord",
                   [](nrbf::Graph& g) {
                       nrbf::Object& array = BoxArray(g);
                       // Copies the reference, not the box, so both slots now name one record.
                       array.Values[1] = array.Values[0];
                   },
                   "GameData.SavedBoxes[1] is an object already used elsewhere"},
        DamageCase{"WrongElementClass",
                   [](nrbf::Graph& g) {
                       nrbf::Object& root = g.At(g.Root());
                       // The summary is now referenced twice as well, but the reason expected here
                       // is its class.
                       BoxArray(g).Values[0] = Member(g, root, "<CurrentSummary>k__BackingField");
                   },
                   "GameData.SavedBoxes[0] is a Quillmarsh.Aislewise.SummaryData where a "
                   "Quillmarsh.Aislewise.BoxData belongs"},
        DamageCase{"StringForRecord",
                   [](nrbf::Graph& g) {
                       nrbf::Object& root = g.At(g.Root());
                       // The store name's value refers to a string object, which then stands where
                       // a class object belongs.
                       Member(g, root, "<CurrentSummary>k__BackingField") =
                           Member(g, root, "<StoreName>k__BackingField");
                   },
                   "GameData.CurrentSummary is a string where"},
        DamageCase{"MemberOfOtherType",
                   [](nrbf::Graph& g) {
                       nrbf::Object& box = Find(g, BoxName);
                       nrbf::ClassLayout& layout = g.LayoutOf(box);
                       const auto at = static_cast<size_t>(layout.IndexOf("<Quantity>k__BackingField"));
                       // The layout is shared by the boxes, so this retypes the member for each of
                       // them. The loop below therefore converts the value in every object with
                       // that layout; otherwise Int32 values would be left under a member declared
                       // as Int64.
                       layout.MemberTypes[at] = nrbf::MemberType::Of(nrbf::PrimitiveType::Int64);
                       for (nrbf::ObjectHandle h = 0; h < g.ObjectCount(); ++h) {
                           if (g.At(h).Kind == nrbf::ObjectKind::Class && g.At(h).Layout == box.Layout) {
                               g.At(h).Values[at] = nrbf::Value::Int64(g.At(h).Values[at].AsInt32());
                           }
                       }
                   },
                   "member <Quantity>k__BackingField is Int64 where the game has Int32"},
        DamageCase{"MissingMember",
                   [](nrbf::Graph& g) {
                       nrbf::Object& box = Find(g, BoxName);
                       nrbf::ClassLayout& layout = g.LayoutOf(box);
                       // Names, types and values are parallel lists. The last entry has to go from
                       // both lists here and from each object using the layout, or the positions
                       // would no longer agree.
                       layout.MemberNames.pop_back();
                       layout.MemberTypes.pop_back();
                       for (nrbf::ObjectHandle h = 0; h < g.ObjectCount(); ++h) {
                           if (g.At(h).Kind == nrbf::ObjectKind::Class && g.At(h).Layout == box.Layout) {
                               g.At(h).Values.pop_back();
                           }
                       }
                   },
                   "Quillmarsh.Aislewise.BoxData in the file differs from the game's"},
        DamageCase{"SetCapacityZeroWithElements",
                   [](nrbf::Graph& g) {
                       nrbf::Object& root = g.At(g.Root());
                       nrbf::Object& set = g.At(Member(g, root, "<LicensedProducts>k__BackingField").Object);
                       // Only the capacity is changed; the set's elements are still there, and
                       // that contradiction is what must be noticed.
                       Member(g, set, "Capacity") = nrbf::Value::Int32(0);
                   },
                   "GameData.LicensedProducts has a capacity of 0 but holds elements"},
        DamageCase{"NullComparer",
                   [](nrbf::Graph& g) {
                       nrbf::Object& root = g.At(g.Root());
                       nrbf::Object& set = g.At(Member(g, root, "<LicensedProducts>k__BackingField").Object);
                       // A .NET HashSet stores its comparer next to its elements, and the set is
                       // refused without one.
                       Member(g, set, "Comparer") = nrbf::Value::Null();
                   },
                   "GameData.LicensedProducts.Comparer is null"},
        DamageCase{"UnknownClass",
                   [](nrbf::Graph& g) {
                       nrbf::Object& box = Find(g, BoxName);
                       // Renaming the shared layout renames the class of all the boxes at once.
                       // The library name is left alone, which is why the message still says
                       // Aislewise.
                       g.LayoutOf(box).Name = "System.Diagnostics.Process";
                   },
                   "class System.Diagnostics.Process from Aislewise"}),
    [](const auto& info) { return std::string(info.param.Name); });

} // namespace
