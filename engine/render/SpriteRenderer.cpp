/*
 * Looks sprites up by name, keeping the current one when the lookup fails, and derives the drawn
 * size, from which Bounds builds its flat local box.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Sprites.h"

namespace engine {

bool SpriteRenderer::SetSprite(std::string_view name) {
    auto found = Sprites::Find(name);
    if (!found) {
        Log::Error("sprite renderer on '{}': no sprite named '{}'", GetGameObject().Name(), name);
        return false;
    }
    sprite = std::move(found);
    return true;
}

Vector2 SpriteRenderer::DrawSize() const {
    // Both components must be positive: (2, 0) still gives the natural size.
    if (size.x > 0 && size.y > 0)
        return size;
    return sprite ? sprite->WorldSize() : Vector2(0, 0);
}

engine::Bounds SpriteRenderer::Bounds() const {
    Vector2 s = DrawSize();
    engine::Bounds local(Vector3(0), Vector3(s.x, s.y, 0));
    return local.Transformed(GetTransform().LocalToWorldMatrix());
}

} // namespace engine
