#pragma once
#include "engine/math/Types.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

/// An image drawn on quads: RGBA8 pixels, rows from the top. Sprites are generated in code and
/// registered by name (see Sprites); renderers and UI images refer to them by that name.
struct Sprite {
    std::string name;
    int width = 0;
    int height = 0;
    /// width * height * 4 bytes, rows from the top.
    std::vector<uint8_t> pixels;
    /// Pixels per world unit, for sprite renderers left at their natural size.
    float pixelsPerUnit = 100.0f;
    /// Nine-slice border in pixels: left, bottom, right, top; zero for a plain image.
    Vector4 border{0, 0, 0, 0};

    bool IsValid() const { return width > 0 && height > 0 && pixels.size() == static_cast<size_t>(width) * height * 4; }
    /// Natural size in world units.
    Vector2 WorldSize() const {
        float ppu = pixelsPerUnit > 0 ? pixelsPerUnit : 100.0f;
        return {static_cast<float>(width) / ppu, static_cast<float>(height) / ppu};
    }
};

} // namespace engine
