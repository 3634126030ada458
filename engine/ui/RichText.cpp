/*
 * Turns UTF-8 label text into a flat list of styled characters. Parse decodes the text to code
 * points and walks them with a State whose stacks hold the colour, size and monospace width in
 * force; ApplyTag pushes and pops them, and each emitted character copies the tops. The bottom
 * entry of each stack is the base value and is never popped, so there is always a top to read. A
 * tag that is not accepted stays in the output as text.
 */
#include "engine/ui/RichText.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <optional>

namespace engine::ui {

// A malformed sequence yields one replacement character and reading resumes at the very next byte,
// so the text after it is not swallowed.
std::u32string DecodeUtf8(std::string_view s) {
    std::u32string out;
    out.reserve(s.size());
    for (size_t i = 0; i < s.size();) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        if (c < 0x80) {
            out.push_back(c);
            ++i;
            continue;
        }
        // The lead byte's top bits give the number of bytes that follow: 0xE2 shifted right by 4
        // is 0xE, so two. A stray continuation byte matches no pattern and gives -1.
        int extra = (c >> 5) == 0x6 ? 1 : (c >> 4) == 0xE ? 2 : (c >> 3) == 0x1E ? 3 : -1;
        // A sequence cut off by the end of the text is refused here, before the loop below would
        // read past it.
        if (extra < 0 || i + static_cast<size_t>(extra) >= s.size()) {
            out.push_back(U'\uFFFD');
            ++i;
            continue;
        }
        // The mask strips the length bits, then each following byte adds six: 0xE2 0x82 0xAC goes
        // from 0x2 to 0x82 to 0x20AC.
        char32_t code = extra == 1 ? (c & 0x1F) : extra == 2 ? (c & 0x0F) : (c & 0x07);
        bool ok = true;
        for (int k = 1; k <= extra; ++k) {
            unsigned char cc = static_cast<unsigned char>(s[i + static_cast<size_t>(k)]);
            if ((cc & 0xC0) != 0x80) {
                ok = false;
                break;
            }
            code = (code << 6) | (cc & 0x3F);
        }
        if (!ok) {
            out.push_back(U'\uFFFD');
            ++i;
            continue;
        }
        out.push_back(code);
        i += static_cast<size_t>(extra) + 1;
    }
    return out;
}

namespace {

// Tag names match in either case. Wider characters become question marks, so a name containing one
// matches no tag.
std::string Lower(std::u32string_view s) {
    std::string out;
    for (char32_t c : s)
        out.push_back(c < 128 ? static_cast<char>(std::tolower(static_cast<int>(c))) : '?');
    return out;
}

std::string Narrow(std::u32string_view s) {
    std::string out;
    for (char32_t c : s) {
        // Link ids are URLs in practice; re-encode anything wider as UTF-8.
        if (c < 0x80)
            out.push_back(static_cast<char>(c));
        else if (c < 0x800) {
            // Two bytes hold 5 and 6 bits: 0xE9 becomes 0xC3 0xA9.
            out.push_back(static_cast<char>(0xC0 | (c >> 6)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else if (c < 0x10000) {
            out.push_back(static_cast<char>(0xE0 | (c >> 12)));
            out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else {
            out.push_back(static_cast<char>(0xF0 | (c >> 18)));
            out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        }
    }
    return out;
}

std::string Unquote(std::string v) {
    // Only a matching pair comes off. The length check keeps a single quote mark from counting as
    // both ends.
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
        return v.substr(1, v.size() - 2);
    return v;
}

std::optional<float> ParseNumber(std::string_view s) {
    // from_chars takes a leading minus but not a plus.
    if (!s.empty() && s.front() == '+')
        s.remove_prefix(1);
    float value = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    // The number must use up the whole text, so "12abc" is refused rather than read as 12.
    if (ec != std::errc() || end != s.data() + s.size())
        return std::nullopt;
    return value;
}

/// A length as tags write it: "70%", "0.7em", "+4", "-4" or "24", resolved against `reference`
/// (percent and em) and `current` (signed offsets, only where `allowOffset`).
std::optional<float> ParseLength(std::string v, float reference, float current, bool allowOffset) {
    v = Unquote(std::move(v));
    if (v.empty())
        return std::nullopt;
    if (v.back() == '%') {
        auto n = ParseNumber(std::string_view(v).substr(0, v.size() - 1));
        return n ? std::optional<float>(*n / 100.0f * reference) : std::nullopt;
    }
    if (v.size() > 2 && v.ends_with("em")) {
        auto n = ParseNumber(std::string_view(v).substr(0, v.size() - 2));
        return n ? std::optional<float>(*n * reference) : std::nullopt;
    }
    if (v.size() > 2 && v.ends_with("px"))
        v.resize(v.size() - 2);
    auto n = ParseNumber(v);
    if (!n)
        return std::nullopt;
    // The sign is looked up in the text because "+4" and "4" parse alike: with a current size of
    // 24 they give 28 and 4. Percent and em values have returned above, so a sign on them is no
    // offset.
    if (allowOffset && (v.front() == '+' || v.front() == '-'))
        return current + *n;
    return *n;
}

// The style in force during parsing. The stacks let a closing tag bring back the enclosing value;
// link is a single index into linkIds, -1 for none, so closing an inner link does not restore an
// outer one.
struct State {
    std::vector<Color> colors;
    std::vector<float> sizes;
    std::vector<float> monospaces;
    int link = -1;
};

/// Applies one tag's body (between the angle brackets); false when it is not a tag we know.
bool ApplyTag(std::u32string_view body, State& st, RichText& out, float baseSize) {
    if (body.empty())
        return false;
    bool closing = body.front() == U'/';
    if (closing)
        body.remove_prefix(1);
    size_t eq = body.find(U'=');
    std::string name = Lower(body.substr(0, eq));
    std::u32string_view rawValue = eq == std::u32string_view::npos ? std::u32string_view() : body.substr(eq + 1);
    std::string value = Narrow(rawValue);
    bool hasValue = eq != std::u32string_view::npos;

    if (closing) {
        if (hasValue)
            return false;
        // With only the base value left, a closing tag is refused and so shown as text.
        if (name == "color" && st.colors.size() > 1)
            st.colors.pop_back();
        else if (name == "size" && st.sizes.size() > 1)
            st.sizes.pop_back();
        else if (name == "mspace" && st.monospaces.size() > 1)
            st.monospaces.pop_back();
        else if (name == "link" && st.link >= 0)
            st.link = -1;
        else
            return false;
        return true;
    }
    if (!hasValue)
        return false;
    if (name == "color") {
        std::string v = Unquote(value);
        std::optional<Color> c = v.starts_with('#') ? Color::FromHex(v) : ColorByName(v);
        if (!c)
            return false;
        st.colors.push_back(*c);
        return true;
    }
    if (name == "size") {
        // Percent and em refer to the base size, so nested tags do not compound, while offsets
        // build on the current size: with base 20, inside "150%", "50%" gives 10 and "+4" gives
        // 34.
        auto size = ParseLength(value, baseSize, st.sizes.back(), true);
        if (!size || *size < 0)
            return false;
        st.sizes.push_back(*size);
        return true;
    }
    if (name == "mspace") {
        // Here em and percent refer to the size in force, so the order of nested size and mspace
        // tags matters.
        auto space = ParseLength(value, st.sizes.back(), 0.0f, false);
        if (!space || *space < 0)
            return false;
        st.monospaces.push_back(*space);
        return true;
    }
    if (name == "link") {
        // Ids are only ever appended, so the indices stored in earlier characters stay valid.
        out.linkIds.push_back(Unquote(Narrow(rawValue)));
        st.link = static_cast<int>(out.linkIds.size()) - 1;
        return true;
    }
    return false;
}

} // namespace

RichText RichText::Parse(std::string_view text, float baseSize, Color baseColor, bool isRich) {
    RichText out;
    std::u32string codes = DecodeUtf8(text);
    State st;
    st.colors.push_back(baseColor);
    st.sizes.push_back(baseSize);
    st.monospaces.push_back(0.0f);
    out.chars.reserve(codes.size());
    auto emit = [&](char32_t c) {
        Color color = st.colors.back();
        // The base colour is left out, as its opacity would otherwise be applied twice.
        if (st.colors.size() > 1)
            color.a *= baseColor.a; // tag colours keep the label's own opacity
        out.chars.push_back({c, color, st.sizes.back(), st.monospaces.back(), st.link});
    };
    for (size_t i = 0; i < codes.size(); ++i) {
        char32_t c = codes[i];
        if (isRich && c == U'<') {
            size_t close = codes.find(U'>', i + 1);
            size_t nextOpen = codes.find(U'<', i + 1);
            // If another opening bracket comes before the closing one, this one is plain text: in
            // "a < b <size=50%>" the first is emitted and the second starts the tag.
            if (close != std::u32string::npos && (nextOpen == std::u32string::npos || close < nextOpen)) {
                std::u32string_view body(codes.data() + i + 1, close - i - 1);
                if (ApplyTag(body, st, out, baseSize)) {
                    // The loop's own increment then steps past the closing bracket.
                    i = close;
                    continue;
                }
            }
        }
        // Dropped in plain text too, so a CRLF pair leaves just the line feed.
        if (c == U'\r')
            continue;
        emit(c);
    }
    return out;
}

} // namespace engine::ui
