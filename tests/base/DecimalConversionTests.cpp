/*
 * Pins how Decimal converts to and from float, double, int64_t, raw 32-bit words and text, and how
 * it rounds. Tables of named cases run in loops under SCOPED_TRACE, so a failure says which row
 * broke. Results are compared mainly through ToString, because the text also shows the scale: 1.00
 * and 1 count as different answers here. D builds values from fixture text, and CheckFromBinary
 * puts the float and double tables through the same checks. Clamping by the plain conversions is
 * checked only in builds that define NDEBUG.
 */
#include "engine/base/Decimal.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <sstream>
#include <string>
#include <type_traits>
#include <vector>

using engine::Decimal;
using engine::DecimalParseError;
using engine::DecimalRounding;

namespace {

// Uses EXPECT_TRUE because the ASSERT macros return without a value and so fit only void
// functions. Text that does not parse is reported, then a default Decimal is handed back so the
// calling test can go on.
Decimal D(std::string_view text) {
    const std::optional<Decimal> value = Decimal::Parse(text);
    EXPECT_TRUE(value.has_value()) << "fixture text does not parse: " << text;
    return value.value_or(Decimal());
}

// Keeps the value in its own binary type, so a float row reaches the conversion with float
// precision and is not widened to double first.
template <typename Float> struct BinaryCase {
    const char* name;
    Float value;
    const char* expected; // nullptr when the conversion must fail
};

// Checks the Try form and the plain form (which must agree wherever the Try form succeeds).
template <typename Float> void CheckFromBinary(const std::vector<BinaryCase<Float>>& cases) {
    for (const BinaryCase<Float>& c : cases) {
        SCOPED_TRACE(c.name);
        Decimal out;
        bool ok = false;
        Decimal plain;
        // The branch is picked at compile time, which keeps float rows away from the double
        // functions. Widened to double, 1.1f is 1.10000002384..., and fifteen digits would show
        // that tail where seven give 1.1.
        if constexpr (std::is_same_v<Float, float>) {
            ok = Decimal::TryFromFloat(c.value, out);
            // The plain form is called only after the Try form succeeded. What it does with values
            // that do not fit is checked separately, under NDEBUG.
            plain = ok ? Decimal::FromFloat(c.value) : Decimal();
        } else {
            ok = Decimal::TryFromDouble(c.value, out);
            plain = ok ? Decimal::FromDouble(c.value) : Decimal();
        }
        // A null expectation has to be handled first, since the comparisons below build on a valid
        // C string.
        if (c.expected == nullptr) {
            EXPECT_FALSE(ok) << "gave " << out;
        } else {
            // A failed ASSERT returns from this helper, so the remaining rows of the table are
            // skipped while the calling test carries on.
            ASSERT_TRUE(ok);
            EXPECT_EQ(out.ToString(), c.expected);
            EXPECT_EQ(plain.ToString(), c.expected);
        }
    }
}

// The float is rounded to seven significant digits and later places are filled with zeros:
// 16777216 has eight digits, so it becomes 1677722 followed by a zero, 16777220. Values too small
// for 28 decimals give zero, and values beyond the decimal range fail.
TEST(DecimalConversion, FromFloatKeepsSevenSignificantDigits) {
    // The template argument is written out because a braced list gives the compiler nothing to
    // deduce Float from.
    CheckFromBinary<float>({
        {"1.1f is exactly 1.1", 1.1f, "1.1"},
        {"0.1f", 0.1f, "0.1"},
        {"negative", -2.5f, "-2.5"},
        {"one third", 1.0f / 3.0f, "0.3333333"},
        {"rounded to 7 digits", 123456789.0f, "123456800"},
        {"2^24", 16777216.0f, "16777220"},
        {"small", 1e-10f, "0.0000000001"},
        {"below the smallest scale", 1e-30f, "0"},
        {"whole number", 100.0f, "100"},
        {"negative zero", -0.0f, "0"},
        {"beyond max", 3.4e38f, nullptr},
        {"infinity", std::numeric_limits<float>::infinity(), nullptr},
        {"nan", std::numeric_limits<float>::quiet_NaN(), nullptr},
    });
}

// Two limits apply, fifteen significant digits and 28 decimals, and the tighter one wins. In
// 1.23456789012345e-20 the first digit sits at the 20th decimal, which leaves room for nine
// digits: 123456789. The rows 7.9e28 and 8e28 lie on either side of the largest decimal, about
// 7.92e28.
TEST(DecimalConversion, FromDoubleKeepsFifteenSignificantDigits) {
    CheckFromBinary<double>({
        {"0.1", 0.1, "0.1"},
        {"1e-10", 1e-10, "0.0000000001"},
        {"one third", 1.0 / 3.0, "0.333333333333333"},
        {"two thirds rounds up", 2.0 / 3.0, "0.666666666666667"},
        {"binary 1.005 reads as 1.005", 1.005, "1.005"},
        {"integer and fraction", -123456.789, "-123456.789"},
        {"large", 1e20, "100000000000000000000"},
        {"largest that fits", 7.9e28, "79000000000000000000000000000"},
        {"tiny values keep 28 decimals", 1.23456789012345e-20, "0.0000000000000000000123456789"},
        {"rounds to zero", 1e-29, "0"},
        {"beyond max", 8e28, nullptr},
        {"far beyond max", 1e300, nullptr},
        {"negative infinity", -std::numeric_limits<double>::infinity(), nullptr},
        {"nan", std::numeric_limits<double>::quiet_NaN(), nullptr},
    });
#ifdef NDEBUG
    // With NDEBUG defined, the plain form has to return something for input the Try form refuses:
    // a value far below the range ends at MinValue, and NaN becomes zero.
    EXPECT_EQ(Decimal::FromDouble(-1e300), Decimal::MinValue());
    EXPECT_EQ(Decimal::FromDouble(std::nan("")), Decimal(0));
#endif
}

// Floating-point results are compared exactly, not within a tolerance, so a conversion that lands
// one representable step away fails.
TEST(DecimalConversion, ToBinaryAndInteger) {
    EXPECT_EQ(D("12.99").ToDouble(), 12.99);
    EXPECT_EQ(D("0.1").ToDouble(), 0.1);
    EXPECT_EQ(D("-0.0000000000000000000000000001").ToDouble(), -1e-28);
    // The literal, 2^96 - 1, needs more bits than a double holds and rounds to 2^96. The
    // conversion must round the same way.
    EXPECT_EQ(Decimal::MaxValue().ToDouble(), 79228162514264337593543950335.0);
    EXPECT_EQ(D("1.1").ToFloat(), 1.1f);
    // 16777217 is 2^24 + 1, halfway between the floats 16777216 and 16777218. The tie goes to the
    // one with the even significand, 16777216.
    EXPECT_EQ(D("16777217").ToFloat(), 16777216.0f);

    struct Case {
        const char* name;
        const char* value;
        bool fits;
        int64_t expected;
    };
    // The fraction is dropped before the range is judged, so 9223372036854775807.9 still fits as
    // INT64_MAX, while a whole part one higher does not.
    const Case cases[] = {
        {"truncates", "12.99", true, 12},
        {"truncates toward zero", "-12.99", true, -12},
        {"int64 max", "9223372036854775807", true, INT64_MAX},
        {"int64 max with fraction", "9223372036854775807.9", true, INT64_MAX},
        {"int64 min", "-9223372036854775808", true, INT64_MIN},
        {"above int64 max", "9223372036854775808", false, 0},
        {"below int64 min", "-9223372036854775809", false, 0},
        {"decimal max", "79228162514264337593543950335", false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The 42 is a marker: a failed conversion must leave the output as it was, and a zero
        // written on failure would show up here.
        int64_t out = 42;
        EXPECT_EQ(D(c.value).TryToInt64(out), c.fits);
        EXPECT_EQ(out, c.fits ? c.expected : 42);
    }
#ifdef NDEBUG
    // Outside the int64_t range the plain form stops at the nearer end, so the sign of the input
    // decides between INT64_MIN and INT64_MAX.
    EXPECT_EQ(Decimal::MinValue().ToInt64(), INT64_MIN);
    EXPECT_EQ(Decimal::MaxValue().ToInt64(), INT64_MAX);
#endif
}

// Takes a value apart and rebuilds it from its three 32-bit words, sign and scale. The number has
// 26 digits, more than 64 bits can hold, so the high word takes part as well.
TEST(DecimalConversion, RawParts) {
    const Decimal value = D("-1234567890123456789012.3456");
    const std::optional<Decimal> copy =
        Decimal::FromParts(value.Low(), value.Middle(), value.High(), value.IsNegative(), value.Scale());
    ASSERT_TRUE(copy.has_value());
    EXPECT_EQ(copy->ToString(), "-1234567890123456789012.3456");
    EXPECT_EQ(Decimal::MaxValue().Low(), 0xFFFFFFFFu);
    EXPECT_EQ(Decimal::MaxValue().High(), 0xFFFFFFFFu);
    // 4294967296 is 2^32, the first integer that spills over: the low word is back at 0 and the
    // middle word holds 1.
    EXPECT_EQ(Decimal(4294967296LL).Middle(), 1u);
    EXPECT_EQ(Decimal(4294967296LL).Low(), 0u);
    // A scale runs from 0 to 28, and the neighbours on both sides are refused with an empty
    // optional.
    EXPECT_FALSE(Decimal::FromParts(1, 0, 0, false, 29).has_value());
    EXPECT_FALSE(Decimal::FromParts(1, 0, 0, false, -1).has_value());
    // Zero carries no sign, so the negative flag is dropped when all three words are 0.
    EXPECT_FALSE(Decimal::FromParts(0, 0, 0, true, 2)->IsNegative());
}

// Decimal fractions are held exactly, so 1.005 is a true midpoint at two decimals: half to even
// gives 1.00 because 0 is even, while half away from zero gives 1.01. Rounding only ever shortens:
// 1.2 rounded to three decimals stays 1.2 and is not padded.
TEST(DecimalRoundingFunctions, Table) {
    struct Case {
        const char* name;
        const char* value;
        int decimals;
        DecimalRounding mode;
        const char* expected;
    };
    using R = DecimalRounding;
    const Case cases[] = {
        {"even: 2.5 down", "2.5", 0, R::HalfToEven, "2"},
        {"even: 3.5 up", "3.5", 0, R::HalfToEven, "4"},
        {"even: -2.5", "-2.5", 0, R::HalfToEven, "-2"},
        {"even: -3.5", "-3.5", 0, R::HalfToEven, "-4"},
        {"even: 0.5 to zero", "0.5", 0, R::HalfToEven, "0"},
        {"even: above midpoint", "2.5000001", 0, R::HalfToEven, "3"},
        {"even: 1.005 to 2", "1.005", 2, R::HalfToEven, "1.00"},
        {"even: 1.015 to 2", "1.015", 2, R::HalfToEven, "1.02"},
        {"even: keeps requested scale", "12.3456", 1, R::HalfToEven, "12.3"},
        {"even: fewer decimals unchanged", "1.2", 3, R::HalfToEven, "1.2"},
        {"even: widest", "7.9228162514264337593543950335", 0, R::HalfToEven, "8"},
        {"away: 2.5", "2.5", 0, R::HalfAwayFromZero, "3"},
        {"away: -2.5", "-2.5", 0, R::HalfAwayFromZero, "-3"},
        {"away: 2.4", "2.4", 0, R::HalfAwayFromZero, "2"},
        {"away: 1.005 to 2", "1.005", 2, R::HalfAwayFromZero, "1.01"},
        {"away: -0.004 to zero", "-0.004", 2, R::HalfAwayFromZero, "0.00"},
        {"truncate", "2.9", 0, R::TowardZero, "2"},
        {"truncate negative", "-2.9", 0, R::TowardZero, "-2"},
        {"truncate to zero", "-0.5", 0, R::TowardZero, "0"},
        {"floor", "2.9", 0, R::Floor, "2"},
        {"floor negative", "-2.1", 0, R::Floor, "-3"},
        {"floor small negative", "-0.5", 0, R::Floor, "-1"},
        {"floor whole", "5.00", 0, R::Floor, "5"},
        {"ceiling", "2.1", 0, R::Ceiling, "3"},
        {"ceiling negative", "-2.9", 0, R::Ceiling, "-2"},
        {"ceiling small negative", "-0.5", 0, R::Ceiling, "0"},
        {"ceiling at two decimals", "1.001", 2, R::Ceiling, "1.01"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Decimal result = Decimal::Round(D(c.value), c.decimals, c.mode);
        EXPECT_EQ(result.ToString(), c.expected);
        // Rounding a small negative number can end at zero, as with the ceiling of -0.5, and the
        // sign must go with it.
        EXPECT_FALSE(result.IsZero() && result.IsNegative());
    }
    // Left-out arguments mean no decimals and half to even, so 2.5 gives 2. The named shortcuts
    // below must match the table's modes.
    EXPECT_EQ(Decimal::Round(D("2.5")).ToString(), "2");
    EXPECT_EQ(Decimal::Round(D("1.005"), 2).ToString(), "1.00");
    EXPECT_EQ(Decimal::RoundAwayFromZero(D("2.5")).ToString(), "3");
    EXPECT_EQ(Decimal::RoundAwayFromZero(D("1.005"), 2).ToString(), "1.01");
    EXPECT_EQ(Decimal::Truncate(D("-7.99")).ToString(), "-7");
    EXPECT_EQ(Decimal::Floor(D("-7.01")).ToString(), "-8");
    EXPECT_EQ(Decimal::Ceiling(D("7.01")).ToString(), "8");
}

// The scale is the count of digits written after the point, trailing zeros included: 12.50 is
// stored with scale 2. Leading zeros count for nothing, however many there are, and a bare point
// may stand at either end of the digits.
TEST(DecimalText, ParseKeepsTheWrittenScale) {
    struct Case {
        const char* text;
        const char* expected;
        int scale;
    };
    const Case cases[] = {
        {"12.50", "12.50", 2},
        {"0", "0", 0},
        {"-0", "0", 0},
        {"-0.00", "0.00", 2},
        {"+5", "5", 0},
        {"-0.5", "-0.5", 1},
        {"007.10", "7.10", 2},
        {"5.", "5", 0},
        {".5", "0.5", 1},
        {"79228162514264337593543950335", "79228162514264337593543950335", 0},
        {"-79228162514264337593543950335", "-79228162514264337593543950335", 0},
        {"7.9228162514264337593543950335", "7.9228162514264337593543950335", 28},
        {"0.0000000000000000000000000001", "0.0000000000000000000000000001", 28},
        {"00000000000000000000000000000000000001", "1", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Decimal out;
        // Starts at a wrong value on purpose, so the check for None proves that a successful parse
        // writes the error too.
        DecimalParseError error = DecimalParseError::Syntax;
        ASSERT_TRUE(Decimal::TryParse(c.text, out, &error));
        EXPECT_EQ(error, DecimalParseError::None);
        EXPECT_EQ(out.ToString(), c.expected);
        EXPECT_EQ(out.Scale(), c.scale);
    }
}

// Syntax means the text is not a plain number; Overflow means it is one that cannot be held
// exactly. Nothing is rounded to make it fit: the maximum followed by .5 is refused, and so is a
// number with 29 decimals.
TEST(DecimalText, ParseRejectsEverythingElse) {
    struct Case {
        const char* text;
        DecimalParseError expected;
    };
    using E = DecimalParseError;
    const Case cases[] = {
        {"", E::Syntax},
        {"-", E::Syntax},
        {"+", E::Syntax},
        {".", E::Syntax},
        {"-.", E::Syntax},
        {"1.2.3", E::Syntax},
        {"1e5", E::Syntax},
        {" 1", E::Syntax},
        {"1 ", E::Syntax},
        {"1,000", E::Syntax},
        {"--1", E::Syntax},
        {"+-1", E::Syntax},
        {"1-", E::Syntax},
        {"0x10", E::Syntax},
        {"NaN", E::Syntax},
        {"12.5a", E::Syntax},
        {"79228162514264337593543950336", E::Overflow},
        {"-79228162514264337593543950336", E::Overflow},
        {"100000000000000000000000000000", E::Overflow},
        {"79228162514264337593543950335.5", E::Overflow},
        {"0.00000000000000000000000000001", E::Overflow},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("\"") + c.text + "\"");
        // The output is preloaded because a failed parse must leave it alone. The error starts at
        // None so that only a real report satisfies the check.
        Decimal out = D("3.25");
        DecimalParseError error = DecimalParseError::None;
        EXPECT_FALSE(Decimal::TryParse(c.text, out, &error));
        EXPECT_EQ(error, c.expected);
        EXPECT_EQ(out.ToString(), "3.25");
        EXPECT_FALSE(Decimal::Parse(c.text).has_value());
    }
    // The length is honoured: a view that stops before the bad character parses.
    const std::string_view prefix = std::string_view("12.5x").substr(0, 4);
    EXPECT_EQ(Decimal::Parse(prefix)->ToString(), "12.5");
}

// Compares words, sign and scale instead of the values alone. If 12.50 came back as 12.5, the low
// word would be 125 instead of 1250 and the scale 1 instead of 2.
TEST(DecimalText, RoundTripsThroughText) {
    // The computed entries matter because they were not written as text first: one third does not
    // terminate, and 4294967295 + 1 carries into the middle word.
    const Decimal values[] = {
        D("12.50"),
        D("-0.001"),
        Decimal::MaxValue(),
        Decimal::MinValue(),
        D("1") / D("3"),
        D("4294967295") + D("1"),
        D("1.10") * D("1.1"),
        Decimal::FromFloat(1.1f),
        Decimal::FromDouble(1e-10),
        D("0.0000000000000000000000000000"),
    };
    for (const Decimal& value : values) {
        SCOPED_TRACE(value.ToString());
        const std::optional<Decimal> back = Decimal::Parse(value.ToString());
        ASSERT_TRUE(back.has_value());
        EXPECT_EQ(back->Low(), value.Low());
        EXPECT_EQ(back->Middle(), value.Middle());
        EXPECT_EQ(back->High(), value.High());
        EXPECT_EQ(back->IsNegative(), value.IsNegative());
        EXPECT_EQ(back->Scale(), value.Scale());
    }
    std::ostringstream stream;
    stream << D("-12.50");
    EXPECT_EQ(stream.str(), "-12.50");
}

} // namespace
