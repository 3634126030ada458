#pragma once
#include "engine/math/Color.h"
#include "engine/ui/Font.h"
#include "engine/ui/Rect.h"
#include "engine/ui/RichText.h"

#include <string>
#include <vector>

namespace engine::ui {

enum class TextAlignment { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

struct TextSettings {
    float fontSize = 24.0f;
    FontStyle style = FontStyle::Regular;
    TextAlignment alignment = TextAlignment::TopLeft;
    /// Breaks lines at blanks to fit the width (a word longer than the width breaks where it must).
    bool wrap = true;
    /// Extra space between lines, in em of the base size.
    float lineSpacing = 0.0f;
    bool richText = true;
    Color color = Color::white;
};

/// One laid-out character, in the frame of the rect the text was laid out in.
struct CharacterInfo {
    char32_t code = 0;
    /// The pen advance by the line's height: what a pointer hits.
    Rect box;
    /// Where the glyph's ink is drawn; empty for blanks.
    Rect glyph;
    /// The glyph's origin on the baseline.
    Vector2 pen{0, 0};
    Color color;
    float size = 0.0f;
    int link = -1;
    int line = 0;
    bool isVisible = false;
};

struct LineInfo {
    int firstCharacter = 0;
    int characterCount = 0;
    float width = 0.0f;
    float baseline = 0.0f;
    float ascent = 0.0f;
    float descent = 0.0f;
};

/// What a text's layout tells: characters, lines, links and the space it needs.
struct TextInfo {
    std::vector<CharacterInfo> characters;
    std::vector<LineInfo> lines;
    std::vector<std::string> linkIds;
    FontStyle style = FontStyle::Regular;
    /// The tightest size holding every line (widest line, total height).
    Vector2 preferredSize{0, 0};

    /// The link whose characters cover the point (in the layout's frame), or -1.
    int LinkAt(Vector2 point) const;
};

/// Lays rich text into a rect with the face's metrics. Pure: the same input gives the same boxes
/// with or without a window.
TextInfo LayoutText(const std::string& text, const TextSettings& settings, const Rect& area);

} // namespace engine::ui
