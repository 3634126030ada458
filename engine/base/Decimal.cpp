/*
 * Implements decimal numbers held as a 96-bit coefficient, a sign and a scale, with the value
 * being coefficient / 10^scale. Sums and products are formed exactly in 256 bits and then rounded
 * once by Narrow, while division produces its digits one by one. The Try functions return false
 * when a result does not fit; the operators call them and turn that into an assertion and a
 * saturated value. Conversions to and from binary floats go through decimal text, using ToString
 * and TryParse.
 */
#include "engine/base/Decimal.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <charconv>
#include <cmath>
#include <limits>
#include <ostream>

namespace engine {

namespace {

using U128 = unsigned __int128;

constexpr U128 Limit96 = U128{1} << 96; // first coefficient that no longer fits

// Indexes 0 to 38 cover every power that fits: 10^38 is below 2^128, about 3.4 * 10^38, and 10^39
// is not.
constexpr std::array<U128, 39> MakePowersOfTen() {
    std::array<U128, 39> powers{};
    powers[0] = 1;
    for (size_t i = 1; i < powers.size(); ++i) {
        powers[i] = powers[i - 1] * 10;
    }
    return powers;
}

constexpr std::array<U128, 39> PowersOfTen = MakePowersOfTen();

// 256-bit magnitude, least significant limb first: wide enough for a 96 x 96-bit product and for a 96-bit
// coefficient scaled up by 10^28 before an addition.
struct Wide {
    std::array<uint64_t, 4> limb{};

    static Wide From(U128 value) {
        Wide w;
        w.limb[0] = static_cast<uint64_t>(value);
        w.limb[1] = static_cast<uint64_t>(value >> 64);
        return w;
    }

    // Long multiplication with 64-bit digits, one row for each limb of a.
    static Wide Multiply(U128 a, U128 b) {
        const uint64_t x[2] = {static_cast<uint64_t>(a), static_cast<uint64_t>(a >> 64)};
        const uint64_t y[2] = {static_cast<uint64_t>(b), static_cast<uint64_t>(b >> 64)};
        Wide w;
        for (int i = 0; i < 2; ++i) {
            uint64_t carry = 0;
            for (int j = 0; j < 2; ++j) {
                // Cannot overflow: (2^64 - 1)^2 plus two values of at most 2^64 - 1 is exactly
                // 2^128 - 1.
                const U128 t = static_cast<U128>(x[i]) * y[j] + w.limb[i + j] + carry;
                w.limb[i + j] = static_cast<uint64_t>(t);
                carry = static_cast<uint64_t>(t >> 64);
            }
            // No earlier row has reached this limb, so the carry is assigned and not added.
            w.limb[i + 2] = carry;
        }
        return w;
    }

    // Bits 64 to 95 are the lower half of limb 1, so only its upper half has to be zero.
    bool FitsIn96() const { return limb[3] == 0 && limb[2] == 0 && (limb[1] >> 32) == 0; }
    U128 Low128() const { return (static_cast<U128>(limb[1]) << 64) | limb[0]; }

    int CompareTo(const Wide& other) const {
        // Starts at the most significant limb, where the first difference decides.
        for (int i = 3; i >= 0; --i) {
            if (limb[i] != other.limb[i]) {
                return limb[i] < other.limb[i] ? -1 : 1;
            }
        }
        return 0;
    }

    // A carry out of the top limb would be lost. The scaled coefficients added here stay below
    // 2^190, so none arises.
    Wide Plus(const Wide& other) const {
        Wide w;
        uint64_t carry = 0;
        for (int i = 0; i < 4; ++i) {
            const U128 t = static_cast<U128>(limb[i]) + other.limb[i] + carry;
            w.limb[i] = static_cast<uint64_t>(t);
            carry = static_cast<uint64_t>(t >> 64);
        }
        return w;
    }

    /// Requires *this >= other.
    Wide Minus(const Wide& other) const {
        Wide w;
        uint64_t borrow = 0;
        for (int i = 0; i < 4; ++i) {
            const uint64_t subtrahend = other.limb[i] + borrow;
            // A limb of all ones plus a borrow wraps to 0. The comparison below would miss that,
            // so the borrow is noted here.
            const bool wrapped = subtrahend < borrow;
            w.limb[i] = limb[i] - subtrahend;
            borrow = (wrapped || limb[i] < subtrahend) ? 1 : 0;
        }
        return w;
    }

    /// Divides in place and returns the remainder.
    uint64_t DivideBy(uint64_t divisor) {
        uint64_t remainder = 0;
        for (int i = 3; i >= 0; --i) {
            const U128 current = (static_cast<U128>(remainder) << 64) | limb[i];
            limb[i] = static_cast<uint64_t>(current / divisor);
            remainder = static_cast<uint64_t>(current % divisor);
        }
        return remainder;
    }
};

} // namespace

// Gives the .cpp's helpers access to the raw fields without widening the public interface.
struct DecimalAccess {
    static U128 Coefficient(const Decimal& d) {
        return (static_cast<U128>(d.hi) << 64) | (static_cast<U128>(d.mid) << 32) | d.lo;
    }

    // Callers must have brought the coefficient under 2^96 and the scale into range. Without
    // assertions, higher bits would be cut off silently.
    static Decimal Make(U128 coefficient, int scale, bool negative) {
        assert(coefficient < Limit96 && scale >= 0 && scale <= Decimal::MaxScale);
        return Decimal(static_cast<uint32_t>(coefficient), static_cast<uint32_t>(coefficient >> 32),
                       static_cast<uint32_t>(coefficient >> 64), negative, scale);
    }
};

namespace {

using Access = DecimalAccess;

// Adds the rounding unit to a coefficient that fits 96 bits. Should that carry out of 96 bits, one decimal is given
// up: 2^96 ends in ...336, nowhere near a midpoint one digit up, so rounding it again cannot round twice. False
// when there is no decimal left to give up.
bool RoundUp(U128& coefficient, int& scale) {
    ++coefficient;
    if (coefficient < Limit96) {
        return true;
    }
    if (scale == 0) {
        return false;
    }
    // Example: 79228162514264337593543950336 at scale 3 becomes 7922816251426433759354395034 at
    // scale 2, the last digit 6 rounding up.
    coefficient = coefficient / 10 + (coefficient % 10 >= 5 ? 1 : 0);
    --scale;
    return true;
}

// Brings an exact magnitude at `scale` to 96 bits and at most 28 decimals, rounding half to even on the exact
// value (the dropped digits are remembered, so there is no double rounding). False when that needs scale < 0.
bool Narrow(Wide magnitude, int scale, bool negative, Decimal& out) {
    // The digit removed last decides the rounding; the flag tells whether anything non-zero was
    // removed before it.
    uint64_t lastDropped = 0;
    bool droppedNonZeroBefore = false;
    bool dropped = false;
    while (scale > Decimal::MaxScale || !magnitude.FitsIn96()) {
        // The next digit to go would belong to the whole part, so the value is too large.
        if (scale == 0) {
            return false;
        }
        // Runs before lastDropped is overwritten. Dropping two digits of 12350 leaves 123 and an
        // exact tie, which goes to the even 124. Dropping two of 12251 leaves 122 with more than
        // half, which gives 123.
        droppedNonZeroBefore = droppedNonZeroBefore || lastDropped != 0;
        lastDropped = magnitude.DivideBy(10);
        dropped = true;
        --scale;
    }
    U128 q = magnitude.Low128();
    // RoundUp sits last in the condition, so it changes q only when rounding up is due.
    if (dropped && (lastDropped > 5 || (lastDropped == 5 && (droppedNonZeroBefore || (q & 1) != 0))) &&
        !RoundUp(q, scale)) {
        return false;
    }
    out = Access::Make(q, scale, negative);
    return true;
}

// Turns 1.500 into 1.5 and 0.00 into 0. Zeros of the whole part stay, so 100 remains 100.
Decimal StripTrailingZeros(Decimal value) {
    U128 c = Access::Coefficient(value);
    int scale = value.Scale();
    while (scale > 0 && c % 10 == 0) {
        c /= 10;
        --scale;
    }
    return Access::Make(c, scale, value.IsNegative());
}

// Brings both operands to the larger scale first: 1.5 + 0.25 becomes 150 + 25 = 175 at scale 2.
// The signs are separate arguments so that subtraction can flip the second one.
bool AddSigned(Decimal a, bool aNegative, Decimal b, bool bNegative, Decimal& out) {
    const int scale = std::max(a.Scale(), b.Scale());
    const Wide x = Wide::Multiply(Access::Coefficient(a), PowersOfTen[scale - a.Scale()]);
    const Wide y = Wide::Multiply(Access::Coefficient(b), PowersOfTen[scale - b.Scale()]);
    if (aNegative == bNegative) {
        return Narrow(x.Plus(y), scale, aNegative, out);
    }
    // Minus needs the larger magnitude on the left, and the result takes the sign of that operand.
    if (x.CompareTo(y) >= 0) {
        return Narrow(x.Minus(y), scale, aNegative, out);
    }
    return Narrow(y.Minus(x), scale, bNegative, out);
}

// Stops in builds with assertions; in others the result is pinned to the end of the range on the
// given side.
Decimal Saturated(bool negative) {
    assert(!"Decimal overflow");
    return negative ? Decimal::MinValue() : Decimal::MaxValue();
}

// Exact decimal expansion of a binary float, rounded to `digits` significant digits, or to 28 decimals when
// the significant digits would reach further; the text is then read by the strict parser.
template <typename Float> bool FromBinary(Float value, int digits, Decimal& out) {
    if (!std::isfinite(value)) {
        return false;
    }
    if (value == 0) {
        out = Decimal();
        return true;
    }
    char buffer[96];
    // Scientific form has one digit before the point, hence a precision of digits - 1.
    const auto scientific =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific, digits - 1);
    const std::string_view sci(buffer, static_cast<size_t>(scientific.ptr - buffer));
    const size_t e = sci.find('e');
    int exponent = 0;
    // from_chars rejects a leading plus sign, so it is skipped; a minus sign is left in.
    std::from_chars(sci.data() + e + (sci[e + 1] == '+' ? 2 : 1), sci.data() + sci.size(), exponent);
    // Number of decimals the digits reach. 1234.5f with 7 digits prints as 1.234500e+03, so scale
    // is 6 - 3 = 3 and the text becomes 1234.500.
    const int scale = (digits - 1) - exponent;

    std::string text;
    // Small values: 1e-20 with 15 digits would need 34 decimals, so it is printed again with 28.
    if (scale > Decimal::MaxScale) {
        const auto fixed =
            std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, Decimal::MaxScale);
        text.assign(buffer, fixed.ptr);
    } else {
        const bool negative = sci[0] == '-';
        std::string mantissa;
        for (const char c : sci.substr(0, e)) {
            if (c >= '0' && c <= '9') {
                mantissa += c;
            }
        }
        if (scale < 0) {
            if (-scale + static_cast<int>(mantissa.size()) > 30) {
                return false; // far beyond 29 digits: no need to build the text
            }
            // The digits end left of the units place, so zeros fill the gap: 1e20 with 15 digits
            // has scale -6 and gets six of them.
            mantissa.append(static_cast<size_t>(-scale), '0');
        } else {
            if (mantissa.size() <= static_cast<size_t>(scale)) {
                // Pads so that one digit stands before the point. For 0.05f the digits 5000000 at
                // scale 8 become 005000000 and then 0.05000000.
                mantissa.insert(0, static_cast<size_t>(scale) + 1 - mantissa.size(), '0');
            }
            if (scale > 0) {
                mantissa.insert(mantissa.size() - static_cast<size_t>(scale), 1, '.');
            }
        }
        text = negative ? "-" + mantissa : mantissa;
    }
    Decimal parsed;
    if (!Decimal::TryParse(text, parsed)) {
        return false;
    }
    out = StripTrailingZeros(parsed);
    return true;
}

template <typename Float> Decimal FromBinaryOrSaturate(Float value, int digits) {
    Decimal result;
    if (FromBinary(value, digits, result)) {
        return result;
    }
    assert(!"float value outside the Decimal range");
    // NaN lies on neither side of the range, so it becomes zero; infinities and large values go to
    // the nearer end.
    if (std::isnan(value)) {
        return Decimal();
    }
    return value < 0 ? Decimal::MinValue() : Decimal::MaxValue();
}

// Reading the exact decimal text rounds only once, where dividing a converted coefficient by a
// power of ten could round several times.
template <typename Float> Float ToBinary(const Decimal& value) {
    const std::string text = value.ToString();
    Float result{};
    std::from_chars(text.data(), text.data() + text.size(), result);
    return result;
}

} // namespace

std::optional<Decimal> Decimal::FromParts(uint32_t low, uint32_t middle, uint32_t high, bool isNegative,
                                          int decimals) noexcept {
    // Only the scale can be invalid, since three 32-bit parts always form a coefficient below
    // 2^96.
    if (decimals < 0 || decimals > MaxScale) {
        return std::nullopt;
    }
    return Decimal(low, middle, high, isNegative, decimals);
}

// Fifteen significant digits leave out the binary tail, so 0.1 becomes 0.1 and not
// 0.1000000000000000055.
bool Decimal::TryFromDouble(double value, Decimal& out) noexcept {
    return FromBinary(value, 15, out);
}
bool Decimal::TryFromFloat(float value, Decimal& out) noexcept {
    return FromBinary(value, 7, out);
}
Decimal Decimal::FromDouble(double value) noexcept {
    return FromBinaryOrSaturate(value, 15);
}
Decimal Decimal::FromFloat(float value) noexcept {
    return FromBinaryOrSaturate(value, 7);
}

double Decimal::ToDouble() const noexcept {
    return ToBinary<double>(*this);
}
float Decimal::ToFloat() const noexcept {
    return ToBinary<float>(*this);
}

// Drops the fraction, so 2.9 gives 2 and -2.9 gives -2. On failure out is left alone.
bool Decimal::TryToInt64(int64_t& out) const noexcept {
    const U128 whole = Access::Coefficient(*this) / PowersOfTen[scale];
    // The negative side of int64 reaches one further than the positive side.
    const U128 limit = static_cast<U128>(std::numeric_limits<int64_t>::max()) + (negative ? 1 : 0);
    if (whole > limit) {
        return false;
    }
    // Negates as unsigned, because the magnitude 2^63 has no positive int64 form.
    out = negative ? static_cast<int64_t>(0 - static_cast<uint64_t>(whole)) : static_cast<int64_t>(whole);
    return true;
}

int64_t Decimal::ToInt64() const noexcept {
    int64_t result = 0;
    if (TryToInt64(result)) {
        return result;
    }
    assert(!"Decimal outside the int64 range");
    return negative ? std::numeric_limits<int64_t>::min() : std::numeric_limits<int64_t>::max();
}

bool Decimal::TryAdd(Decimal a, Decimal b, Decimal& out) noexcept {
    return AddSigned(a, a.negative, b, b.negative, out);
}

bool Decimal::TrySubtract(Decimal a, Decimal b, Decimal& out) noexcept {
    // Adds b with its sign flipped; a zero b counts as non-negative.
    return AddSigned(a, a.negative, b, !b.negative && !b.IsZero(), out);
}

bool Decimal::TryMultiply(Decimal a, Decimal b, Decimal& out) noexcept {
    // Scales add up: 1.5 * 0.25 is 15 * 25 = 375 at scale 3. The sum can reach 56, which Narrow
    // brings back to 28 or less.
    return Narrow(Wide::Multiply(Access::Coefficient(a), Access::Coefficient(b)), a.scale + b.scale,
                  a.negative != b.negative, out);
}

bool Decimal::TryDivide(Decimal a, Decimal b, Decimal& out) noexcept {
    const U128 divisor = Access::Coefficient(b);
    if (divisor == 0) {
        return false;
    }
    const bool resultNegative = a.negative != b.negative;
    // Long division one decimal digit at a time: the remainder stays below the 96-bit divisor, so every step
    // fits 128 bits, and the digits stop as soon as the quotient is exact or the next one would not fit.
    U128 quotient = Access::Coefficient(a) / divisor;
    U128 remainder = Access::Coefficient(a) % divisor;
    // Can be negative when b has more decimals. For 6 / 0.25 it starts at -2 with quotient 0, and
    // two digits give 24 at scale 0.
    int scale = a.scale - b.scale;
    // The outputs may be quotient and remainder themselves, since each is read before it is
    // written.
    const auto nextDigit = [&](U128& next, U128& nextRemainder) {
        const U128 shifted = remainder * 10;
        next = quotient * 10 + shifted / divisor;
        nextRemainder = shifted % divisor;
    };
    for (; scale < 0; ++scale) {
        nextDigit(quotient, remainder);
        // These digits belong to the whole part, so running out of room is a true overflow.
        if (quotient >= Limit96) {
            return false;
        }
    }
    while (remainder != 0 && scale < MaxScale) {
        // The digit is tried in temporaries, so that on break the old quotient and remainder are
        // still there for rounding.
        U128 next = 0;
        U128 nextRemainder = 0;
        nextDigit(next, nextRemainder);
        if (next >= Limit96) {
            break;
        }
        quotient = next;
        remainder = nextRemainder;
        ++scale;
    }
    // An exact quotient keeps its scale: 1.50 / 1 stays 1.50.
    if (remainder == 0) {
        out = Access::Make(quotient, scale, resultNegative);
        return true;
    }
    // Compares the rest with half the divisor, ties going to the even digit. For 2 / 3 the
    // remainder is 2 and 4 > 3, so the last 6 becomes 7.
    const U128 twice = remainder * 2;
    if ((twice > divisor || (twice == divisor && (quotient & 1) != 0)) && !RoundUp(quotient, scale)) {
        return false;
    }
    // The scale was pushed up only to take more digits, so zeros that rounding left at the end go again.
    out = StripTrailingZeros(Access::Make(quotient, scale, resultNegative));
    return true;
}

Decimal operator+(Decimal a, Decimal b) noexcept {
    Decimal result;
    // A sum overflows only when both operands have the same sign, so a's sign tells the side.
    return Decimal::TryAdd(a, b, result) ? result : Saturated(a.IsNegative());
}

Decimal operator-(Decimal a, Decimal b) noexcept {
    Decimal result;
    // A difference overflows only when the signs differ, and the result then lies on a's side.
    return Decimal::TrySubtract(a, b, result) ? result : Saturated(a.IsNegative());
}

Decimal operator*(Decimal a, Decimal b) noexcept {
    Decimal result;
    return Decimal::TryMultiply(a, b, result) ? result : Saturated(a.IsNegative() != b.IsNegative());
}

Decimal operator/(Decimal a, Decimal b) noexcept {
    // Checked first, because TryDivide also returns false for a zero divisor and that would be
    // taken for overflow.
    if (b.IsZero()) {
        assert(!"Decimal division by zero");
        return Decimal();
    }
    Decimal result;
    return Decimal::TryDivide(a, b, result) ? result : Saturated(a.IsNegative() != b.IsNegative());
}

int Decimal::Compare(Decimal a, Decimal b) noexcept {
    const int signA = a.Sign();
    const int signB = b.Sign();
    if (signA != signB) {
        return signA < signB ? -1 : 1;
    }
    if (signA == 0) {
        return 0;
    }
    // At a common scale 1.5 and 1.50 both become 150 and compare equal.
    const int scale = std::max(a.scale, b.scale);
    const Wide x = Wide::Multiply(Access::Coefficient(a), PowersOfTen[scale - a.scale]);
    const Wide y = Wide::Multiply(Access::Coefficient(b), PowersOfTen[scale - b.scale]);
    // Among negatives the larger magnitude is the smaller number: for -2 and -1 the magnitudes
    // give 1, times -1 is -1.
    return x.CompareTo(y) * signA;
}

Decimal Decimal::Round(Decimal value, int decimals, DecimalRounding mode) noexcept {
    assert(decimals >= 0 && decimals <= MaxScale);
    decimals = std::clamp(decimals, 0, MaxScale);
    if (value.scale <= decimals) {
        return value;
    }
    const U128 divisor = PowersOfTen[value.scale - decimals];
    const U128 coefficient = Access::Coefficient(value);
    U128 quotient = coefficient / divisor;
    const U128 remainder = coefficient % divisor;
    if (remainder != 0) {
        bool up = false;
        switch (mode) {
        case DecimalRounding::HalfToEven:
            up = remainder * 2 > divisor || (remainder * 2 == divisor && (quotient & 1) != 0);
            break;
        case DecimalRounding::HalfAwayFromZero:
            up = remainder * 2 >= divisor;
            break;
        case DecimalRounding::TowardZero:
            break;
        case DecimalRounding::Floor:
            // The coefficient is a magnitude, so adding 1 moves away from zero. Floor does that
            // only below zero: -1.21 to one decimal gives -1.3.
            up = value.negative;
            break;
        case DecimalRounding::Ceiling:
            up = !value.negative;
            break;
        }
        // Cannot leave 96 bits, as the quotient was divided by at least 10.
        quotient += up ? 1 : 0;
    }
    return Access::Make(quotient, decimals, value.negative);
}

std::string Decimal::ToString() const {
    // Enough for the 29 digits of the largest coefficient, and for 28 decimals with a zero in
    // front.
    char digits[32];
    char* end = digits + sizeof digits;
    char* begin = end;
    U128 c = Access::Coefficient(*this);
    // Fills the buffer from its end backwards; the loop runs at least once, so zero yields a
    // digit.
    do {
        *--begin = static_cast<char>('0' + static_cast<int>(c % 10));
        c /= 10;
    } while (c != 0);
    // Leaves at least one digit before the point: 5 at scale 2 becomes 005 and prints as 0.05.
    while (end - begin <= scale) {
        *--begin = '0';
    }
    std::string text;
    text.reserve(static_cast<size_t>(end - begin) + 2);
    if (negative) {
        text += '-';
    }
    text.append(begin, end - scale);
    if (scale > 0) {
        text += '.';
        text.append(end - scale, end);
    }
    return text;
}

// Accepts an optional sign, digits and an optional point, with a digit on at least one side, so
// ".5" and "5." pass. Spaces and exponents are syntax errors. On failure out is not touched.
bool Decimal::TryParse(std::string_view text, Decimal& out, DecimalParseError* error) noexcept {
    const auto fail = [error](DecimalParseError reason) {
        if (error != nullptr) {
            *error = reason;
        }
        return false;
    };
    const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    size_t i = 0;
    bool isNegative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) {
        isNegative = text[i] == '-';
        ++i;
    }
    const size_t integerStart = i;
    while (i < text.size() && isDigit(text[i])) {
        ++i;
    }
    const size_t integerEnd = i;
    size_t fractionDigits = 0;
    if (i < text.size() && text[i] == '.') {
        ++i;
        while (i < text.size() && isDigit(text[i])) {
            ++i;
            ++fractionDigits;
        }
    }
    if (i != text.size() || integerEnd - integerStart + fractionDigits == 0) {
        return fail(DecimalParseError::Syntax);
    }
    // Too many decimals are refused and not rounded, even when the extra ones are zeros.
    if (fractionDigits > static_cast<size_t>(MaxScale)) {
        return fail(DecimalParseError::Overflow);
    }
    U128 coefficient = 0;
    for (size_t k = integerStart; k < text.size(); ++k) {
        if (text[k] == '.') {
            continue;
        }
        coefficient = coefficient * 10 + static_cast<unsigned>(text[k] - '0');
        // Testing after each digit keeps the coefficient below 2^96 before the next
        // multiplication, so 128 bits cannot wrap.
        if (coefficient >= Limit96) {
            return fail(DecimalParseError::Overflow);
        }
    }
    out = Access::Make(coefficient, static_cast<int>(fractionDigits), isNegative);
    if (error != nullptr) {
        *error = DecimalParseError::None;
    }
    return true;
}

std::optional<Decimal> Decimal::Parse(std::string_view text) noexcept {
    Decimal result;
    if (TryParse(text, result)) {
        return result;
    }
    return std::nullopt;
}

size_t Decimal::Hash() const noexcept {
    // Compare treats 1.5 and 1.50 as equal, so they must hash alike; stripping zeros gives both
    // the same fields.
    const Decimal normal = StripTrailingZeros(*this);
    uint64_t h = (static_cast<uint64_t>(normal.mid) << 32) | normal.lo;
    // The shift makes room for the sign in the lowest bit beside the 32 high bits.
    h ^= (static_cast<uint64_t>(normal.hi) << 1 | (normal.negative ? 1u : 0u)) * 0x9E3779B97F4A7C15ull;
    h ^= static_cast<uint64_t>(normal.scale) << 56;
    // splitmix64 finaliser, so nearby amounts spread over the buckets
    h = (h ^ (h >> 30)) * 0xBF58476D1CE4E5B9ull;
    h = (h ^ (h >> 27)) * 0x94D049BB133111EBull;
    return static_cast<size_t>(h ^ (h >> 31));
}

std::ostream& operator<<(std::ostream& stream, const Decimal& value) {
    return stream << value.ToString();
}

} // namespace engine
