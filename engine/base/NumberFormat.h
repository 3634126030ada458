#pragma once

#include "engine/base/Decimal.h"

#include <string>

namespace engine {

/// Display formats of one fixed culture ('.' decimal point, ',' thousands separator, "AM"/"PM"), never the
/// machine's locale. Amounts round half away from zero at the last shown decimal, and an amount that rounds to
/// zero shows no minus sign ("-0.001" shows "0.00"). Floats and doubles are first converted as Decimal does
/// (7 and 15 significant digits), so 1.1f shows "1.10"; beyond the Decimal range those significant digits are
/// used directly, and NaN and infinities show "NaN", "Infinity" and "-Infinity".
class NumberFormat {
public:
    NumberFormat() = delete;

    /// Two decimals with grouping: 1234.5 gives "1,234.50".
    static std::string N2(Decimal value);
    static std::string N2(double value);
    static std::string N2(float value);
    /// `decimals` decimals (0..99, asserted) with grouping.
    static std::string N(Decimal value, int decimals);
    static std::string N(double value, int decimals);
    static std::string N(float value, int decimals);
    /// `decimals` decimals (0..99, asserted) without grouping: 1234.5 with 2 gives "1234.50".
    static std::string F(Decimal value, int decimals);
    static std::string F(double value, int decimals);
    static std::string F(float value, int decimals);

    /// At least two digits, zero-padded: 5 gives "05", -5 gives "-05", 123 gives "123".
    static std::string D2(int value);

    /// "hh:mm AM" / "hh:mm PM" on a 12-hour clock: 0:00 gives "12:00 AM", 13:05 gives "01:05 PM". Hours and
    /// minutes are each wrapped on their own (hours modulo 24, minutes modulo 60, no carry), negatives included.
    static std::string Clock12(int hours24, int minutes);
};

} // namespace engine
