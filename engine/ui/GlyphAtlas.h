#pragma once
#include "engine/ui/Font.h"
#include "engine/ui/Rect.h"

#include <cstdint>
#include <map>
#include <utility>
#include <vector>

namespace engine::ui {

/// Signed-distance glyphs of every face packed into one single-channel bitmap, added on first
/// use. One bake serves every size: the drawing shader thresholds the distance, so text stays
/// sharp from small labels to large titles. Built on the CPU, so it also works headless.
class GlyphAtlas {
public:
    struct Glyph {
        /// Texture coordinates, origin at the bitmap's first row.
        Rect uv;
        /// The bitmap's placement relative to the pen, em units, y up.
        Rect box;
        bool isBlank = true;
    };

    static constexpr int Size = 1024;
    static constexpr float PixelsPerEm = 48.0f;
    static constexpr int Padding = 6;

    static GlyphAtlas& Shared();

    const Glyph& Get(FontStyle style, char32_t code);
    const std::vector<unsigned char>& Pixels() const { return pixels; }
    /// Changes whenever a glyph is added, so a GPU copy knows to refresh.
    uint64_t Version() const { return version; }

private:
    GlyphAtlas();
    std::vector<unsigned char> pixels;
    std::map<std::pair<int, char32_t>, Glyph> glyphs;
    int penX = 1, penY = 1, rowHeight = 0;
    uint64_t version = 1;
    bool warnedFull = false;
};

} // namespace engine::ui
