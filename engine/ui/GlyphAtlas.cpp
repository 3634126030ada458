/*
 * Renders each glyph on first request and packs it into rows from left to right, remembering the
 * result per style and character.
 */
#include "engine/ui/GlyphAtlas.h"

#include "engine/core/Log.h"

namespace engine::ui {

GlyphAtlas& GlyphAtlas::Shared() {
    static GlyphAtlas atlas;
    return atlas;
}

GlyphAtlas::GlyphAtlas() : pixels(static_cast<size_t>(Size) * Size, 0) {}

const GlyphAtlas::Glyph& GlyphAtlas::Get(FontStyle style, char32_t code) {
    auto key = std::make_pair(static_cast<int>(style), code);
    if (auto it = glyphs.find(key); it != glyphs.end())
        return it->second;
    // The entry is stored before rendering, so blanks and glyphs that did not fit are remembered
    // as blank and not rendered again. References stay valid because map nodes do not move.
    Glyph& glyph = glyphs[key];
    int w = 0, h = 0;
    Rect box;
    std::vector<unsigned char> sdf = Font::Get(style).RenderSdf(code, PixelsPerEm, Padding, w, h, box);
    if (sdf.empty())
        return glyph;
    // Keeps one free pixel around glyphs: at penX 1000, a width of 30 needs 1031 and starts a new
    // row.
    if (penX + w + 1 > Size) {
        penX = 1;
        penY += rowHeight + 1;
        rowHeight = 0;
    }
    if (penY + h + 1 > Size) {
        if (!warnedFull)
            Log::Warning("Glyph atlas is full; further characters are not drawn");
        warnedFull = true;
        return glyph;
    }
    for (int row = 0; row < h; ++row)
        for (int col = 0; col < w; ++col)
            pixels[static_cast<size_t>(penY + row) * Size + static_cast<size_t>(penX + col)] =
                sdf[static_cast<size_t>(row) * w + col];
    constexpr float inv = 1.0f / Size;
    glyph.uv = {penX * inv, penY * inv, w * inv, h * inv};
    glyph.box = box;
    glyph.isBlank = false;
    penX += w + 1;
    rowHeight = std::max(rowHeight, h);
    ++version;
    return glyph;
}

} // namespace engine::ui
