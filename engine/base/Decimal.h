#pragma once

#include <compare>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace engine {

/// Integer types that convert to Decimal exactly and implicitly; bool is left out so a flag cannot become 1.
template <typename T>
concept DecimalInteger = std::is_integral_v<T> && !std::is_same_v<T, bool>;

/// How a value is brought to fewer decimals.
enum class DecimalRounding : uint8_t {
    HalfToEven,       ///< nearest; a midpoint goes to the even neighbour
    HalfAwayFromZero, ///< nearest; a midpoint goes away from zero
    TowardZero,
    Floor,   ///< toward negative infinity
    Ceiling, ///< toward positive infinity
};

/// Why a text was refused by Decimal::TryParse.
enum class DecimalParseError : uint8_t {
    None,
    Syntax,   ///< not [+|-]digits[.digits] with at least one digit
    Overflow, ///< more than 28 fraction digits, or a coefficient beyond 96 bits
};

/// Exact decimal number: value = (-1)^sign x coefficient / 10^scale, with a 96-bit unsigned coefficient and a
/// scale of 0 to 28. The scale is part of the value's identity for text (12.50 prints "12.50") but not for
/// comparison (12.5 == 12.50). Zero is never negative: every operation that yields zero clears the sign.
///
/// Failure contract: the Try* functions return false and leave `out` untouched on overflow or division by zero.
/// The operators assert on those in debug builds; in release builds an overflow saturates to MaxValue() or
/// MinValue() (by the sign of the true result) and a division by zero gives zero.
class Decimal {
public:
    static constexpr int MaxScale = 28;

    constexpr Decimal() noexcept = default;

    /// Exact conversion from any integer type (bool excluded).
    template <DecimalInteger T> constexpr Decimal(T value) noexcept {
        uint64_t magnitude;
        if constexpr (std::is_signed_v<T>) {
            const int64_t wide = value;
            negative = wide < 0;
            magnitude = negative ? uint64_t{0} - static_cast<uint64_t>(wide) : static_cast<uint64_t>(wide);
        } else {
            magnitude = value;
        }
        lo = static_cast<uint32_t>(magnitude);
        mid = static_cast<uint32_t>(magnitude >> 32);
    }

    /// 79228162514264337593543950335 (2^96 - 1).
    static constexpr Decimal MaxValue() noexcept { return Decimal(0xFFFFFFFFu, 0xFFFFFFFFu, 0xFFFFFFFFu, false, 0); }
    static constexpr Decimal MinValue() noexcept { return Decimal(0xFFFFFFFFu, 0xFFFFFFFFu, 0xFFFFFFFFu, true, 0); }

    /// Builds a value from its raw parts; nullopt when scale is outside 0..28. A negative zero reads as zero.
    static std::optional<Decimal> FromParts(uint32_t low, uint32_t middle, uint32_t high, bool isNegative,
                                            int scale) noexcept;

    /// Nearest value with at most 15 significant digits (fewer when that would need a scale above 28), trailing
    /// zeros dropped: 0.1 gives exactly 0.1. False for NaN, infinities and magnitudes beyond MaxValue().
    static bool TryFromDouble(double value, Decimal& out) noexcept;
    /// As TryFromDouble with 7 significant digits: 1.1f gives exactly 1.1.
    static bool TryFromFloat(float value, Decimal& out) noexcept;
    /// Asserts where TryFromDouble fails; release builds give zero for NaN and saturate otherwise.
    static Decimal FromDouble(double value) noexcept;
    /// Asserts where TryFromFloat fails; release builds give zero for NaN and saturate otherwise.
    static Decimal FromFloat(float value) noexcept;

    /// Nearest double to the exact value.
    double ToDouble() const noexcept;
    /// Nearest float to the exact value.
    float ToFloat() const noexcept;
    /// Integer part (truncated toward zero); false when it does not fit an int64_t.
    bool TryToInt64(int64_t& out) const noexcept;
    /// Integer part (truncated toward zero); asserts when out of range, release builds saturate.
    int64_t ToInt64() const noexcept;

    static bool TryAdd(Decimal a, Decimal b, Decimal& out) noexcept;
    static bool TrySubtract(Decimal a, Decimal b, Decimal& out) noexcept;
    static bool TryMultiply(Decimal a, Decimal b, Decimal& out) noexcept;
    /// Exact quotient at the smallest scale (not below the dividend's minus the divisor's) that holds it,
    /// otherwise as many digits as fit (scale at most 28), rounded half to even. False on zero divisor or overflow.
    static bool TryDivide(Decimal a, Decimal b, Decimal& out) noexcept;

    friend Decimal operator+(Decimal a, Decimal b) noexcept;
    friend Decimal operator-(Decimal a, Decimal b) noexcept;
    friend Decimal operator*(Decimal a, Decimal b) noexcept;
    friend Decimal operator/(Decimal a, Decimal b) noexcept;
    friend constexpr Decimal operator-(Decimal value) noexcept {
        value.negative = !value.negative && !value.IsZero();
        return value;
    }
    friend constexpr Decimal operator+(Decimal value) noexcept { return value; }
    Decimal& operator+=(Decimal other) noexcept { return *this = *this + other; }
    Decimal& operator-=(Decimal other) noexcept { return *this = *this - other; }
    Decimal& operator*=(Decimal other) noexcept { return *this = *this * other; }
    Decimal& operator/=(Decimal other) noexcept { return *this = *this / other; }

    /// -1, 0 or 1 by value (scale ignored).
    static int Compare(Decimal a, Decimal b) noexcept;
    friend bool operator==(Decimal a, Decimal b) noexcept { return Compare(a, b) == 0; }
    friend std::weak_ordering operator<=>(Decimal a, Decimal b) noexcept { return Compare(a, b) <=> 0; }

    constexpr bool IsZero() const noexcept { return (lo | mid | hi) == 0; }
    constexpr bool IsNegative() const noexcept { return negative; }
    /// -1, 0 or 1.
    constexpr int Sign() const noexcept { return IsZero() ? 0 : (negative ? -1 : 1); }
    /// Number of decimals, 0..28.
    constexpr int Scale() const noexcept { return scale; }
    /// Raw coefficient, least significant 32 bits first.
    constexpr uint32_t Low() const noexcept { return lo; }
    constexpr uint32_t Middle() const noexcept { return mid; }
    constexpr uint32_t High() const noexcept { return hi; }

    /// Brings `value` to at most `decimals` (0..28, asserted) decimals; a value with fewer is returned unchanged.
    static Decimal Round(Decimal value, int decimals, DecimalRounding mode) noexcept;
    /// Half to even: 2.5 gives 2, 3.5 gives 4.
    static Decimal Round(Decimal value, int decimals = 0) noexcept {
        return Round(value, decimals, DecimalRounding::HalfToEven);
    }
    /// Half away from zero: 2.5 gives 3, -2.5 gives -3.
    static Decimal RoundAwayFromZero(Decimal value, int decimals = 0) noexcept {
        return Round(value, decimals, DecimalRounding::HalfAwayFromZero);
    }
    static Decimal Truncate(Decimal value) noexcept { return Round(value, 0, DecimalRounding::TowardZero); }
    static Decimal Floor(Decimal value) noexcept { return Round(value, 0, DecimalRounding::Floor); }
    static Decimal Ceiling(Decimal value) noexcept { return Round(value, 0, DecimalRounding::Ceiling); }

    /// Invariant text: optional '-', integer digits, and when scale > 0 a '.' and exactly scale fraction digits.
    std::string ToString() const;
    /// Accepts [+|-]digits[.digits] (either side of the point may be empty, not both), keeping the written scale.
    /// Nothing else is accepted: no blanks, grouping or exponent. `error`, when given, receives the reason.
    static bool TryParse(std::string_view text, Decimal& out, DecimalParseError* error = nullptr) noexcept;
    static std::optional<Decimal> Parse(std::string_view text) noexcept;

    /// Equal values (12.5 and 12.50) hash alike.
    size_t Hash() const noexcept;

private:
    constexpr Decimal(uint32_t low, uint32_t middle, uint32_t high, bool isNegative, int decimals) noexcept
        : lo(low), mid(middle), hi(high), scale(static_cast<uint8_t>(decimals)),
          negative(isNegative && (low | middle | high) != 0) {}

    friend struct DecimalAccess;

    uint32_t lo = 0;
    uint32_t mid = 0;
    uint32_t hi = 0;
    uint8_t scale = 0;
    bool negative = false;
};

/// Writes ToString(), so test failures and logs show the value.
std::ostream& operator<<(std::ostream& stream, const Decimal& value);

} // namespace engine

template <> struct std::hash<engine::Decimal> {
    size_t operator()(const engine::Decimal& value) const noexcept { return value.Hash(); }
};
