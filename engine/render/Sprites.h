#pragma once
#include "engine/render/Sprite.h"

#include <memory>
#include <string>
#include <string_view>

namespace engine {

/// The process-wide table of sprites by name.
class Sprites {
public:
    /// Replaces any sprite of that name; refused with an error when the pixels do not match the size.
    static bool Register(std::string name, Sprite sprite);
    /// nullptr when no sprite has that name.
    static std::shared_ptr<const Sprite> Find(std::string_view name);
    static void Clear();
    /// A plain rectangle of one colour, for placeholders and solid UI images.
    static Sprite Solid(std::string name, int width, int height, uint32_t rgba);
};

} // namespace engine
