#pragma once
#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/ui/TextLayout.h"

#include <optional>
#include <string>

namespace engine::ui {

/// Rich text in the 3D scene (labels on boxes, shelves and racks, the store's name board), in its
/// object's local XY plane, centred on the object and readable when seen along its +Z axis.
/// Laid out like widget text, in world units.
class WorldText final : public Component {
public:
    std::string text;
    /// World units per em.
    float fontSize = 0.25f;
    FontStyle fontStyle = FontStyle::Regular;
    TextAlignment alignment = TextAlignment::Center;
    Color color = Color::white;
    /// The box the text is laid out in, world units; lines wrap at its width when `wrap` is set.
    Vector2 size{2.0f, 1.0f};
    bool wrap = false;
    float lineSpacing = 0.0f;
    bool richText = true;

    /// The layout in the local plane, origin at the object.
    const TextInfo& GetTextInfo() const;

protected:
    void Awake() override;

private:
    struct Key {
        std::string text;
        TextSettings settings;
        Vector2 size;
    };
    mutable std::optional<Key> cachedKey;
    mutable TextInfo cachedInfo;
};

} // namespace engine::ui
