#pragma once
#include "engine/math/Color.h"
#include "engine/math/Types.h"

#include <cstdint>
#include <memory>
#include <optional>

namespace engine {

struct Sprite;

/// A texture uploaded to the GPU; 0 is the built-in white texture (untextured quads).
using TextureHandle = uint32_t;

/// Textured, coloured quads for the UI and sprites, batched into few draw calls. Use it only with
/// the GL context current (inside an overlay pass); quads queue up and draw in order on Flush, at
/// the latest when the pass returns.
///
/// Texture coordinates: (0, 0) is the bottom-left of the image, (1, 1) its top-right.
class SpriteBatch {
public:
    SpriteBatch();
    ~SpriteBatch();
    SpriteBatch(const SpriteBatch&) = delete;
    SpriteBatch& operator=(const SpriteBatch&) = delete;

    /// RGBA8 pixels, rows from the top; `smooth` picks linear filtering over nearest.
    TextureHandle CreateTexture(int width, int height, const uint8_t* rgba, bool smooth = true);
    /// Replaces the pixels (and size) of a texture made by CreateTexture.
    void UpdateTexture(TextureHandle texture, int width, int height, const uint8_t* rgba);
    void DestroyTexture(TextureHandle texture);
    /// The sprite's texture, uploaded on first use and kept while the sprite lives.
    TextureHandle SpriteTexture(const std::shared_ptr<const Sprite>& sprite);

    /// A quad in screen pixels, origin bottom-left: `min` and `max` corners, `uvMin` at `min`.
    void DrawScreenQuad(TextureHandle texture, Vector2 min, Vector2 max, Color color, Vector2 uvMin = {0, 0},
                        Vector2 uvMax = {1, 1});
    /// A quad in the local XY plane of `world` (units of that matrix), seen through the main camera,
    /// depth-tested against the scene but not writing depth.
    void DrawWorldQuad(TextureHandle texture, const Matrix4& world, Vector2 min, Vector2 max, Color color,
                       Vector2 uvMin = {0, 0}, Vector2 uvMax = {1, 1});
    /// Later screen quads are cut to this pixel rectangle (x, y, width, height; origin bottom-left);
    /// std::nullopt lifts the cut.
    void SetClipRect(std::optional<Vector4> pixelRect);
    /// Draws everything queued.
    void Flush();

    /// Draw calls issued since the renderer's frame began.
    int DrawCalls() const;

private:
    friend class Renderer;
    struct Impl;
    std::unique_ptr<Impl> impl;
    void BeginFrame(int width, int height, const Matrix4& viewProjectionGl);
};

} // namespace engine
