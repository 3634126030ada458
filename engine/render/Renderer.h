#pragma once
#include "engine/base/Result.h"
#include "engine/core/WorldSystem.h"
#include "engine/math/Bounds.h"
#include "engine/math/Types.h"
#include "engine/render/RenderContext.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

namespace engine {

class Frustum;
class MeshIdentity;
class OcclusionBuffer;
class RendererCache;
class SpriteBatch;
namespace detail {
struct RendererFrame;
}

/// Counts of one frame, from the CPU side of the frame (the same headless and windowed).
struct RenderStats {
    int renderers = 0;
    /// Renderers outside the camera's view.
    int culled = 0;
    /// Renderers in view but hidden behind large opaque things.
    int occluded = 0;
    /// Mesh draw calls, including instanced batches, outlines and sprites.
    int drawCalls = 0;
    /// Objects drawn through instanced batches.
    int instanced = 0;
    /// Of those, the ones drawn from a coarse copy of their mesh.
    int coarse = 0;
    /// Triangles of the meshes drawn (outlines once), what a software rasteriser pays for most.
    int64_t triangles = 0;
    /// Point lights the frame carries; each object is lit by at most four of them, the nearest that reach it.
    int pointLights = 0;
    /// Contact shadows drawn (all in one batch).
    int shadows = 0;
};

/// Draws the world through the main camera in phase 9: opaque meshes batched by mesh (meshes with the same
/// triangles count as one) and drawn front to back, contact shadows, then sprites and translucent meshes back
/// to front, outlines, then the held-object layer over
/// everything (in its own nearest slice of the depth range, as if the depth were cleared), then the
/// overlay passes. Overlays that depth-test see the world's depth and the held objects in front of
/// it. Does nothing until the window gives it a GL context.
class Renderer : public WorldSystem {
public:
    using OverlayPass = std::function<void(const RenderContext&)>;

    Renderer();
    ~Renderer() override;

    int Order() const override { return 1000; }
    void Draw() override;

    /// Called in registration order after the world and the held-object pass, with the GL context
    /// current. Returns an id for RemoveOverlayPass.
    int AddOverlayPass(OverlayPass pass);
    void RemoveOverlayPass(int id);

    /// Layers drawn by the held-object pass (never by the world pass), so held things never clip into walls.
    uint32_t heldObjectLayerMask = 0;
    /// An opaque mesh seen smaller than this many pixels across is drawn from a coarse copy of itself (see
    /// MeshSimplifier), when one saves enough triangles; 0 always draws the full mesh.
    float coarseMeshPixels = 64.0f;
    /// Skip what the large opaque things in view hide (see OcclusionBuffer): renderers of at least
    /// `occluderSize` metres on a side and at most `maxOccluderTriangles` triangles are drawn into a small depth
    /// picture first. The held-object layer is never hidden.
    bool occlusionCulling = true;
    float occluderSize = 1.0f;
    int maxOccluderTriangles = 4096;

    /// The window calls this with its GL context current; fails when the driver lacks what the renderer needs.
    Result<void> InitializeGpu();
    bool IsGpuReady() const;
    /// Culls and batches the scene as Draw would, without drawing: for headless statistics.
    RenderStats PrepareFrame();
    const RenderStats& LastFrameStats() const { return stats; }
    /// True when the world box lies wholly behind the large opaque things of the frame being drawn, as the
    /// renderer's own occlusion culling judges it; false whenever that culling is off. For overlays that draw
    /// into the world (texts on shelves).
    bool IsHidden(const Bounds& box) const;
    /// Writes the last drawn frame as a PNG.
    Result<void> WriteScreenshot(const std::string& path);
    /// Only usable with the GL context current.
    SpriteBatch& Sprites();

private:
    struct Gpu;
    void Collect(detail::RendererFrame& frame);
    void CollectLights(detail::RendererFrame& frame, uint32_t& sunMask);
    void CollectShadows(detail::RendererFrame& frame, const Frustum& frustum, bool isOccluding);
    void Submit(detail::RendererFrame& frame);

    std::unique_ptr<Gpu> gpu;
    std::unique_ptr<detail::RendererFrame> frame;
    std::unique_ptr<MeshIdentity> meshIdentity;
    std::unique_ptr<OcclusionBuffer> occlusion;
    std::unique_ptr<RendererCache> cache;
    /// What the occlusion picture was drawn for: the view, the viewport and the occluder settings.
    Matrix4 occlusionView{0.0f};
    Vector4 occlusionViewport{0, 0, 0, 0};
    std::tuple<bool, float, int, uint32_t> occlusionSettings{};
    std::tuple<bool, float, int, uint32_t> OcclusionSettings() const {
        return {occlusionCulling, occluderSize, maxOccluderTriangles, heldObjectLayerMask};
    }
    std::vector<std::pair<int, OverlayPass>> overlays;
    int nextOverlayId = 1;
    RenderStats stats;
};

} // namespace engine
