/*
 * Turns text and bytes into float colours, and blends and compares them. FromHex and ColorByName
 * both arrive at bytes and finish in FromBytes, so equal bytes give equal colours by either route.
 * Text that matches nothing yields nullopt rather than a default colour.
 */
#include "engine/math/Color.h"

#include "engine/math/Mathf.h"

#include <array>
#include <cmath>

namespace engine {
namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Folds only a, and only ASCII letters, so b must already be lower case; with the arguments
// swapped, "Red" would no longer match.
bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i) {
        char x = a[i], y = b[i];
        if (x >= 'A' && x <= 'Z')
            x = static_cast<char>(x - 'A' + 'a');
        if (x != y)
            return false;
    }
    return true;
}

struct NamedColor {
    std::string_view name;
    uint8_t r, g, b;
};

// Names in lower case, so only the looked-up text needs folding.
constexpr std::array<NamedColor, 22> namedColors{{
    {"black", 0x00, 0x00, 0x00},    {"blue", 0x00, 0x00, 0xFF},      {"green", 0x00, 0x80, 0x00},
    {"orange", 0xFF, 0xA5, 0x00},   {"purple", 0x80, 0x00, 0x80},    {"red", 0xFF, 0x00, 0x00},
    {"white", 0xFF, 0xFF, 0xFF},    {"yellow", 0xFF, 0xFF, 0x00},    {"grey", 0x80, 0x80, 0x80},
    {"gray", 0x80, 0x80, 0x80},     {"cyan", 0x00, 0xFF, 0xFF},      {"magenta", 0xFF, 0x00, 0xFF},
    {"brown", 0xA5, 0x2A, 0x2A},    {"lightblue", 0xAD, 0xD8, 0xE6}, {"lime", 0x00, 0xFF, 0x00},
    {"navy", 0x00, 0x00, 0x80},     {"olive", 0x80, 0x80, 0x00},     {"teal", 0x00, 0x80, 0x80},
    {"pink", 0xFF, 0xC0, 0xCB},     {"silver", 0xC0, 0xC0, 0xC0},    {"maroon", 0x80, 0x00, 0x00},
    {"darkblue", 0x00, 0x00, 0x8B},
}};

} // namespace

Color Color::Lerp(Color from, Color to, float t) {
    t = Mathf::Clamp01(t);
    return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
            from.a + (to.a - from.a) * t};
}

Color Color::FromBytes(uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
    return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
}

std::optional<Color> Color::FromHex(std::string_view text) {
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#')
        return std::nullopt;
    // Alpha starts at 255, so the seven-character form comes out opaque.
    std::array<uint8_t, 4> bytes{0, 0, 0, 255};
    // i steps over digit pairs, and the + 1 and + 2 skip the '#'. "#FF8000" runs i = 0, 2, 4 and
    // fills bytes 255, 128, 0; nine characters add i = 6, which overwrites alpha.
    for (size_t i = 0; i + 1 < text.size(); i += 2) {
        int high = HexDigit(text[i + 1]), low = HexDigit(text[i + 2]);
        if (high < 0 || low < 0)
            return std::nullopt;
        bytes[i / 2] = static_cast<uint8_t>(high * 16 + low);
    }
    return FromBytes(bytes[0], bytes[1], bytes[2], bytes[3]);
}

// The tolerance is far below one byte step (1/255, about 0.0039), so colours made from different
// bytes stay unequal. A NaN component makes the result false.
bool Color::operator==(const Color& other) const {
    constexpr float tolerance = 1e-5f;
    return std::fabs(r - other.r) <= tolerance && std::fabs(g - other.g) <= tolerance &&
           std::fabs(b - other.b) <= tolerance && std::fabs(a - other.a) <= tolerance;
}

// Values come from the table, not from the Color constants: "green" has g = 128/255, about 0.502,
// while Color::green has 1.
std::optional<Color> ColorByName(std::string_view name) {
    for (const NamedColor& entry : namedColors) {
        if (EqualsIgnoreCase(name, entry.name))
            return Color::FromBytes(entry.r, entry.g, entry.b);
    }
    return std::nullopt;
}

} // namespace engine
