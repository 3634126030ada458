/*
 * Paints the money pictures pixel by pixel in memory and registers each under a name made from its
 * value in cents. Notes and coins both start from a blank transparent sprite and write their
 * pixels through one helper. The same name function serves registration here and the cash
 * register's keys, so a value drawn on a key needs a picture registered here. A static flag lets
 * several callers ask for registration without repeating the work.
 */
#include "content/customers/MoneySprites.h"

#include "engine/math/Color.h"
#include "engine/render/Sprites.h"

#include <algorithm>
#include <cmath>

namespace Quillmarsh::Aislewise {

namespace {

using engine::Color;

// Sized so that, at the money models' scale of 0.05, a note lies about as big as a real one and a coin as a coin.
constexpr int NoteWidth = 96;
constexpr int NoteHeight = 40;
// 96 pixels / 31 gives about 3.1 units, or 0.155 after the 0.05 scale.
constexpr float NotePixelsPerUnit = 31.0f;
constexpr int CoinSize = 32;
// 32 pixels / 66 gives about 0.48 units, or 0.024 after the same scale, for a coin that fills its
// sprite.
constexpr float CoinPixelsPerUnit = 66.0f;

void Put(engine::Sprite& sprite, int x, int y, Color c) {
    // Rows follow one another, four bytes to a pixel. There is no bounds check, so x and y must
    // lie inside the sprite.
    uint8_t* p = &sprite.pixels[(static_cast<size_t>(y) * sprite.width + x) * 4];
    // Clamping keeps the cast within a byte, and adding 0.5 rounds to nearest: 0.5 becomes 128.
    p[0] = static_cast<uint8_t>(std::clamp(c.r, 0.0f, 1.0f) * 255.0f + 0.5f);
    p[1] = static_cast<uint8_t>(std::clamp(c.g, 0.0f, 1.0f) * 255.0f + 0.5f);
    p[2] = static_cast<uint8_t>(std::clamp(c.b, 0.0f, 1.0f) * 255.0f + 0.5f);
    p[3] = static_cast<uint8_t>(std::clamp(c.a, 0.0f, 1.0f) * 255.0f + 0.5f);
}

engine::Sprite Blank(int32_t cents, int width, int height, float pixelsPerUnit) {
    engine::Sprite sprite;
    sprite.name = MoneySprites::Name(cents);
    sprite.width = width;
    sprite.height = height;
    sprite.pixelsPerUnit = pixelsPerUnit;
    // Zero alpha everywhere, so pixels that are never written stay transparent; the corners around
    // a coin rely on this.
    sprite.pixels.assign(static_cast<size_t>(width) * height * 4, 0);
    return sprite;
}

/// A note: its colour, a darker frame, a pale oval in the middle and one dot per step of value, so two notes
/// of one colour family still tell apart at a glance.
engine::Sprite Note(int32_t cents, Color base, int dots) {
    engine::Sprite sprite = Blank(cents, NoteWidth, NoteHeight, NotePixelsPerUnit);
    const Color frame = Color::Lerp(base, Color::black, 0.35f);
    const Color oval = Color::Lerp(base, Color::white, 0.55f);
    for (int y = 0; y < NoteHeight; ++y)
        for (int x = 0; x < NoteWidth; ++x) {
            const bool isFrame = x < 3 || y < 3 || x >= NoteWidth - 3 || y >= NoteHeight - 3;
            const float ox = (x - NoteWidth * 0.5f) / 16.0f, oy = (y - NoteHeight * 0.5f) / 13.0f;
            Color c = isFrame ? frame : (ox * ox + oy * oy < 1.0f ? oval : base);
            // Dots start at x = 10 and step by 7, so five of them end at x = 38. They are tested
            // after the oval because that last one touches its edge and must stay whole.
            for (int d = 0; d < dots; ++d) {
                const float dx = x - (10.0f + d * 7.0f), dy = y - 9.0f;
                if (dx * dx + dy * dy < 6.0f)
                    c = frame;
            }
            Put(sprite, x, y, c);
        }
    return sprite;
}

/// A coin: a disc with a rim, bigger for the bigger coins.
engine::Sprite Coin(int32_t cents, Color metal, float radius) {
    engine::Sprite sprite = Blank(cents, CoinSize, CoinSize, CoinPixelsPerUnit);
    const Color rim = Color::Lerp(metal, Color::black, 0.3f);
    for (int y = 0; y < CoinSize; ++y)
        for (int x = 0; x < CoinSize; ++x) {
            // The half-pixel shift measures from pixel centres, which keeps the disc symmetric on
            // an even-sized sprite.
            const float dx = x + 0.5f - CoinSize * 0.5f, dy = y + 0.5f - CoinSize * 0.5f;
            const float r = std::sqrt(dx * dx + dy * dy) / (CoinSize * 0.5f);
            if (r > radius)
                continue;
            // Distances are fractions of the 16-pixel half size, so a rim of 0.12 is about two
            // pixels wide.
            Put(sprite, x, y, r > radius - 0.12f ? rim : metal);
        }
    return sprite;
}

} // namespace

std::string MoneySprites::Name(int32_t cents) {
    return "Money/" + std::to_string(cents);
}

void MoneySprites::RegisterAll() {
    static bool isRegistered = false;
    if (isRegistered)
        return;
    isRegistered = true;
    const Color green = Color::FromBytes(120, 170, 110);
    engine::Sprites::Register(Name(5000), Note(5000, Color::FromBytes(214, 120, 70), 5));
    engine::Sprites::Register(Name(2000), Note(2000, green, 4));
    engine::Sprites::Register(Name(1000), Note(1000, Color::FromBytes(110, 140, 200), 3));
    engine::Sprites::Register(Name(500), Note(500, Color::FromBytes(170, 120, 190), 2));
    engine::Sprites::Register(Name(100), Note(100, Color::FromBytes(150, 170, 120), 1));
    const Color silver = Color::FromBytes(196, 198, 204);
    engine::Sprites::Register(Name(50), Coin(50, Color::FromBytes(214, 180, 80), 1.0f));
    engine::Sprites::Register(Name(25), Coin(25, silver, 0.92f));
    // Radii do not follow value: the 10-cent coin is the smallest of the five, below both the 5
    // and the 1.
    engine::Sprites::Register(Name(10), Coin(10, silver, 0.72f));
    engine::Sprites::Register(Name(5), Coin(5, silver, 0.82f));
    engine::Sprites::Register(Name(1), Coin(1, Color::FromBytes(184, 110, 70), 0.76f));
}

} // namespace Quillmarsh::Aislewise
