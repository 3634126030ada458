#pragma once
#include "engine/ui/Rect.h"

#include <memory>
#include <string>
#include <vector>

namespace engine::ui {

enum class FontStyle { Regular, Bold, Mono };

/// A TrueType face read with stb_truetype. Metrics are in em units (multiply by the font size).
/// A face whose file cannot be read still answers with fixed fallback metrics, so text lays out.
class Font {
public:
    /// The shared face of a style, loaded from the system's DejaVu fonts on first use.
    static Font& Get(FontStyle style);
    /// Reads a face; `Error()` tells why when it could not be used.
    static std::unique_ptr<Font> Load(const std::string& path);
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    bool IsLoaded() const { return info != nullptr; }
    const std::string& Error() const { return error; }

    /// Above the baseline (positive).
    float Ascent() const { return ascent; }
    /// Below the baseline (negative).
    float Descent() const { return descent; }
    float LineGap() const { return lineGap; }
    /// Baseline to baseline.
    float LineHeight() const { return ascent - descent + lineGap; }

    float Advance(char32_t code) const;
    float Kerning(char32_t left, char32_t right) const;
    /// The ink box relative to the pen on the baseline; empty for blanks.
    Rect GlyphBox(char32_t code) const;
    bool HasGlyph(char32_t code) const;

    /// A signed-distance bitmap of the glyph at `pixelsPerEm`, edge value 128, `padding` pixels
    /// of margin; `box` receives the bitmap's placement in em units. Empty for blanks.
    std::vector<unsigned char> RenderSdf(char32_t code, float pixelsPerEm, int padding, int& width, int& height,
                                         Rect& box) const;

private:
    Font() = default;
    void UseFallback(std::string reason);

    std::vector<unsigned char> data;
    struct Info;
    std::unique_ptr<Info> infoStorage;
    Info* info = nullptr;
    float emScale = 0.0f;
    float ascent = 0.8f, descent = -0.2f, lineGap = 0.15f;
    std::string error;
};

} // namespace engine::ui
