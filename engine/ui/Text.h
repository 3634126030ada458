#pragma once
#include "engine/ui/Graphic.h"
#include "engine/ui/TextLayout.h"

#include <optional>
#include <string>

namespace engine {
class Camera;
}

namespace engine::ui {

/// A rich-text label laid out in its rect.
class Text final : public Graphic {
public:
    std::string text;
    /// Canvas units per em.
    float fontSize = 24.0f;
    FontStyle fontStyle = FontStyle::Regular;
    TextAlignment alignment = TextAlignment::TopLeft;
    bool wrap = true;
    float lineSpacing = 0.0f;
    bool richText = true;

    /// The current layout, in the rect's own frame (origin at the pivot); rebuilt when an input changed.
    const TextInfo& GetTextInfo() const;
    /// The index of the link under a screen point, -1 for none. `camera` is the one a world-space
    /// canvas is seen through (nullptr: the canvas's own; ignored for screen-space canvases).
    int FindIntersectingLink(Vector2 screenPoint, const Camera* camera = nullptr) const;
    /// The id written in the link's tag; empty for an index out of range.
    std::string LinkId(int linkIndex) const;
    int LinkCount() const { return static_cast<int>(GetTextInfo().linkIds.size()); }
    /// The space the text needs without wrapping limits beyond its rect width.
    Vector2 PreferredSize() const { return GetTextInfo().preferredSize; }

    void Populate(UiMesh& mesh) const override;

private:
    struct Key {
        std::string text;
        TextSettings settings;
        engine::ui::Rect area;
        bool operator==(const Key& o) const;
    };
    mutable std::optional<Key> cachedKey;
    mutable TextInfo cachedInfo;
};

} // namespace engine::ui
