/*
 * Paints the display's pictures in code: each is a square RGBA bitmap made by running a small
 * shading function over its pixels. Paint does the sampling and the conversion to bytes, Inside
 * turns a signed distance into edge coverage, and BoxCoverage joins four such edges into a
 * rectangle. RegisterAll combines them into shapes and hands each finished sprite to the engine
 * under its public name.
 */
#include "content/player/HudSprites.h"

#include "engine/render/Sprites.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>

namespace Quillmarsh::Aislewise {

namespace {

struct Rgba {
    float r, g, b, a;
};

/// Pixel centres are sampled at their middle, so edges come out anti-aliased by the coverage functions.
engine::Sprite Paint(const char* name, int size, const std::function<Rgba(float x, float y)>& shade) {
    engine::Sprite sprite;
    sprite.name = name;
    sprite.width = sprite.height = size;
    sprite.pixels.resize(static_cast<size_t>(size) * size * 4);
    for (int py = 0; py < size; ++py)
        for (int px = 0; px < size; ++px) {
            // -1..1 across the sprite, y up.
            const float x = (static_cast<float>(px) + 0.5f) / static_cast<float>(size) * 2.0f - 1.0f;
            // Row 0 is the top of the picture, hence the flip: at size 128 the first row samples y
            // = 0.992 and the last y = -0.992.
            const float y = 1.0f - (static_cast<float>(py) + 0.5f) / static_cast<float>(size) * 2.0f;
            const Rgba c = shade(x, y);
            uint8_t* p = &sprite.pixels[(static_cast<size_t>(py) * size + px) * 4];
            // Clamping comes first because converting a float beyond the byte's range is
            // undefined; adding 0.5 rounds to nearest, so 0.85 gives 217.25 and is stored as 217.
            p[0] = static_cast<uint8_t>(std::clamp(c.r, 0.0f, 1.0f) * 255.0f + 0.5f);
            p[1] = static_cast<uint8_t>(std::clamp(c.g, 0.0f, 1.0f) * 255.0f + 0.5f);
            p[2] = static_cast<uint8_t>(std::clamp(c.b, 0.0f, 1.0f) * 255.0f + 0.5f);
            p[3] = static_cast<uint8_t>(std::clamp(c.a, 0.0f, 1.0f) * 255.0f + 0.5f);
        }
    return sprite;
}

/// 1 inside the edge, 0 outside, over about one pixel of a sprite `size` wide.
float Inside(float distanceToEdge, int size) {
    // The distance is in -1..1 units, where one pixel is 2 / size wide, so size / 2 converts it to
    // pixels. A sample right on the edge gets 0.5, and half a pixel to either side reaches 1 or 0.
    return std::clamp(0.5f + distanceToEdge * static_cast<float>(size) * 0.5f, 0.0f, 1.0f);
}

float BoxCoverage(float x, float y, float left, float bottom, float right, float top, int size) {
    // The smallest coverage wins, so being outside one side is enough to give 0.
    return std::min({Inside(x - left, size), Inside(right - x, size), Inside(y - bottom, size), Inside(top - y, size)});
}

} // namespace

void HudSprites::RegisterAll() {
    static bool isRegistered = false;
    if (isRegistered)
        return;
    isRegistered = true;

    engine::Sprites::Register(Disc, Paint(Disc, 128, [](float x, float y) {
                                  return Rgba{1, 1, 1, Inside(1.0f - std::hypot(x, y), 128)};
                              }));
    engine::Sprites::Register(Ring, Paint(Ring, 128, [](float x, float y) {
                                  const float r = std::hypot(x, y);
                                  // Both edges must cover the pixel, which leaves the band from
                                  // 0.78 to 1: at r = 0.5 the outer edge gives 1 but the inner one
                                  // 0.
                                  return Rgba{1, 1, 1, std::min(Inside(1.0f - r, 128), Inside(r - 0.78f, 128))};
                              }));
    engine::Sprites::Register(Crosshair, Paint(Crosshair, 32, [](float x, float y) {
                                  const float r = std::hypot(x, y);
                                  const float dot = Inside(0.55f - r, 32);
                                  // Colour and alpha end at different radii. At r = 0.75 the dot
                                  // is already 0 while alpha is still 0.85, and that black band is
                                  // the rim.
                                  return Rgba{dot, dot, dot, 0.85f * Inside(0.95f - r, 32)};
                              }));
    // A closed carton seen from the front: a body, a lighter lid band and the tape line.
    engine::Sprites::Register(EmptyBox, Paint(EmptyBox, 96, [](float x, float y) {
                                  const float body = BoxCoverage(x, y, -0.8f, -0.75f, 0.8f, 0.35f, 96);
                                  const float lid = BoxCoverage(x, y, -0.9f, 0.35f, 0.9f, 0.7f, 96);
                                  const float tape = BoxCoverage(x, y, -0.09f, -0.2f, 0.09f, 0.7f, 96);
                                  // Alpha is the union of body and lid; the tape lies wholly
                                  // within them and adds none.
                                  Rgba c{0.74f, 0.55f, 0.34f, std::max(body, lid)};
                                  if (lid > 0.5f) {
                                      c.r = 0.84f;
                                      c.g = 0.66f;
                                      c.b = 0.43f;
                                  }
                                  // Tested after the lid, so the tape's colour replaces the lid's
                                  // where they overlap.
                                  if (tape > 0.5f && c.a > 0.5f) {
                                      c.r = 0.93f;
                                      c.g = 0.86f;
                                      c.b = 0.70f;
                                  }
                                  return c;
                              }));
}

} // namespace Quillmarsh::Aislewise
