/*
 * Checks Decimal's arithmetic, comparison, hashing and integer conversion against exact decimal
 * text. The arithmetic tables go through RunCases, which tries the checked Try functions first and
 * then, where a result is expected, the matching operator. Results are compared as text because
 * equality ignores trailing zeros, and the tables also pin the scale, the number of digits after
 * the point.
 */
#include "engine/base/Decimal.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

using engine::Decimal;

namespace {

// 2^96 - 1, the largest magnitude: digits are held as a 96-bit integer with a scale of up to 28.
// It has 29 digits, but not every 29-digit number fits.
constexpr const char* Max = "79228162514264337593543950335";

// Text that does not parse marks the test as failed and yields the default value, so the remaining
// cases still run.
Decimal D(std::string_view text) {
    const std::optional<Decimal> value = Decimal::Parse(text);
    EXPECT_TRUE(value.has_value()) << "fixture text does not parse: " << text;
    return value.value_or(Decimal());
}

enum class Op { Add, Subtract, Multiply, Divide };

struct ArithmeticCase {
    const char* name;
    Op op;
    const char* a;
    const char* b;
    const char* expected; // exact text of the result, nullptr when the operation must fail
};

bool Apply(Op op, Decimal a, Decimal b, Decimal& out) {
    switch (op) {
    case Op::Add:
        return Decimal::TryAdd(a, b, out);
    case Op::Subtract:
        return Decimal::TrySubtract(a, b, out);
    case Op::Multiply:
        return Decimal::TryMultiply(a, b, out);
    case Op::Divide:
        return Decimal::TryDivide(a, b, out);
    }
    // Reached only by a value outside the enum; the return keeps every path defined.
    return false;
}

Decimal ApplyOperator(Op op, Decimal a, Decimal b) {
    switch (op) {
    case Op::Add:
        return a + b;
    case Op::Subtract:
        return a - b;
    case Op::Multiply:
        return a * b;
    case Op::Divide:
        return a / b;
    }
    return Decimal();
}

// Runs each case under its name, so a failure message tells which row broke.
void RunCases(const std::vector<ArithmeticCase>& cases) {
    for (const ArithmeticCase& c : cases) {
        SCOPED_TRACE(c.name);
        // An unlikely value with a sign and a scale, so any write to out by a failed operation
        // shows up.
        const Decimal sentinel = D("-123.456");
        Decimal out = sentinel;
        const bool ok = Apply(c.op, D(c.a), D(c.b), out);
        if (c.expected == nullptr) {
            EXPECT_FALSE(ok) << "gave " << out;
            EXPECT_EQ(out.ToString(), sentinel.ToString()) << "a failed operation must leave out untouched";
        } else {
            ASSERT_TRUE(ok);
            // Text tells 12.50 from 12.5, which == would accept as equal.
            EXPECT_EQ(out.ToString(), c.expected);
            // The operator is tried only on rows that succeed, because on failure it asserts in
            // debug builds and saturates in others.
            EXPECT_EQ(ApplyOperator(c.op, D(c.a), D(c.b)).ToString(), c.expected);
        }
    }
}

// The result takes the larger scale, even when the digits cancel: 12.50 - 12.50 is 0.00. The carry
// and borrow rows cross 2^32 and 2^64, where one 32-bit limb of the digits passes into the next.
TEST(DecimalArithmetic, AdditionAndSubtractionKeepTheLargerScale) {
    // When the digits do not fit, decimals are dropped and ties go to the even digit. 10 plus
    // 5e-28 would need 30 digits, so one goes: the tie between 0 and 1 at the 27th decimal gives
    // 0, while 15e-28 lies between 1 and 2 and gives 2. Max is odd, so adding 0.5 rounds up to
    // 2^96 and fails, while 0.4 rounds back to Max.
    RunCases({
        {"mixed scales", Op::Add, "12.5", "0.25", "12.75"},
        {"trailing zero kept", Op::Add, "12.50", "0", "12.50"},
        {"integers cancel", Op::Subtract, "5", "5", "0"},
        {"cancel keeps scale", Op::Subtract, "12.50", "12.50", "0.00"},
        {"negative result", Op::Add, "0.1", "-0.3", "-0.2"},
        {"subtract negative", Op::Subtract, "-1.5", "-2", "0.5"},
        {"carry into middle limb", Op::Add, "4294967295", "1", "4294967296"},
        {"carry into high limb", Op::Add, "18446744073709551615", "1", "18446744073709551616"},
        {"borrow from middle limb", Op::Add, "-4294967296", "1", "-4294967295"},
        {"borrow from high limb", Op::Subtract, "18446744073709551616", "1", "18446744073709551615"},
        {"just below max", Op::Add, Max, "-1", "79228162514264337593543950334"},
        {"29 digits at scale 28", Op::Add, "1", "0.0000000000000000000000000001", "1.0000000000000000000000000001"},
        {"too many digits drops the scale", Op::Add, "10", "0.0000000000000000000000000001",
         "10.000000000000000000000000000"},
        {"dropped midpoint goes to even, down", Op::Add, "10", "0.0000000000000000000000000005",
         "10.000000000000000000000000000"},
        {"dropped midpoint goes to even, up", Op::Add, "10", "0.0000000000000000000000000015",
         "10.000000000000000000000000002"},
        {"max plus a small fraction rounds back", Op::Add, Max, "0.4", Max},
        {"max plus a half rounds to even: overflow", Op::Add, Max, "0.5", nullptr},
        {"max plus one", Op::Add, Max, "1", nullptr},
        {"min minus one", Op::Subtract, "-79228162514264337593543950335", "1", nullptr},
        {"max minus max", Op::Subtract, Max, Max, "0"},
    });
}

// The digits are multiplied and the scales added: 1.10 * 1.1 is 110 * 11 = 1210 at scale 3, or
// 1.210. 281474976710656 is 2^48, so its square is 2^96, one more than Max.
TEST(DecimalArithmetic, MultiplicationAddsScales) {
    // A product that is too wide gives up decimals if it has them: Max * 0.5 ends in 167.5 and the
    // tie goes to the even 168. A scale above 28 is cut the same way: 5e-14 * 1e-15 is half of the
    // smallest step and becomes 0, while 15e-29 becomes 2e-28. These zeros keep all 28 decimals.
    RunCases({
        {"scale 1 times 0", Op::Multiply, "12.5", "2", "25.0"},
        {"scales add", Op::Multiply, "1.10", "1.1", "1.210"},
        {"sign", Op::Multiply, "-3", "0.5", "-1.5"},
        {"negative zero is zero", Op::Multiply, "0.00", "-1.5", "0.000"},
        {"32 by 32 bits", Op::Multiply, "4294967296", "4294967296", "18446744073709551616"},
        {"just under 2^96", Op::Multiply, "281474976710656", "281474976710655", "79228162514264056118567239680"},
        {"exactly 2^96 overflows", Op::Multiply, "281474976710656", "281474976710656", nullptr},
        {"max times two", Op::Multiply, Max, "2", nullptr},
        {"min times 1.1", Op::Multiply, "-79228162514264337593543950335", "1.1", nullptr},
        {"wide product reduced to fit", Op::Multiply, "7922816251426433759354395033.5", "10", Max},
        {"reduced product rounds half to even", Op::Multiply, Max, "0.5", "39614081257132168796771975168"},
        {"scale 28 kept", Op::Multiply, "1.00000000000000", "1.00000000000000", "1.0000000000000000000000000000"},
        {"scale 29 cut to 28", Op::Multiply, "1.000000000000000", "1.00000000000000", "1.0000000000000000000000000000"},
        {"underflow to zero at scale 28", Op::Multiply, "0.0000000000001", "0.0000000000000001",
         "0.0000000000000000000000000000"},
        {"underflow midpoint to even zero", Op::Multiply, "0.00000000000005", "0.000000000000001",
         "0.0000000000000000000000000000"},
        {"underflow midpoint to even two", Op::Multiply, "0.00000000000015", "0.000000000000001",
         "0.0000000000000000000000000002"},
    });
}

TEST(DecimalArithmetic, DivisionIsExactWhenItCanBe) {
    // A quotient that does not end is rounded at the last decimal that fits: 28 for 10 / 3, but 27
    // for 100 / 3, whose digits would otherwise pass 96 bits. With a divisor of 2e28, the
    // dividends 1, 3 and 7 give 0.5, 1.5 and 3.5 smallest steps, which round to 0, 2 and 4. A zero
    // divisor fails whatever its scale, even under a zero dividend.
    RunCases({
        {"cents to amount", Op::Divide, "1299", "100", "12.99"},
        {"quarter", Op::Divide, "1", "4", "0.25"},
        {"whole", Op::Divide, "10", "2", "5"},
        {"eighth", Op::Divide, "1", "8", "0.125"},
        {"negative half", Op::Divide, "-7", "2", "-3.5"},
        {"natural scale kept when exact", Op::Divide, "12.50", "1", "12.50"},
        {"divisor scale cancels", Op::Divide, "1", "1.00", "1"},
        {"negative natural scale scaled up", Op::Divide, "100", "0.01", "10000"},
        {"zero dividend keeps scale", Op::Divide, "0.00", "5", "0.00"},
        {"one third", Op::Divide, "1", "3", "0.3333333333333333333333333333"},
        {"two thirds round up", Op::Divide, "2", "3", "0.6666666666666666666666666667"},
        {"29 significant digits when they fit", Op::Divide, "10", "3", "3.3333333333333333333333333333"},
        {"fewer decimals for larger quotients", Op::Divide, "100", "3", "33.333333333333333333333333333"},
        {"negative repeating", Op::Divide, "1", "-3", "-0.3333333333333333333333333333"},
        {"28th digit midpoint to even, down", Op::Divide, "1", "20000000000000000000000000000", "0"},
        {"28th digit midpoint to even, up", Op::Divide, "3", "20000000000000000000000000000",
         "0.0000000000000000000000000002"},
        {"28th digit midpoint to even, 3.5", Op::Divide, "7", "20000000000000000000000000000",
         "0.0000000000000000000000000004"},
        {"max by one", Op::Divide, Max, "1", Max},
        {"quotient beyond 96 bits", Op::Divide, Max, "0.1", nullptr},
        {"division by zero", Op::Divide, "1", "0", nullptr},
        {"division by zero with scale", Op::Divide, "0", "0.00", nullptr},
    });
}

TEST(DecimalArithmetic, OperatorsSaturateOrAssertOnFailure) {
#ifdef NDEBUG
    // With NDEBUG the operators return a value: an overflow stops at the limit with the sign of
    // the true result, so Min * -2 gives Max, and a division by zero gives 0.
    EXPECT_EQ(D(Max) + Decimal(1), Decimal::MaxValue());
    EXPECT_EQ(Decimal::MinValue() - Decimal(1), Decimal::MinValue());
    EXPECT_EQ(Decimal::MinValue() * Decimal(2), Decimal::MinValue());
    EXPECT_EQ(Decimal::MinValue() * Decimal(-2), Decimal::MaxValue());
    EXPECT_EQ(Decimal(1) / Decimal(0), Decimal(0));
#else
    // With asserts on, the same calls end the process. EXPECT_DEATH runs them in a child process
    // and matches its error output against the text.
    EXPECT_DEATH(D(Max) + Decimal(1), "overflow");
    EXPECT_DEATH(Decimal(1) / Decimal(0), "division by zero");
#endif
}

TEST(DecimalArithmetic, IntegersConvertImplicitly) {
    Decimal price = D("12.99");
    price *= 3;
    EXPECT_EQ(price.ToString(), "38.97");
    price -= 38;
    EXPECT_EQ(price.ToString(), "0.97");
    // Written as a subtraction because 2147483648 does not fit in an int before the minus is
    // applied.
    EXPECT_EQ(Decimal(int32_t{-2147483647 - 1}).ToString(), "-2147483648");
    EXPECT_EQ(Decimal(uint32_t{4294967295u}).ToString(), "4294967295");
    // The magnitude 2^63 has no positive int64_t, so the conversion cannot simply negate its
    // argument.
    EXPECT_EQ(Decimal(INT64_MIN).ToString(), "-9223372036854775808");
    EXPECT_EQ(Decimal(UINT64_MAX).ToString(), "18446744073709551615");
    // long long is a type distinct from long even where both have 64 bits, so this checks that it
    // converts without ambiguity.
    EXPECT_EQ(Decimal(0LL).Sign(), 0);
}

TEST(DecimalComparison, ByValueAcrossScales) {
    struct Case {
        const char* name;
        const char* a;
        const char* b;
        int expected;
    };
    // Rows with equal values and different scales must compare as 0. Max against the same digits
    // at scale 28 is a hard one: bringing both to one scale would multiply Max by 10^28, far
    // beyond 96 bits.
    const Case cases[] = {
        {"trailing zero", "12.5", "12.50", 0},
        {"negative zero", "-0", "0", 0},
        {"zero scales", "0.00", "0", 0},
        {"negative zero with scale", "-0.000", "0.0", 0},
        {"just below one", "1", "0.9999999999999999999999999999", 1},
        {"negatives", "-1", "-0.5", -1},
        {"sign decides", "-79228162514264337593543950335", "0.0000000000000000000000000001", -1},
        {"max against max minus one", Max, "79228162514264337593543950334", 1},
        {"same digits, different scales", Max, "7.9228162514264337593543950335", 1},
        {"scaled negatives", "-7.9228162514264337593543950335", "-79228162514264337593543950335", 1},
        {"fraction order", "0.1", "0.0999", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Decimal a = D(c.a);
        const Decimal b = D(c.b);
        EXPECT_EQ(Decimal::Compare(a, b), c.expected);
        // Swapping the operands must flip the sign, and the exact match pins the results to -1, 0
        // and 1.
        EXPECT_EQ(Decimal::Compare(b, a), -c.expected);
        EXPECT_EQ(a == b, c.expected == 0);
        EXPECT_EQ(a != b, c.expected != 0);
        EXPECT_EQ(a < b, c.expected < 0);
        EXPECT_EQ(a <= b, c.expected <= 0);
        EXPECT_EQ(a > b, c.expected > 0);
        EXPECT_EQ(a >= b, c.expected >= 0);
        // Equal values must hash alike for unordered containers to find them. Unequal ones may
        // collide, so nothing is asked of them here.
        if (c.expected == 0) {
            EXPECT_EQ(a.Hash(), b.Hash());
        }
    }
}

TEST(DecimalComparison, SignNegationAndHashing) {
    EXPECT_EQ(D("-0.5").Sign(), -1);
    EXPECT_EQ(D("0.00").Sign(), 0);
    EXPECT_EQ(D("3").Sign(), 1);
    EXPECT_TRUE(D("-0.00").IsZero());
    // Zero never carries a sign, whether it comes from parsing or, as below, from negation; its
    // scale survives.
    EXPECT_FALSE(D("-0.00").IsNegative());
    EXPECT_EQ((-D("12.50")).ToString(), "-12.50");
    EXPECT_EQ((-D("-12.50")).ToString(), "12.50");
    EXPECT_EQ((-D("0.0")).ToString(), "0.0");
    EXPECT_FALSE((-D("0.0")).IsNegative());
    // The range is symmetric, so negating a limit does not overflow as it would for a two's
    // complement integer.
    EXPECT_EQ(-Decimal::MaxValue(), Decimal::MinValue());

    std::unordered_set<Decimal> set{D("12.5"), D("1"), D("-1")};
    // A lookup needs both the hash and == to ignore the scale, so 12.500 finds 12.5.
    EXPECT_EQ(set.count(D("12.500")), 1u);
    EXPECT_EQ(set.count(D("1.0")), 1u);
    EXPECT_EQ(set.count(D("10")), 0u);
    EXPECT_EQ(set.count(D("-1.00")), 1u);
    // Trailing zeros may be ignored only after the point; a hash that stripped them everywhere
    // would give 10 and 1 the same value.
    EXPECT_NE(D("10").Hash(), D("1").Hash());
}

} // namespace
