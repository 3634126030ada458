/*
 * Keeps immutable sprites in a registry keyed by name. Registration checks the pixels, writes the
 * key into the sprite and stores it behind a shared pointer that lookups copy out, so a sprite in
 * use outlives its replacement or a clear. Solid only builds a sprite; the caller registers it if
 * it should be found by name.
 */
#include "engine/render/Sprites.h"

#include "engine/core/Log.h"

#include "engine/serial/NamedRegistry.h"

namespace engine {
namespace {
NamedRegistry<std::shared_ptr<const Sprite>>& Table() {
    auto& registry = NamedRegistry<std::shared_ptr<const Sprite>>::Shared();
    if (registry.Kind() != "sprite")
        registry.SetKind("sprite");
    return registry;
}
} // namespace

bool Sprites::Register(std::string name, Sprite sprite) {
    if (!sprite.IsValid()) {
        Log::Error("sprite '{}': {}x{} needs {} bytes of pixels, has {}", name, sprite.width, sprite.height,
                   static_cast<long long>(sprite.width) * sprite.height * 4, sprite.pixels.size());
        return false;
    }
    // Copied here because the next line moves the name away as the key.
    sprite.name = name;
    Table().Register(std::move(name), std::make_shared<const Sprite>(std::move(sprite)));
    return true;
}

std::shared_ptr<const Sprite> Sprites::Find(std::string_view name) {
    const auto* found = Table().Find(name);
    return found ? *found : nullptr;
}

void Sprites::Clear() {
    Table().Clear();
}

Sprite Sprites::Solid(std::string name, int width, int height, uint32_t rgba) {
    Sprite sprite;
    sprite.name = std::move(name);
    sprite.width = width;
    sprite.height = height;
    sprite.pixels.resize(static_cast<size_t>(width) * height * 4);
    for (size_t i = 0; i < sprite.pixels.size(); i += 4) {
        // The top byte comes first: 0xFF8000FF is stored as 255, 128, 0, 255.
        sprite.pixels[i] = static_cast<uint8_t>(rgba >> 24);
        sprite.pixels[i + 1] = static_cast<uint8_t>(rgba >> 16);
        sprite.pixels[i + 2] = static_cast<uint8_t>(rgba >> 8);
        sprite.pixels[i + 3] = static_cast<uint8_t>(rgba);
    }
    return sprite;
}

} // namespace engine
