#pragma once
#include "engine/core/WorldSystem.h"
#include "engine/math/Types.h"

#include <memory>

namespace engine {
struct RenderContext;
}

namespace engine::ui {

class UiMesh;

/// Draws the widgets and world texts of the current world as one of the renderer's overlay
/// passes: world-space canvases and world texts first (depth-tested against the scene), then
/// screen-space canvases by sorting order. Text uses the signed-distance glyph atlas. Headless
/// worlds never call it; everything it draws is built by the layout code beforehand.
class UiRenderer final : public WorldSystem {
public:
    UiRenderer();
    ~UiRenderer() override;

    /// Builds the frame's meshes and issues the GL calls; the GL context must be current.
    void DrawFrame(const RenderContext& context);

private:
    struct Gpu;
    void DrawMesh(const UiMesh& mesh, const Matrix4& toClip, bool depthTested);
    std::unique_ptr<Gpu> gpu;
    bool hasFailed = false;
};

} // namespace engine::ui
