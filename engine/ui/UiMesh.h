#pragma once
#include "engine/math/Color.h"
#include "engine/ui/Font.h"
#include "engine/ui/Rect.h"
#include "engine/ui/RectTransform.h"

#include <string>
#include <vector>

namespace engine::ui {

struct TextInfo;

struct UiVertex {
    Vector2 position;
    Vector2 uv;
    Color color;
};

enum class UiTextureKind { White, Glyphs, Sprite };

/// Triangles sharing one texture, in draw order.
struct UiBatch {
    UiTextureKind kind = UiTextureKind::White;
    /// For sprites: the name in the sprite registry; uv 0..1 spans the sprite.
    std::string sprite;
    std::vector<UiVertex> vertices;
};

/// The geometry of widgets in canvas units (or a world text's local units), built without any
/// graphics device so drawing stays a thin last step. Quads are clipped to the current clip rect.
class UiMesh {
public:
    std::vector<UiBatch> batches;

    void SetClip(const Rect* clip);
    /// `uv` corners follow `area`'s corners (lower-left to upper-right).
    void AddQuad(UiTextureKind kind, const std::string& sprite, Rect area, Rect uv, Color color);
    void AddTriangle(UiTextureKind kind, const std::string& sprite, const UiVertex& a, const UiVertex& b,
                     const UiVertex& c);
    /// Every visible character of a layout, mapped into the mesh's frame.
    void AddText(const TextInfo& info, const CanvasMapping& mapping, float alpha);

    size_t TriangleCount() const;

private:
    UiBatch& BatchFor(UiTextureKind kind, const std::string& sprite);
    bool hasClip = false;
    Rect clip;
};

} // namespace engine::ui
