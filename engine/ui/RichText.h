#pragma once
#include "engine/math/Color.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine::ui {

/// One character of parsed rich text with the style in force where it stands.
struct StyledChar {
    char32_t code = 0;
    Color color;
    /// Absolute size in the text's units.
    float size = 0.0f;
    /// Fixed advance in the text's units; 0 for the face's own advance.
    float monospace = 0.0f;
    /// Index into the parsed links; -1 outside every link.
    int link = -1;
};

/// Rich text with its tags applied: `<color=name>`, `<color=#RRGGBB[AA]>`, `<size=70%>`, `<size=24>`,
/// `<size=+4>`, `<size=1.5em>`, `<mspace=0.7em>`, `<mspace=12>`, `<link="id">` or `<link=id>`, and
/// their closing tags. A tag left open runs to the end; a closing tag with nothing open and any tag
/// that is not understood are shown as plain characters.
struct RichText {
    std::vector<StyledChar> chars;
    std::vector<std::string> linkIds;

    /// `baseSize` is what percentages and em refer to; with `isRich` false tags are plain text.
    static RichText Parse(std::string_view text, float baseSize, Color baseColor, bool isRich = true);
};

/// UTF-8 to code points; malformed bytes become U+FFFD.
std::u32string DecodeUtf8(std::string_view text);

} // namespace engine::ui
