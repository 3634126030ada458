#include "engine/serial/BoundedJson.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace engine {

namespace {

/// nlohmann's message without its exception tag: "parse error at line 2, column 5: ...".
std::string ParseMessage(const char* what) {
    std::string text = what;
    if (!text.empty() && text.front() == '[') {
        size_t end = text.find("] ");
        if (end != std::string::npos)
            text.erase(0, end + 2);
    }
    return text;
}

} // namespace

std::string BoundedJson::CheckDepth(std::string_view text) {
    // A scan, not a parse: the parser keeps its own stack on the heap, but copying, comparing or writing the
    // value it builds recurses once per level.
    int depth = 0;
    bool inString = false, escaped = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > MaxDepth)
                return fmt::format("nested deeper than {} levels (at byte {})", MaxDepth, i);
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return {};
}

Result<nlohmann::json> BoundedJson::Parse(std::string_view text) {
    if (std::string deep = CheckDepth(text); !deep.empty())
        return Failure(std::move(deep));
    try {
        return nlohmann::json::parse(text);
    } catch (const nlohmann::json::exception& e) {
        return Failure(ParseMessage(e.what()));
    }
}

} // namespace engine
