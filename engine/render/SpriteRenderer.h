#pragma once
#include "engine/core/Component.h"
#include "engine/math/Bounds.h"
#include "engine/math/Color.h"
#include "engine/math/Types.h"
#include "engine/render/Sprite.h"

#include <memory>
#include <string_view>

namespace engine {

/// A sprite on a quad in its object's local XY plane, centred on the object, readable when seen
/// along the object's +Z axis, and visible from both sides.
class SpriteRenderer : public Component {
public:
    /// false (and no change) with an error when no sprite has that name.
    bool SetSprite(std::string_view name);
    void SetSprite(std::shared_ptr<const Sprite> value) { sprite = std::move(value); }
    const std::shared_ptr<const Sprite>& GetSprite() const { return sprite; }

    Color color = Color::white;
    /// World units before the transform's scale; zero uses the sprite's natural size.
    Vector2 size{0, 0};

    /// Local size actually drawn.
    Vector2 DrawSize() const;
    engine::Bounds Bounds() const;

private:
    std::shared_ptr<const Sprite> sprite;
};

} // namespace engine
