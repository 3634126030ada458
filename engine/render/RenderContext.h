#pragma once
#include "engine/math/Types.h"

namespace engine {

class SpriteBatch;

/// What an overlay pass gets: the frame's size and the main camera, with matrices already in
/// OpenGL's convention (right-handed view, clip depth -1 to 1), ready for a shader.
struct RenderContext {
    int width = 0;
    int height = 0;
    Matrix4 view{1.0f};
    Matrix4 projection{1.0f};
    Vector3 cameraPosition{0, 0, 0};
    /// Quads for text, images and world-space canvases.
    SpriteBatch* sprites = nullptr;
};

} // namespace engine
