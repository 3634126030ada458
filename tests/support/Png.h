#pragma once
// Screenshots read back, for the tests that check what was drawn.
#include "engine/math/Color.h"

#include <cstddef>
#include <cstdint>
#include <stb/stb_image.h>
#include <string>
#include <type_traits>
#include <vector>

namespace testing_support {

/// A picture as RGBA bytes, rows from the top as the file stores them.
struct Png {
    int w = 0, h = 0;
    std::vector<uint8_t> rgba;

    const uint8_t* Bytes(int x, int y) const { return &rgba[(static_cast<size_t>(y) * w + x) * 4]; }
    /// Pixel coordinates from the top-left, as the image is stored.
    engine::Color At(int x, int y) const {
        const uint8_t* p = Bytes(x, y);
        return engine::Color::FromBytes(p[0], p[1], p[2]);
    }
    /// Pixels in the box (right and bottom excluded, clipped to the picture) that pass the test, which takes
    /// either a colour or the pixel's bytes.
    template <class Test> int Count(int left, int top, int right, int bottom, Test test) const {
        int found = 0;
        for (int y = top < 0 ? 0 : top; y < bottom && y < h; ++y)
            for (int x = left < 0 ? 0 : left; x < right && x < w; ++x) {
                if constexpr (std::is_invocable_v<Test, const uint8_t*>)
                    found += test(Bytes(x, y)) ? 1 : 0;
                else
                    found += test(At(x, y)) ? 1 : 0;
            }
        return found;
    }
    template <class Test> int CountAll(Test test) const { return Count(0, 0, w, h, test); }
};

/// False (and the picture left empty) when the file cannot be read.
inline bool LoadPng(const std::string& file, Png& png) {
    int channels = 0;
    uint8_t* pixels = stbi_load(file.c_str(), &png.w, &png.h, &channels, 4);
    if (!pixels) {
        png = Png{};
        return false;
    }
    png.rgba.assign(pixels, pixels + static_cast<size_t>(png.w) * png.h * 4);
    stbi_image_free(pixels);
    return true;
}

} // namespace testing_support
