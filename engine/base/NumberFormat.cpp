/*
 * Turns numbers into display text by working on strings of decimal digits, so rounding and padding
 * use no binary arithmetic. A Decimal is split into sign, digits and scale through its own text; a
 * float or double goes through Decimal first, or through exact fixed notation when too large for
 * it. Fixed then fits the digits to the requested decimals and adds minus sign, commas and point.
 * Two-digit integers and clock times are built separately.
 */
#include "engine/base/NumberFormat.h"

#include <algorithm>
#include <cassert>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string_view>
#include <type_traits>

namespace engine {

namespace {

constexpr int MaxDecimals = 99;

// A value as digits x 10^-scale; the scale may be negative for huge floats beyond the Decimal range.
struct Digits {
    bool isNegative = false;
    std::string digits;
    // 12.50 is held as digits 1250 with scale 2; a scale of -3 means three zeros still follow the
    // digits.
    int scale = 0;
};

// Sign and digits of a plain "[-]digits[.digits]" text.
Digits FromText(std::string_view text, int scale) {
    Digits d;
    d.isNegative = !text.empty() && text[0] == '-';
    d.scale = scale;
    for (const char c : text) {
        if (c >= '0' && c <= '9') {
            d.digits += c;
        }
    }
    return d;
}

Digits FromDecimal(Decimal value) {
    return FromText(value.ToString(), value.Scale());
}

// Cuts `digits` to its first `keep` digits, rounding half away from zero; an all-nines carry adds a leading 1.
void RoundTo(std::string& digits, size_t keep) {
    // Needs keep below the digit count. One digit decides, since a tail starting with 5 or more is
    // at least half. 996 cut to two digits becomes 99, then carries to 100, one digit longer than
    // keep.
    const bool isRoundedUp = digits[keep] >= '5';
    digits.resize(keep);
    if (!isRoundedUp) {
        return;
    }
    size_t i = keep;
    while (i > 0 && digits[i - 1] == '9') {
        digits[--i] = '0';
    }
    if (i == 0) {
        digits.insert(digits.begin(), '1');
    } else {
        ++digits[i - 1];
    }
}

// The significant digits Decimal keeps when converting from this type.
template <typename Float> constexpr int SignificantDigits = std::is_same_v<Float, float> ? 7 : 15;

template <typename Float> Digits FromBinary(Float value) {
    Decimal exact;
    bool converted = false;
    if constexpr (std::is_same_v<Float, float>) {
        converted = Decimal::TryFromFloat(value, exact);
    } else {
        converted = Decimal::TryFromDouble(value, exact);
    }
    if (converted) {
        return FromDecimal(exact);
    }
    // Only finite values beyond the Decimal range get here. They are whole numbers, so fixed notation writes
    // them exactly, and they keep as many significant digits as Decimal would have kept.
    char buffer[std::numeric_limits<Float>::max_exponent10 + 8];
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 0);
    Digits d = FromText(std::string_view(buffer, static_cast<size_t>(written.ptr - buffer)), 0);
    // Values here have at least 29 integer digits, so this cannot wrap. As a double, 1e30 has 31
    // digits, keeps 15 and gets scale -16. A carry in RoundTo lengthens the digits but leaves the
    // scale right.
    const size_t dropped = d.digits.size() - SignificantDigits<Float>;
    RoundTo(d.digits, SignificantDigits<Float>);
    d.scale = -static_cast<int>(dropped);
    return d;
}

std::string Fixed(Digits value, int decimals, bool isGrouped) {
    assert(decimals >= 0 && decimals <= MaxDecimals);
    decimals = std::clamp(decimals, 0, MaxDecimals);
    std::string& digits = value.digits;
    if (value.scale < 0) {
        digits.append(static_cast<size_t>(-value.scale), '0');
        value.scale = 0;
    }
    // At least one integer digit, so rounding always has a digit to carry into.
    if (digits.size() <= static_cast<size_t>(value.scale)) {
        digits.insert(0, static_cast<size_t>(value.scale) + 1 - digits.size(), '0');
    }
    if (value.scale > decimals) {
        // 1.005 to two decimals: digits 1005, scale 3, keep 3; the cut 5 rounds 100 up to 101,
        // shown as 1.01.
        RoundTo(digits, digits.size() - static_cast<size_t>(value.scale - decimals));
    } else {
        digits.append(static_cast<size_t>(decimals - value.scale), '0');
    }

    // Measured after rounding because a carry can add an integer digit: 999.995 to two decimals
    // becomes 100000, so four digits precede the point.
    const size_t integerLength = digits.size() - static_cast<size_t>(decimals);
    size_t firstSignificant = 0;
    while (firstSignificant + 1 < integerLength && digits[firstSignificant] == '0') {
        ++firstSignificant;
    }
    const bool isZero = digits.find_first_not_of('0') == std::string::npos;

    std::string text;
    if (value.isNegative && !isZero) {
        text += '-';
    }
    for (size_t i = firstSignificant; i < integerLength; ++i) {
        // Counts the digits left, not those written: 1234 gets its comma before the 2, with three
        // left. The first digit is exempt, so 123 gets none in front.
        if (isGrouped && i != firstSignificant && (integerLength - i) % 3 == 0) {
            text += ',';
        }
        text += digits[i];
    }
    if (decimals > 0) {
        text += '.';
        text.append(digits, integerLength, std::string::npos);
    }
    return text;
}

template <typename Float> std::string FormatBinary(Float value, int decimals, bool isGrouped) {
    // NaN and infinities must return here: FromBinary takes a refused value for a finite one, and
    // their text has no digits to cut.
    if (std::isnan(value)) {
        return "NaN";
    }
    if (std::isinf(value)) {
        return value < 0 ? "-Infinity" : "Infinity";
    }
    return Fixed(FromBinary(value), decimals, isGrouped);
}

} // namespace

std::string NumberFormat::N2(Decimal value) {
    return N(value, 2);
}
std::string NumberFormat::N2(double value) {
    return N(value, 2);
}
std::string NumberFormat::N2(float value) {
    return N(value, 2);
}

std::string NumberFormat::N(Decimal value, int decimals) {
    return Fixed(FromDecimal(value), decimals, true);
}
std::string NumberFormat::N(double value, int decimals) {
    return FormatBinary(value, decimals, true);
}
std::string NumberFormat::N(float value, int decimals) {
    return FormatBinary(value, decimals, true);
}

std::string NumberFormat::F(Decimal value, int decimals) {
    return Fixed(FromDecimal(value), decimals, false);
}
std::string NumberFormat::F(double value, int decimals) {
    return FormatBinary(value, decimals, false);
}
std::string NumberFormat::F(float value, int decimals) {
    return FormatBinary(value, decimals, false);
}

std::string NumberFormat::D2(int value) {
    // Widened first because negating the lowest int would overflow.
    const int64_t wide = value;
    const std::string magnitude = std::to_string(wide < 0 ? -wide : wide);
    return (wide < 0 ? "-" : "") + (magnitude.size() < 2 ? "0" + magnitude : magnitude);
}

std::string NumberFormat::Clock12(int hours24, int minutes) {
    // % keeps the dividend's sign, so adding 24 brings -1 to 23, and the second % brings 5 + 24
    // back to 5.
    const int hour = (hours24 % 24 + 24) % 24;
    const int minute = (minutes % 60 + 60) % 60;
    const int hour12 = hour % 12 == 0 ? 12 : hour % 12;
    return D2(hour12) + ":" + D2(minute) + (hour < 12 ? " AM" : " PM");
}

} // namespace engine
