/*
 * Turns a sprite or a plain colour into mesh geometry: one quad for simple images and straight
 * fills, a fan of triangles for radial ones. Populate takes the rect in root-canvas units and cuts
 * both it and the texture coordinates by the clamped fill amount, so a partial image is cropped
 * rather than squeezed. EdgePoint supplies the outer vertices of the fan.
 */
#include "engine/ui/Image.h"

#include "engine/math/Mathf.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiMesh.h"

#include <cmath>

namespace engine::ui {

namespace {
UiTextureKind KindOf(const std::string& sprite) {
    return sprite.empty() ? UiTextureKind::White : UiTextureKind::Sprite;
}

/// Where the ray from the rect's centre at `angle` (radians, 0 = +x, counter-clockwise) leaves it.
Vector2 EdgePoint(const Rect& r, float angle) {
    Vector2 c = r.Center();
    Vector2 d(std::cos(angle), std::sin(angle));
    // The side reached first is where the ray leaves. On a 200 by 100 rect at angle 0, tx is 100
    // and ty the huge fallback that avoids a division by zero, so the point lies 100 right of the
    // centre.
    float tx = std::fabs(d.x) > 1e-6f ? (r.width * 0.5f) / std::fabs(d.x) : 1e30f;
    float ty = std::fabs(d.y) > 1e-6f ? (r.height * 0.5f) / std::fabs(d.y) : 1e30f;
    return c + d * std::min(tx, ty);
}
} // namespace

void Image::Populate(UiMesh& mesh) const {
    RectTransform* rt = Rect();
    if (!rt)
        return;
    engine::ui::Rect area = rt->CanvasRect();
    Color c = DrawColor();
    UiTextureKind kind = KindOf(sprite);
    engine::ui::Rect uv{0, 0, 1, 1};
    if (type == ImageType::Simple) {
        mesh.AddQuad(kind, sprite, area, uv, c);
        return;
    }
    float amount = Mathf::Clamp01(fillAmount);
    if (amount <= 0.0f)
        return;
    if (fillMethod == FillMethod::Horizontal || fillMethod == FillMethod::Vertical) {
        bool horizontal = fillMethod == FillMethod::Horizontal;
        bool fromEnd = fillOrigin == 1;
        engine::ui::Rect a = area, t = uv;
        if (horizontal) {
            a.width *= amount;
            t.width *= amount;
            if (fromEnd) {
                // The quad and its texture window move together: 0.25 of a 200 wide rect shifts
                // a.x by 150 and sets t.x to 0.75.
                a.x = area.x + area.width - a.width;
                t.x = 1.0f - t.width;
            }
        } else {
            a.height *= amount;
            t.height *= amount;
            if (fromEnd) {
                a.y = area.y + area.height - a.height;
                t.y = 1.0f - t.height;
            }
        }
        mesh.AddQuad(kind, sprite, a, t, c);
        return;
    }
    // Radial: a fan of thin slices from the origin edge, swept by the amount.
    static constexpr float originAngles[4] = {-Mathf::PI / 2, 0.0f, Mathf::PI / 2, Mathf::PI};
    // The double modulo maps negative origins into range too: -1 gives 3.
    float start = originAngles[((fillOrigin % 4) + 4) % 4];
    float sweep = amount * 2.0f * Mathf::PI * (fillClockwise ? -1.0f : 1.0f);
    // A full circle takes 64 slices, a quarter 16.
    int slices = std::max(1, static_cast<int>(std::ceil(amount * 64.0f)));
    auto vertex = [&](Vector2 p) {
        // The lower bound keeps a rect without width or height from dividing by zero.
        Vector2 t = (p - area.Min()) / glm::max(area.Size(), Vector2(1e-6f));
        return UiVertex{p, t, c};
    };
    UiVertex centre = vertex(area.Center());
    for (int i = 0; i < slices; ++i) {
        float a0 = start + sweep * static_cast<float>(i) / static_cast<float>(slices);
        float a1 = start + sweep * static_cast<float>(i + 1) / static_cast<float>(slices);
        mesh.AddTriangle(kind, sprite, centre, vertex(EdgePoint(area, a0)), vertex(EdgePoint(area, a1)));
    }
}

} // namespace engine::ui
