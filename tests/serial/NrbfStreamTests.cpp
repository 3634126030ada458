/*
 * Checks how nrbf::Reader handles damaged, unusual and valid binary streams, and that nrbf::Writer
 * output reads back unchanged. Bytes assembles a stream field by field, and the Read helper passes
 * it to the reader, whose result holds either a graph or an error text. Refusals are table-driven:
 * each BadStream row builds one faulty stream and names a part of the error it must cause.
 * Separate reader tests cover nesting, text repair, null runs and unusual ids. The round-trip test
 * builds its graph in memory and sends it through Writer and Reader without using Bytes.
 */
#include "engine/serial/NrbfReader.h"
#include "engine/serial/NrbfWriter.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>

namespace nrbf = engine::nrbf;
using nrbf::PrimitiveType;
using nrbf::RecordType;

namespace {

// Hand-made streams, byte by byte, for the shapes our writer never produces.
class Bytes {
public:
    // Appenders return the same object, so a stream reads as a chain in the order its bytes are
    // laid out.
    Bytes& U8(uint8_t value) {
        data.push_back(value);
        return *this;
    }
    Bytes& Record(RecordType type) { return U8(static_cast<uint8_t>(type)); }
    Bytes& I32(int32_t value) {
        // Low byte first, as the format stores integers. The cast to unsigned comes before the
        // shift so that negative values work the same way: -5 gives FB FF FF FF.
        for (int i = 0; i < 4; ++i) {
            data.push_back(static_cast<uint8_t>(static_cast<uint32_t>(value) >> (8 * i)));
        }
        return *this;
    }
    Bytes& Str(std::string_view text) {
        // The length is a single byte here, so text must stay under 128 bytes: the format stores
        // lengths in groups of seven bits and takes a set high bit to mean that another length
        // byte follows.
        U8(static_cast<uint8_t>(text.size()));
        data.insert(data.end(), text.begin(), text.end());
        return *this;
    }
    // After the record type come the root id, a header id, and the major and minor version. For a
    // valid stream the root id must match an object defined later on.
    Bytes& Header(int32_t root = 1) {
        return Record(RecordType::SerializedStreamHeader).I32(root).I32(-1).I32(1).I32(0);
    }
    Bytes& End() { return Record(RecordType::MessageEnd); }
    /// A system class "Holder" with one member "m" of the given kind (primitive kinds take `primitive`).
    Bytes& Holder(int32_t id, nrbf::BinaryType kind, PrimitiveType primitive = PrimitiveType::None) {
        // The layout is written inline, and the caller must then append the record or raw value
        // for "m". Later ClassWithId records can reuse the layout by naming this id.
        Record(RecordType::SystemClassWithMembersAndTypes).I32(id).Str("Holder").I32(1).Str("m");
        U8(static_cast<uint8_t>(kind));
        // Only primitive kinds carry this extra type byte; writing it for the others would shift
        // everything that follows.
        if (kind == nrbf::BinaryType::Primitive || kind == nrbf::BinaryType::PrimitiveArray) {
            U8(static_cast<uint8_t>(primitive));
        }
        return *this;
    }
    std::vector<uint8_t> data;
};

nrbf::ReadResult Read(const Bytes& bytes, const nrbf::ReadOptions& options = {}) {
    return nrbf::Reader::Read(bytes.data, options);
}

struct BadStream {
    // Becomes part of the test's name, so it must be unique in the table and hold only letters,
    // digits or underscores.
    const char* Name;
    std::function<Bytes()> Make;
    // A part of the error text, not the whole of it, so the wording around it is free to change.
    const char* Expected;
};

class NrbfBadStream : public testing::TestWithParam<BadStream> {};

TEST_P(NrbfBadStream, IsRefusedWithItsReason) {
    nrbf::ReadOptions options;
    // Small enough for two arrays of 600 to exceed it together, yet large enough that the array of
    // 500 gets as far as its own check.
    options.Limits.MaxTotalValues = 1000;
    options.IsClassAllowed = [](std::string_view name, std::string_view) { return name != "Forbidden"; };
    const nrbf::ReadResult result = Read(GetParam().Make(), options);
    ASSERT_FALSE(result.Ok());
    EXPECT_NE(result.Error().find(GetParam().Expected), std::string::npos) << result.Error();
}

using nrbf::BinaryType;

INSTANTIATE_TEST_SUITE_P(
    Cases, NrbfBadStream,
    testing::Values(
        BadStream{"Empty", [] { return Bytes{}; }, "ends early"},
        BadStream{"NoHeader", [] { return Bytes{}.U8(5).I32(1); }, "no stream header"},
        BadStream{"OtherVersion",
                  [] { return Bytes{}.Record(RecordType::SerializedStreamHeader).I32(1).I32(-1).I32(2).I32(0); },
                  "stream version 2.0 is not 1.0"},
        BadStream{"NoEndRecord", [] { return Bytes{}.Header().Record(RecordType::BinaryObjectString).I32(1).Str("a"); },
                  "ends early"},
        BadStream{"TrailingBytes",
                  [] { return Bytes{}.Header().Record(RecordType::BinaryObjectString).I32(1).Str("a").End().U8(0); },
                  "1 bytes follow the end"},
        BadStream{"RootNeverDefined",
                  [] { return Bytes{}.Header(7).Record(RecordType::BinaryObjectString).I32(1).Str("a").End(); },
                  "root object 7 is never defined"},
        BadStream{
            "DanglingReference",
            [] {
                // The reference is the holder's member value. Forward references are legal, so
                // only the end of the stream can show that object 9 is missing.
                return Bytes{}.Header().Holder(1, BinaryType::Object).Record(RecordType::MemberReference).I32(9).End();
            },
            "object 9 is referred to but never defined"},
        BadStream{"DuplicateId",
                  [] {
                      // The string is the member value of holder 1 and claims the id 1 for itself
                      // as well.
                      return Bytes{}
                          .Header()
                          .Holder(1, BinaryType::String)
                          .Record(RecordType::BinaryObjectString)
                          .I32(1)
                          .Str("a")
                          .End();
                  },
                  "object id 1 is defined twice"},
        // Far past the numbering writers use, so held apart from the usual ids.
        BadStream{"DuplicateFarId",
                  [] {
                      return Bytes{}
                          .Header(1 << 30)
                          .Holder(1 << 30, BinaryType::String)
                          .Record(RecordType::BinaryObjectString)
                          .I32(1 << 30)
                          .Str("a")
                          .End();
                  },
                  "object id 1073741824 is defined twice"},
        BadStream{"ZeroId",
                  [] { return Bytes{}.Header().Record(RecordType::BinaryObjectString).I32(0).Str("a").End(); }, "is 0"},
        BadStream{"HugeArray",
                  [] {
                      // So many Int32 values would need about 8 GB, yet only the one-byte end
                      // record follows. The refusal must therefore come from the length itself,
                      // before elements are allocated or read.
                      return Bytes{}
                          .Header()
                          .Record(RecordType::ArraySinglePrimitive)
                          .I32(1)
                          .I32(0x7FFFFFFF)
                          .U8(static_cast<uint8_t>(PrimitiveType::Int32))
                          .End();
                  },
                  "the array length 2147483647 is outside 0..1048576"},
        BadStream{"ArrayLongerThanStream",
                  [] {
                      // A length of 500 is within both the array limit and the budget of 1000, but
                      // 500 Int64 values take 4000 bytes and only 5 remain: one I32 and the end
                      // record.
                      return Bytes{}
                          .Header()
                          .Record(RecordType::ArraySinglePrimitive)
                          .I32(1)
                          .I32(500)
                          .U8(static_cast<uint8_t>(PrimitiveType::Int64))
                          .I32(0)
                          .End();
                  },
                  "an array of 500 Int64 values is longer than the stream"},
        BadStream{"NullRunsBeyondBudget",
                  [] {
                      // Each array alone fits the budget, but 600 + 600 = 1200 exceeds 1000. A
                      // null run stands for many values in five bytes, so the size of the stream
                      // does not bound what it expands to.
                      Bytes b;
                      b.Header().Record(RecordType::ArraySingleObject).I32(1).I32(600);
                      b.Record(RecordType::ObjectNullMultiple).I32(600);
                      b.Record(RecordType::ArraySingleObject).I32(2).I32(600);
                      return b.Record(RecordType::ObjectNullMultiple).I32(600).End();
                  },
                  "more than 1000 values together"},
        BadStream{"NullRunOverrunsArray",
                  [] {
                      // ObjectNullMultiple256 has a one-byte count, unlike the four-byte count of
                      // ObjectNullMultiple.
                      return Bytes{}
                          .Header()
                          .Record(RecordType::ArraySingleObject)
                          .I32(1)
                          .I32(2)
                          .Record(RecordType::ObjectNullMultiple256)
                          .U8(3)
                          .End();
                  },
                  "a run of 3 nulls overruns an array of 2"},
        BadStream{"NullRunInClass",
                  [] {
                      // A null member is written as a single ObjectNull; run records belong to
                      // array elements.
                      return Bytes{}
                          .Header()
                          .Holder(1, BinaryType::Object)
                          .Record(RecordType::ObjectNullMultiple256)
                          .U8(2)
                          .End();
                  },
                  "a run of nulls stands outside an array"},
        BadStream{"NegativeMemberCount",
                  [] {
                      return Bytes{}
                          .Header()
                          .Record(RecordType::SystemClassWithMembersAndTypes)
                          .I32(1)
                          .Str("A")
                          .I32(-5)
                          .End();
                  },
                  "the member count -5 is outside"},
        BadStream{"RefusedClass",
                  [] {
                      // The class has no members, so its name alone causes the refusal.
                      return Bytes{}
                          .Header()
                          .Record(RecordType::SystemClassWithMembersAndTypes)
                          .I32(1)
                          .Str("Forbidden")
                          .I32(0)
                          .End();
                  },
                  "class Forbidden is not accepted here"},
        BadStream{
            "UntypedClass",
            [] { return Bytes{}.Header().Record(RecordType::SystemClassWithMembers).I32(1).Str("A").I32(0).End(); },
            "without member types"},
        BadStream{"UnknownLibrary",
                  [] {
                      // With no members there are no type bytes, so the library id 4 directly
                      // follows the member count 0. No earlier record defines that library.
                      return Bytes{}
                          .Header()
                          .Record(RecordType::ClassWithMembersAndTypes)
                          .I32(1)
                          .Str("A")
                          .I32(0)
                          .I32(4)
                          .End();
                  },
                  "library id 4 was not defined before its use"},
        BadStream{"UnknownMetadata",
                  [] { return Bytes{}.Header().Record(RecordType::ClassWithId).I32(1).I32(3).End(); },
                  "refers to class description 3, which was not read before"},
        BadStream{"BadMemberTypeCode",
                  [] {
                      // The 9 stands where the type code of "m" belongs; the format's codes end at
                      // 7.
                      return Bytes{}
                          .Header()
                          .Record(RecordType::SystemClassWithMembersAndTypes)
                          .I32(1)
                          .Str("A")
                          .I32(1)
                          .Str("m")
                          .U8(9)
                          .End();
                  },
                  "9 is not a member type code"},
        BadStream{"BadPrimitiveCode",
                  [] { return Bytes{}.Header().Holder(1, BinaryType::Primitive, PrimitiveType{4}).End(); },
                  "4 is not a primitive type code"},
        BadStream{
            "BadDecimalText",
            [] { return Bytes{}.Header().Holder(1, BinaryType::Primitive, PrimitiveType::Decimal).Str("1e5").End(); },
            "decimal text \"1e5\" is not a decimal number"},
        BadStream{"StringLengthTooLong",
                  [] {
                      // Four bytes with the high bit set and a fifth without it give 5 * 7 = 35
                      // length bits, all ones, which is more than a signed 32-bit length can hold.
                      // No text follows, so the length has to be refused while it is being
                      // decoded.
                      return Bytes{}
                          .Header()
                          .Record(RecordType::BinaryObjectString)
                          .I32(1)
                          .U8(0xFF)
                          .U8(0xFF)
                          .U8(0xFF)
                          .U8(0xFF)
                          .U8(0x7F);
                  },
                  "longer than the format allows"},
        BadStream{"StringBeyondStream",
                  [] { return Bytes{}.Header().Record(RecordType::BinaryObjectString).I32(1).U8(0x40).U8('a'); },
                  "ends early (64 more bytes needed, 1 left)"},
        BadStream{"MultiDimensionalArray",
                  [] { return Bytes{}.Header().Record(RecordType::BinaryArray).I32(1).U8(2).I32(2).End(); },
                  "only single-dimensional zero-based arrays"},
        BadStream{"ValueRecordAtTopLevel", [] { return Bytes{}.Header().Record(RecordType::ObjectNull).End(); },
                  "record type 10 cannot stand at the top level"},
        BadStream{"RemotingCall", [] { return Bytes{}.Header().U8(21).End(); }, "record type 21"}),
    [](const auto& info) { return std::string(info.param.Name); });

// A chain of objects each written in place inside the previous one.
Bytes Nested(int depth) {
    // The holder has id 1, and each step adds an object with id i + 2 that reuses its layout and
    // fills the previous object's member. Depth 2 gives objects 1, 2 and 3, and the final null
    // fills the member of object 3, so a depth of n means n + 1 objects.
    Bytes b;
    b.Header().Holder(1, BinaryType::Object);
    for (int i = 0; i < depth; ++i) {
        b.Record(RecordType::ClassWithId).I32(i + 2).I32(1);
    }
    return b.Record(RecordType::ObjectNull).End();
}

TEST(NrbfReader, BoundsNestingInsteadOfRecursingWithoutEnd) {
    // 31 steps put 32 objects inside each other, which is accepted; the 33 steps below make 34 and
    // go past the limit.
    EXPECT_TRUE(Read(Nested(31)).Ok()) << Read(Nested(31)).Error();
    const nrbf::ReadResult deep = Read(Nested(33));
    ASSERT_FALSE(deep.Ok());
    EXPECT_NE(deep.Error().find("nested more than 32 deep"), std::string::npos) << deep.Error();
    // About 1.8 MB of records at nine bytes per level: a reader that made a call per level without
    // a limit would exhaust its stack here.
    EXPECT_FALSE(Read(Nested(200000)).Ok());
}

TEST(NrbfReader, ReplacesBytesThatAreNotUtf8) {
    Bytes b;
    // The length 4 covers 'a', C3, FF and E2. C3 needs a continuation byte and FF is not one, FF
    // never occurs in UTF-8, and E2 is cut off by the end of the string. Each of the three becomes
    // its own U+FFFD (EF BF BD), and the end record after E2 must not be taken as part of the
    // character.
    b.Header().Record(RecordType::BinaryObjectString).I32(1).U8(4).U8('a').U8(0xC3).U8(0xFF).U8(0xE2).End();
    const nrbf::ReadResult result = Read(b);
    ASSERT_TRUE(result.Ok()) << result.Error();
    EXPECT_EQ(result.Value().At(result.Value().Root()).Text, "a\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD");
}

TEST(NrbfReader, ReadsNullRunsAndForwardReferencesInArrays) {
    Bytes b;
    // The records that follow must fill exactly 300 slots: one reference, 298 nulls and one
    // string. 298 does not fit in a byte, hence the run record with a four-byte count.
    b.Header().Record(RecordType::ArraySingleObject).I32(1).I32(300);
    b.Record(RecordType::MemberReference).I32(2);
    b.Record(RecordType::ObjectNullMultiple).I32(298);
    b.Record(RecordType::BinaryObjectString).I32(3).Str("x");
    // Object 2 is defined at the top level, after the array is already full, so slot 0 can only be
    // resolved later.
    b.Record(RecordType::BinaryObjectString).I32(2).Str("y").End();
    const nrbf::ReadResult result = Read(b);
    ASSERT_TRUE(result.Ok()) << result.Error();
    const nrbf::Object& array = result.Value().At(result.Value().Root());
    ASSERT_EQ(array.Values.size(), 300u);
    EXPECT_EQ(result.Value().At(array.Values[0].Object).Text, "y");
    // The run covers slots 1 to 298, so this is its last null and slot 299 is the string.
    EXPECT_TRUE(array.Values[298].IsNull());
    EXPECT_EQ(result.Value().At(array.Values[299].Object).Text, "x");
}

TEST(NrbfReader, ResolvesIdsOutsideTheUsualNumbering) {
    // Negative, very large and ordinary ids must behave alike when the reference comes first and
    // the definition afterwards.
    for (const int32_t far : {-7, 1 << 30, 2}) {
        SCOPED_TRACE(far);
        Bytes b;
        // The root id is negative too, so finding the root is tested along with the member
        // reference.
        b.Header(-3).Holder(-3, BinaryType::String).Record(RecordType::MemberReference).I32(far);
        b.Record(RecordType::BinaryObjectString).I32(far).Str("far").End();
        const nrbf::ReadResult result = Read(b);
        ASSERT_TRUE(result.Ok()) << result.Error();
        const nrbf::Object& root = result.Value().At(result.Value().Root());
        EXPECT_EQ(root.Id, -3);
        EXPECT_EQ(result.Value().At(root.Values[0].Object).Text, "far");
    }
}

// Every primitive the format knows goes out and comes back bit for bit, in a class and boxed in an array.
TEST(NrbfWriter, EveryPrimitiveRoundTrips) {
    // Make takes the raw 64-bit contents. Signed values are sign-extended, so Int16 -2 is
    // FFFFFFFFFFFFFFFE, and the reader must rebuild the same upper bits because Bits is compared
    // whole. Many values sit where a lossy conversion would show: INT64_MIN, a negative zero, a
    // character that needs several UTF-8 bytes, unsigned types with all bits set.
    const std::vector<nrbf::Value> values = {
        nrbf::Value::Bool(true),
        nrbf::Value::Make(PrimitiveType::Byte, 0xFE),
        nrbf::Value::Make(PrimitiveType::Char, 0x20AC),
        nrbf::Value::Decimal(*engine::Decimal::Parse("-0.000100")),
        nrbf::Value::Double(-1.0e300),
        nrbf::Value::Make(PrimitiveType::Int16, static_cast<uint64_t>(int64_t{-2})),
        nrbf::Value::Int32(-123456789),
        nrbf::Value::Int64(INT64_MIN),
        nrbf::Value::Make(PrimitiveType::SByte, static_cast<uint64_t>(int64_t{-128})),
        nrbf::Value::Single(-0.0f),
        nrbf::Value::Make(PrimitiveType::TimeSpan, 864000000000ull),
        nrbf::Value::Make(PrimitiveType::DateTime, 0x48D1E2F3A4B5C6D7ull),
        nrbf::Value::Make(PrimitiveType::UInt16, 0xFFFF),
        nrbf::Value::Make(PrimitiveType::UInt32, 0xFFFFFFFFu),
        nrbf::Value::Make(PrimitiveType::UInt64, ~0ull),
    };
    nrbf::Graph graph;
    nrbf::ClassLayout layout;
    layout.Name = "Everything";
    layout.Library = "Lib, Version=1.0.0.0";
    // Members follow the order of values, so index i means the same primitive in the layout, the
    // class and the comparison at the end.
    for (const nrbf::Value& value : values) {
        layout.MemberNames.push_back(std::string(nrbf::PrimitiveName(value.Type)));
        layout.MemberTypes.push_back(nrbf::MemberType::Of(value.Type));
    }
    layout.MemberNames.push_back("boxed");
    // In an object array each element has to carry its own primitive type in the stream, while the
    // class members above take theirs from the layout.
    layout.MemberTypes.push_back({nrbf::BinaryType::ObjectArray, PrimitiveType::None, {}, {}});
    nrbf::ValueList members(values.begin(), values.end());
    // The array joins the graph first because the class member refers to it. It is the last
    // member, which is why the check below finds it with Values.back().
    members.push_back(nrbf::Value::Ref(graph.AddArray({nrbf::BinaryType::Object, PrimitiveType::None, {}, {}},
                                                      nrbf::ValueList(values.begin(), values.end()))));
    graph.SetRoot(graph.AddClass(graph.AddLayout(layout), members));

    const nrbf::ReadResult read = nrbf::Reader::Read(nrbf::Writer::Write(graph));
    ASSERT_TRUE(read.Ok()) << read.Error();
    const nrbf::Object& root = read.Value().At(read.Value().Root());
    EXPECT_EQ(read.Value().LayoutOf(root).Library, layout.Library);
    const nrbf::Object& boxed = read.Value().At(root.Values.back().Object);
    ASSERT_EQ(boxed.Values.size(), values.size());
    for (size_t i = 0; i < values.size(); ++i) {
        for (const nrbf::Value* got : {&root.Values[i], &boxed.Values[i]}) {
            EXPECT_EQ(got->Type, values[i].Type) << layout.MemberNames[i];
            // Comparing bits tells -0.0 from 0.0, which == on floats would not. Decimals are
            // compared as text below, so losing the trailing zeros of -0.000100 would fail.
            EXPECT_EQ(got->Bits, values[i].Bits) << layout.MemberNames[i];
            EXPECT_EQ(got->Dec.ToString(), values[i].Dec.ToString()) << layout.MemberNames[i];
        }
    }
}

} // namespace
