/*
 * Turns text into positioned characters in two stages. Parsed characters are first split into
 * lines of advances, wrapping at the last blank where possible; then line metrics give the total
 * height, from which alignment finds the top and each line is placed downwards. Coordinates have y
 * pointing up, and descent is subtracted from ascent to get a line's height. LinkAt searches the
 * finished boxes.
 */
#include "engine/ui/TextLayout.h"

#include <algorithm>

namespace engine::ui {

int TextInfo::LinkAt(Vector2 point) const {
    // The test uses the full-height boxes, not the ink, so blanks inside a link are hit as well.
    for (const CharacterInfo& c : characters)
        if (c.link >= 0 && c.box.Contains(point))
            return c.link;
    return -1;
}

namespace {

bool IsBlank(char32_t c) {
    return c == U' ' || c == U'\t' || c == U'\u00A0';
}

struct Pending {
    // Points into the parsed text's character list, which must stay alive and unchanged until
    // placement is done.
    const StyledChar* style;
    float advance;
    float glyphOffset; // monospace centres the glyph in its cell
};

} // namespace

TextInfo LayoutText(const std::string& text, const TextSettings& settings, const Rect& area) {
    TextInfo info;
    const Font& font = Font::Get(settings.style);
    RichText rich = RichText::Parse(text, settings.fontSize, settings.color, settings.richText);
    info.linkIds = rich.linkIds;
    info.style = settings.style;

    // Break into lines of pending characters first; positions come once line heights are known.
    std::vector<std::vector<Pending>> lines(1);
    float pen = 0.0f;
    int lastBlank = -1;
    // A rect without width turns wrapping off; otherwise nearly every character would get its own
    // line.
    const bool canWrap = settings.wrap && area.width > 0.0f;
    char32_t previous = 0;
    for (const StyledChar& sc : rich.chars) {
        if (sc.code == U'\n') {
            lines.emplace_back();
            pen = 0.0f;
            lastBlank = -1;
            previous = 0;
            continue;
        }
        float faceAdvance = font.Advance(sc.code) * sc.size;
        float advance = sc.monospace > 0 ? sc.monospace : faceAdvance;
        float kern = (sc.monospace > 0 || !previous) ? 0.0f : font.Kerning(previous, sc.code) * sc.size;
        // Half the spare room goes before the glyph: a cell of 14 around a face advance of 10
        // gives an offset of 2.
        float offset = sc.monospace > 0 ? (sc.monospace - faceAdvance) * 0.5f : 0.0f;
        auto& line = lines.back();
        // Blanks never start a wrap, so they may hang past the edge. A line must hold something
        // before it can break, which lets a character wider than the rect still be placed.
        if (canWrap && !IsBlank(sc.code) && !line.empty() && pen + kern + advance > area.width + 1e-3f) {
            std::vector<Pending> carried;
            // The unfinished word moves down and the blank stays. With advances of 10 and width
            // 50, "ab cde" overflows at "e": "cd" is carried, the pen restarts at 20 and "e" takes
            // it to 30. Without a blank the break falls right before the current character.
            if (lastBlank >= 0) {
                carried.assign(line.begin() + lastBlank + 1, line.end());
                line.resize(static_cast<size_t>(lastBlank) + 1);
            }
            lines.emplace_back(std::move(carried));
            pen = 0.0f;
            for (const Pending& p : lines.back())
                pen += p.advance;
            lastBlank = -1;
            kern = 0.0f;
        }
        // Kerning counts in both the advance and the offset, so an advance of 10 with kerning -1
        // makes a box 9 wide whose glyph starts 1 to its left.
        lines.back().push_back({&sc, advance + kern, offset + kern});
        pen += advance + kern;
        if (IsBlank(sc.code))
            lastBlank = static_cast<int>(lines.back().size()) - 1;
        previous = sc.code;
    }

    // Line metrics from the largest size on each line (an empty line keeps the base size).
    float totalHeight = 0.0f;
    std::vector<LineInfo> metrics;
    for (auto& line : lines) {
        float size = 0.0f;
        for (const Pending& p : line)
            size = std::max(size, p.style->size);
        if (size <= 0.0f)
            size = settings.fontSize;
        LineInfo li;
        li.ascent = font.Ascent() * size;
        li.descent = font.Descent() * size;
        float width = 0.0f, visibleWidth = 0.0f;
        for (const Pending& p : line) {
            width += p.advance;
            // The width is noted only at non-blank characters, so trailing blanks do not disturb
            // alignment while inner ones count.
            if (!IsBlank(p.style->code))
                visibleWidth = width;
        }
        li.width = visibleWidth;
        float gap = font.LineGap() * size + settings.lineSpacing * settings.fontSize;
        totalHeight += (metrics.empty() ? 0.0f : gap) + li.ascent - li.descent;
        metrics.push_back(li);
    }

    // The enum lists three columns per row, so Center, 4, gives column 1 and row 1. Reordering it
    // would break this.
    int column = static_cast<int>(settings.alignment) % 3;
    int row = static_cast<int>(settings.alignment) / 3;
    float top = area.y + area.height;
    // In a rect from 0 to 100, text 40 high starts at 70 when centred and at 40 when
    // bottom-aligned.
    if (row == 1)
        top = area.y + area.height * 0.5f + totalHeight * 0.5f;
    if (row == 2)
        top = area.y + totalHeight;

    float y = top;
    float widest = 0.0f;
    for (size_t l = 0; l < lines.size(); ++l) {
        LineInfo& li = metrics[l];
        // Recovers the line's size from its metrics, so the gaps here match those summed into
        // totalHeight.
        float size = (li.ascent - li.descent) / (font.Ascent() - font.Descent());
        if (l > 0)
            y -= font.LineGap() * size + settings.lineSpacing * settings.fontSize;
        li.baseline = y - li.ascent;
        y = li.baseline + li.descent;
        li.firstCharacter = static_cast<int>(info.characters.size());
        li.characterCount = static_cast<int>(lines[l].size());
        widest = std::max(widest, li.width);
        float x = area.x;
        if (column == 1)
            x = area.x + (area.width - li.width) * 0.5f;
        if (column == 2)
            x = area.x + area.width - li.width;
        for (const Pending& p : lines[l]) {
            CharacterInfo ci;
            const StyledChar& sc = *p.style;
            ci.code = sc.code;
            ci.color = sc.color;
            ci.size = sc.size;
            ci.link = sc.link;
            ci.line = static_cast<int>(l);
            ci.box = {x, li.baseline + li.descent, p.advance, li.ascent - li.descent};
            Rect ink = font.GlyphBox(sc.code);
            ci.pen = {x + p.glyphOffset, li.baseline};
            ci.isVisible = !IsBlank(sc.code) && ink.width > 0 && ink.height > 0;
            if (ci.isVisible)
                ci.glyph = {x + p.glyphOffset + ink.x * sc.size, li.baseline + ink.y * sc.size, ink.width * sc.size,
                            ink.height * sc.size};
            info.characters.push_back(ci);
            x += p.advance;
        }
        info.lines.push_back(li);
    }
    info.preferredSize = {widest, totalHeight};
    return info;
}

} // namespace engine::ui
