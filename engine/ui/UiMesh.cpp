/*
 * Turns widget quads, triangles and laid-out text into vertex lists grouped by texture. Text
 * becomes glyph quads, quads are cut to the clip and split into two triangles, and both adders ask
 * BatchFor which list to append to. The clip set last applies to whatever is added after it.
 */
#include "engine/ui/UiMesh.h"

#include "engine/ui/GlyphAtlas.h"
#include "engine/ui/TextLayout.h"

namespace engine::ui {

void UiMesh::SetClip(const Rect* value) {
    hasClip = value != nullptr;
    if (value)
        clip = *value;
}

// Looks only at the last batch: White, Sprite, White makes three, since merging the two Whites
// would change what is drawn over what. The reference holds until another batch is added.
UiBatch& UiMesh::BatchFor(UiTextureKind kind, const std::string& sprite) {
    if (batches.empty() || batches.back().kind != kind || batches.back().sprite != sprite)
        batches.push_back({kind, sprite, {}});
    return batches.back();
}

void UiMesh::AddQuad(UiTextureKind kind, const std::string& sprite, Rect area, Rect uv, Color color) {
    if (area.width <= 0 || area.height <= 0 || color.a <= 0.0f)
        return;
    if (hasClip) {
        Rect kept = area.Intersect(clip);
        if (kept.width <= 0 || kept.height <= 0)
            return;
        // Clipping an axis-aligned quad only moves its edges, so the uv follows linearly.
        Vector2 t0 = (kept.Min() - area.Min()) / area.Size();
        Vector2 t1 = (kept.Max() - area.Min()) / area.Size();
        // With area x from 0 to 10 and a clip starting at 5, t0.x is 0.5 and t1.x is 1, so a uv of
        // 0 to 1 becomes 0.5 to 1.
        uv = Rect::MinMax(uv.Min() + t0 * uv.Size(), uv.Min() + t1 * uv.Size());
        area = kept;
    }
    UiVertex bl{area.Min(), uv.Min(), color};
    UiVertex br{{area.x + area.width, area.y}, {uv.x + uv.width, uv.y}, color};
    UiVertex tr{area.Max(), uv.Max(), color};
    UiVertex tl{{area.x, area.y + area.height}, {uv.x, uv.y + uv.height}, color};
    auto& v = BatchFor(kind, sprite).vertices;
    v.insert(v.end(), {bl, br, tr, bl, tr, tl});
}

void UiMesh::AddTriangle(UiTextureKind kind, const std::string& sprite, const UiVertex& a, const UiVertex& b,
                         const UiVertex& c) {
    // Triangles are not cut: one with a corner inside the clip is kept whole.
    if (hasClip && !clip.Contains(a.position) && !clip.Contains(b.position) && !clip.Contains(c.position))
        return;
    auto& v = BatchFor(kind, sprite).vertices;
    v.insert(v.end(), {a, b, c});
}

void UiMesh::AddText(const TextInfo& info, const CanvasMapping& mapping, float alpha) {
    GlyphAtlas& atlas = GlyphAtlas::Shared();
    for (const CharacterInfo& c : info.characters) {
        if (!c.isVisible)
            continue;
        const GlyphAtlas::Glyph& g = atlas.Get(info.style, c.code);
        if (g.isBlank)
            continue;
        // A pen at 50, a glyph box x of 0.1 and a size of 20 start the quad at 52.
        Rect box{c.pen.x + g.box.x * c.size, c.pen.y + g.box.y * c.size, g.box.width * c.size, g.box.height * c.size};
        Vector2 a = mapping.Apply(box.Min()), b = mapping.Apply(box.Max());
        Color color = c.color;
        color.a *= alpha;
        // Atlas rows run top-down, so the quad's top edge takes the glyph's first row.
        AddQuad(UiTextureKind::Glyphs, {}, Rect::MinMax(a, b),
                Rect{g.uv.x, g.uv.y + g.uv.height, g.uv.width, -g.uv.height}, color);
    }
}

size_t UiMesh::TriangleCount() const {
    size_t n = 0;
    for (const auto& b : batches)
        n += b.vertices.size() / 3;
    return n;
}

} // namespace engine::ui
