/*
 * Loads TrueType faces through stb_truetype and answers metric and bitmap queries in em units.
 * Load leaves info set only for a usable face, and the queries test that pointer to choose between
 * the face and fixed fallback values.
 */
#include "engine/ui/Font.h"

#include "engine/core/Log.h"

#include <stb/stb_truetype.h>

#include <array>
#include <fstream>
#include <iterator>

namespace engine::ui {

// Defined here so that the stb header stays out of Font.h.
struct Font::Info {
    stbtt_fontinfo face;
};

namespace {
// Fallback metrics when no face could be read: a plain monospaced box per character.
constexpr float FallbackAdvance = 0.6f;

const char* StylePath(FontStyle style) {
    switch (style) {
    case FontStyle::Bold:
        return "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
    case FontStyle::Mono:
        return "/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf";
    default:
        return "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    }
}
} // namespace

// Defaulted here, where Info is complete, because unique_ptr needs the full type to delete it.
Font::~Font() = default;

// A face that failed to load is kept in its slot as well, so the error is logged once per style
// and the file is not tried again.
Font& Font::Get(FontStyle style) {
    static std::array<std::unique_ptr<Font>, 3> faces;
    auto& slot = faces[static_cast<size_t>(style)];
    if (!slot) {
        slot = Load(StylePath(style));
        if (!slot->IsLoaded())
            Log::Error("Font: {}; text uses fallback metrics", slot->Error());
    }
    return *slot;
}

// Never returns null: a failure yields a font in fallback mode with Error() set.
std::unique_ptr<Font> Font::Load(const std::string& path) {
    std::unique_ptr<Font> font(new Font());
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        font->UseFallback("cannot open font file " + path);
        return font;
    }
    // stb keeps a pointer into these bytes instead of copying them, so data must not change while
    // the face is in use.
    font->data.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    font->infoStorage = std::make_unique<Info>();
    int offset = stbtt_GetFontOffsetForIndex(font->data.data(), 0);
    if (font->data.empty() || offset < 0 || !stbtt_InitFont(&font->infoStorage->face, font->data.data(), offset)) {
        font->UseFallback("not a TrueType font: " + path);
        return font;
    }
    font->info = font->infoStorage.get();
    // Converts font units to em: with 2048 units per em, an advance of 1024 becomes 0.5.
    font->emScale = stbtt_ScaleForMappingEmToPixels(&font->info->face, 1.0f);
    int a, d, g;
    stbtt_GetFontVMetrics(&font->info->face, &a, &d, &g);
    font->ascent = a * font->emScale;
    font->descent = d * font->emScale;
    font->lineGap = g * font->emScale;
    return font;
}

// Ascent, descent and line gap keep their initial values, which gives a line height of 0.8 + 0.2 +
// 0.15 = 1.15 em.
void Font::UseFallback(std::string reason) {
    info = nullptr;
    infoStorage.reset();
    error = std::move(reason);
}

// Glyph index 0 is the face's missing-glyph entry, so it counts as not having the character.
bool Font::HasGlyph(char32_t code) const {
    return info && stbtt_FindGlyphIndex(&info->face, static_cast<int>(code)) != 0;
}

float Font::Advance(char32_t code) const {
    if (!info)
        return FallbackAdvance;
    int advance, bearing;
    stbtt_GetCodepointHMetrics(&info->face, static_cast<int>(code), &advance, &bearing);
    return advance * emScale;
}

float Font::Kerning(char32_t left, char32_t right) const {
    if (!info)
        return 0.0f;
    return stbtt_GetCodepointKernAdvance(&info->face, static_cast<int>(left), static_cast<int>(right)) * emScale;
}

Rect Font::GlyphBox(char32_t code) const {
    if (!info) {
        if (code == U' ')
            return {};
        // Centres a 0.5 em wide box in the 0.6 em advance, leaving 0.05 em on each side.
        return {0.05f, 0.0f, FallbackAdvance - 0.1f, 0.7f};
    }
    int x0, y0, x1, y1;
    if (!stbtt_GetCodepointBox(&info->face, static_cast<int>(code), &x0, &y0, &x1, &y1))
        return {};
    return {x0 * emScale, y0 * emScale, (x1 - x0) * emScale, (y1 - y0) * emScale};
}

std::vector<unsigned char> Font::RenderSdf(char32_t code, float pixelsPerEm, int padding, int& width, int& height,
                                           Rect& box) const {
    width = height = 0;
    box = {};
    if (!info)
        return {};
    // Takes font units straight to bitmap pixels. The placement is later divided by pixelsPerEm to
    // return to em: at 48 pixels per em, a yoff of -40 and a height of 52 put the bottom at -0.25
    // em and the top at about 0.83.
    float scale = emScale * pixelsPerEm;
    int xoff = 0, yoff = 0;
    // 128 on the edge, falling by 128/padding per pixel, so the margin spans the full range.
    unsigned char* sdf = stbtt_GetCodepointSDF(&info->face, scale, static_cast<int>(code), padding, 128,
                                               128.0f / static_cast<float>(padding), &width, &height, &xoff, &yoff);
    if (!sdf) {
        width = height = 0;
        return {};
    }
    // Copied out because stb's own buffer is freed right after.
    std::vector<unsigned char> pixels(sdf, sdf + static_cast<size_t>(width) * static_cast<size_t>(height));
    stbtt_FreeSDF(sdf, nullptr);
    // stb's bitmap rows run downward from y offset `yoff` (y down); turn the placement into em, y up.
    box = {xoff / pixelsPerEm, -(yoff + height) / pixelsPerEm, width / pixelsPerEm, height / pixelsPerEm};
    return pixels;
}

} // namespace engine::ui
