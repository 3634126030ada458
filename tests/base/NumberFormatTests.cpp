/*
 * Checks the text that NumberFormat makes from numbers: amounts with or without thousands
 * separators, integers padded to two digits and 12-hour clock times. Amounts are rounded half away
 * from zero, unlike the default of Decimal::Round. Float and double input is expected to be read
 * by its significant digits first, so it rounds as the written number would. The tests are
 * independent tables of input and exact expected text.
 */
#include "engine/base/NumberFormat.h"

#include <gtest/gtest.h>

#include <climits>
#include <limits>
#include <string>

using engine::Decimal;
using engine::NumberFormat;

namespace {

struct TextCase {
    const char* input;
    const char* expected;
};

TEST(NumberFormat, N2GroupsAndRoundsHalfAwayFromZero) {
    const TextCase cases[] = {
        {"0.125", "0.13"},
        {"1234.5", "1,234.50"},
        {"-1234.5", "-1,234.50"},
        {"0", "0.00"},
        {"1234567.891", "1,234,567.89"},
        // A negative amount that rounds to zero shows no sign, as the decimal type's own formatting does.
        {"-0.001", "0.00"},
        {"-0.005", "-0.01"},
        {"0.005", "0.01"},
        {"12.3449", "12.34"},
        {"999.995", "1,000.00"},
        {"999999.999", "1,000,000.00"},
        {"100", "100.00"},
        {"1000", "1,000.00"},
        {"-999", "-999.00"},
        {"0.0000000000000000000000000001", "0.00"},
        {"79228162514264337593543950335", "79,228,162,514,264,337,593,543,950,335.00"},
    };
    for (const TextCase& c : cases) {
        SCOPED_TRACE(c.input);
        EXPECT_EQ(NumberFormat::N2(Decimal::Parse(c.input).value()), c.expected);
    }
}

TEST(NumberFormat, BinaryAmountsGoThroughDecimal) {
    // Binary 1234.565f is 1234.56494..., but seven significant digits read it as 1234.565.
    EXPECT_EQ(NumberFormat::N2(1234.565f), "1,234.57");
    EXPECT_EQ(NumberFormat::N2(1.1f), "1.10");
    EXPECT_EQ(NumberFormat::N2(0.125f), "0.13");
    EXPECT_EQ(NumberFormat::N2(-0.001f), "0.00");
    // Binary 1.005 is 1.00499999..., fifteen significant digits read it as 1.005.
    EXPECT_EQ(NumberFormat::N2(1.005), "1.01");
    EXPECT_EQ(NumberFormat::N2(-1234.5), "-1,234.50");
    // 1e30 is beyond what Decimal can hold, yet it must still print in full. The zeros show that
    // the significant digits are kept and the rest filled in, not the exact binary value written
    // out.
    EXPECT_EQ(NumberFormat::N2(1e30), "1,000,000,000,000,000,000,000,000,000,000.00");
    EXPECT_EQ(NumberFormat::N2(-3e38f), "-300,000,000,000,000,000,000,000,000,000,000,000,000.00");
    // Values that are not finite have no digits to group, so they come out as words without
    // decimals.
    EXPECT_EQ(NumberFormat::N2(std::numeric_limits<double>::quiet_NaN()), "NaN");
    EXPECT_EQ(NumberFormat::N2(std::numeric_limits<float>::infinity()), "Infinity");
    EXPECT_EQ(NumberFormat::N2(-std::numeric_limits<double>::infinity()), "-Infinity");
}

// Both forms must round alike and differ only in the separators. With one decimal 99.96 carries to
// 100.0, and with four 1.5 is padded to 1.5000.
TEST(NumberFormat, OtherDecimalCounts) {
    struct Case {
        const char* input;
        int decimals;
        const char* grouped;
        const char* fixed;
    };
    const Case cases[] = {
        {"1234.5", 0, "1,235", "1235"},
        {"-0.4", 0, "0", "0"},
        {"2.5", 0, "3", "3"},
        {"-2.5", 0, "-3", "-3"},
        {"1.5", 4, "1.5000", "1.5000"},
        {"1234567.891", 1, "1,234,567.9", "1234567.9"},
        {"-1234.5", 2, "-1,234.50", "-1234.50"},
        {"-0.001", 2, "0.00", "0.00"},
        {"99.96", 1, "100.0", "100.0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.input) + " with " + std::to_string(c.decimals));
        const Decimal value = Decimal::Parse(c.input).value();
        EXPECT_EQ(NumberFormat::N(value, c.decimals), c.grouped);
        EXPECT_EQ(NumberFormat::F(value, c.decimals), c.fixed);
    }
    // 0.125 is exact in binary, so this is a true midpoint and it goes up to 0.13.
    EXPECT_EQ(NumberFormat::F(0.125, 2), "0.13");
    EXPECT_EQ(NumberFormat::F(1e20, 0), "100000000000000000000");
    EXPECT_EQ(NumberFormat::F(0.1f, 3), "0.100");
    EXPECT_EQ(NumberFormat::N(1234.5, 1), "1,234.5");
}

// The width counts digits and not the sign, so -5 gives -05, and longer numbers are not cut.
// INT_MIN is listed because its magnitude, 2147483648, does not fit in an int.
TEST(NumberFormat, D2PadsToTwoDigits) {
    struct Case {
        int value;
        const char* expected;
    };
    const Case cases[] = {
        {5, "05"}, {0, "00"}, {12, "12"}, {123, "123"}, {-5, "-05"}, {-123, "-123"}, {INT_MIN, "-2147483648"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(NumberFormat::D2(c.value), c.expected);
    }
}

// Hours wrap modulo 24 and minutes modulo 60, with no carry between them: 25 and 61 become 1 and
// 1, or 01:01 AM. Hours 0 and 12 both print as 12, and the half of the day follows from the
// wrapped hour.
TEST(NumberFormat, Clock12) {
    struct Case {
        const char* name;
        int hours;
        int minutes;
        const char* expected;
    };
    const Case cases[] = {
        {"midnight", 0, 0, "12:00 AM"},
        {"early afternoon", 13, 5, "01:05 PM"},
        {"half past noon", 12, 30, "12:30 PM"},
        {"last minute", 23, 59, "11:59 PM"},
        {"before noon", 11, 59, "11:59 AM"},
        {"one in the morning", 1, 0, "01:00 AM"},
        {"24 wraps to midnight", 24, 0, "12:00 AM"},
        {"negative hour wraps back", -1, 0, "11:00 PM"},
        {"each part wraps on its own", 25, 61, "01:01 AM"},
        {"negative minute wraps without borrowing", 12, -1, "12:59 PM"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(NumberFormat::Clock12(c.hours, c.minutes), c.expected);
    }
}

} // namespace
