/*
 * Checks how colours are read from hex text and from names, how they are blended and when two
 * count as equal. Both lookups return an empty optional for text they don't accept, so a caller
 * can tell a bad colour from a real one such as transparent white.
 */
#include "engine/math/Color.h"

#include <gtest/gtest.h>

#include <optional>

using namespace engine;

namespace {

TEST(ColorTest, FromHexParsesBothLengthsAndRejectsTheRest) {
    struct Case {
        const char* text;
        std::optional<Color> expected;
    };
    // Accepted text is '#' with six or eight hex digits in either case; without the last pair the
    // colour is opaque. "#FF 000" and "#-F0000" have a valid length, so only a check of each
    // character turns them away.
    const Case cases[] = {
        {"#FF0000", Color::red},
        {"#00ff0080", Color::FromBytes(0, 255, 0, 128)},
        {"#12aB9c", Color::FromBytes(0x12, 0xAB, 0x9C)},
        {"#FFFFFF00", Color{1, 1, 1, 0}},
        {"", std::nullopt},
        {"#", std::nullopt},
        {"FF0000", std::nullopt},
        {"FF0000FF", std::nullopt},
        {"#FF00", std::nullopt},
        {"#FF00000", std::nullopt},
        {"#FF0000FF0", std::nullopt},
        {"#GG0000", std::nullopt},
        {"#FF 000", std::nullopt},
        {" #FF0000", std::nullopt},
        {"#-F0000", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::optional<Color> parsed = Color::FromHex(c.text);
        // This check is fatal because the comparison below reads both optionals.
        ASSERT_EQ(parsed.has_value(), c.expected.has_value());
        if (parsed) {
            EXPECT_TRUE(*parsed == *c.expected);
        }
    }
}

TEST(ColorTest, NamedRichTextColours) {
    const char* required[] = {"black",  "blue",  "green", "orange",  "purple", "red",       "white",
                              "yellow", "grey",  "cyan",  "magenta", "brown",  "lightblue", "lime",
                              "navy",   "olive", "teal",  "pink",    "silver", "maroon",    "darkblue"};
    for (const char* name : required) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(ColorByName(name).has_value());
    }
    EXPECT_TRUE(*ColorByName("red") == Color::red);
    EXPECT_TRUE(*ColorByName("orange") == Color::FromBytes(255, 165, 0));
    // Names ignore case, and both spellings of grey give one colour.
    EXPECT_TRUE(*ColorByName("LightBlue") == *ColorByName("lightblue"));
    EXPECT_TRUE(*ColorByName("gray") == *ColorByName("grey"));
    EXPECT_FALSE(ColorByName("").has_value());
    EXPECT_FALSE(ColorByName("reddish").has_value());
    EXPECT_FALSE(ColorByName("#FF0000").has_value());
}

TEST(ColorTest, LerpClampsAndEqualityHasTolerance) {
    // The blend factor is held to 0 to 1, so 2 gives the end colour and -1 the start colour.
    EXPECT_TRUE(Color::Lerp(Color::black, Color::white, 0.5f) == (Color{0.5f, 0.5f, 0.5f, 1}));
    EXPECT_TRUE(Color::Lerp(Color::black, Color::white, 2.0f) == Color::white);
    EXPECT_TRUE(Color::Lerp(Color::clear, Color::red, -1.0f) == Color::clear);
    // A difference of 0.000001 in one channel still counts as equal, while 0.001 does not.
    EXPECT_TRUE((Color{0.5f, 0.5f, 0.5f, 1}) == (Color{0.5f + 1e-6f, 0.5f, 0.5f, 1}));
    EXPECT_FALSE((Color{0.5f, 0.5f, 0.5f, 1}) == (Color{0.5f, 0.5f, 0.501f, 1}));
    EXPECT_FALSE(Color::white == Color::clear);
    EXPECT_TRUE(Color::FromBytes(255, 0, 0) == Color::red);
}

} // namespace
