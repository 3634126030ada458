#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

namespace engine {

/// Linear RGBA with components nominally in [0, 1].
struct Color {
    float r = 0.0f, g = 0.0f, b = 0.0f, a = 1.0f;

    static const Color white, black, red, green, blue, yellow, cyan, magenta, grey, gray, clear;

    /// t is clamped to [0, 1].
    static Color Lerp(Color from, Color to, float t);
    /// Bytes 0-255 mapped to [0, 1].
    static Color FromBytes(uint8_t r, uint8_t g, uint8_t b, uint8_t a = 255);
    /// "#RRGGBB" or "#RRGGBBAA", hex digits of either case; nothing for any other text.
    static std::optional<Color> FromHex(std::string_view text);

    /// Equal when every component is within 1e-5.
    bool operator==(const Color& other) const;
};

inline constexpr Color Color::white{1, 1, 1, 1};
inline constexpr Color Color::black{0, 0, 0, 1};
inline constexpr Color Color::red{1, 0, 0, 1};
inline constexpr Color Color::green{0, 1, 0, 1};
inline constexpr Color Color::blue{0, 0, 1, 1};
inline constexpr Color Color::yellow{1, 1, 0, 1};
inline constexpr Color Color::cyan{0, 1, 1, 1};
inline constexpr Color Color::magenta{1, 0, 1, 1};
inline constexpr Color Color::grey{0.5f, 0.5f, 0.5f, 1};
inline constexpr Color Color::gray{0.5f, 0.5f, 0.5f, 1};
inline constexpr Color Color::clear{0, 0, 0, 0};

/// A colour named in rich text ("red", "lightblue" ...), with the CSS keyword values; case-insensitive.
std::optional<Color> ColorByName(std::string_view name);

} // namespace engine
