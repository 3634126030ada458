#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Types.h"

#include <optional>
#include <vector>

namespace engine {
class Camera;
}

namespace engine::ui {

class UiMesh;

enum class RenderMode { ScreenSpaceOverlay, WorldSpace };

/// The root of a widget tree. Screen-space canvases cover the screen and scale their units from a
/// reference resolution; world-space canvases are a plane in the scene (the object's local XY,
/// read from its -Z side) whose size is their RectTransform's `sizeDelta`.
class Canvas final : public Component {
public:
    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    /// Higher draws later (on top) and is hit first.
    int sortingOrder = 0;
    /// Screen-space scaling: canvas units are pixels of this resolution; zero keeps one unit a pixel.
    Vector2 referenceResolution{1920.0f, 1080.0f};
    /// 0 scales with the width, 1 with the height, between blends them.
    float matchWidthOrHeight = 0.5f;
    /// World-space: canvas units per world unit.
    float pixelsPerUnit = 100.0f;
    /// World-space: the camera it is seen through; the main camera when empty.
    Ref<Camera> worldCamera;

    /// Only the outermost canvas of a tree draws and catches the pointer; nested ones are part of it.
    bool IsRoot() const;
    /// Screen pixels per canvas unit (screen-space; 1 for world-space).
    float ScaleFactor() const;
    /// The root rect's size in canvas units.
    Vector2 RootSize() const;

    Vector3 CanvasToWorld(Vector2 canvasPoint) const;
    /// Where a screen point lands in canvas units; nothing when a world-space canvas is not hit
    /// in front of the camera (or there is no camera).
    std::optional<Vector2> ScreenToCanvas(Vector2 screenPoint, const Camera* camera) const;
    /// The camera a world-space canvas is seen through; nullptr for screen-space.
    Camera* EventCamera() const;

    /// Every active graphic below, in drawing order (hierarchy pre-order), in canvas units.
    void BuildMesh(UiMesh& mesh) const;

    /// Alive, active root canvases, drawing order: world-space first, then screen-space by
    /// sorting order, ties by creation.
    static std::vector<Canvas*> RootCanvasesInDrawOrder();
    /// Runs every layout group so rects are current (the pointer and drawing passes do this).
    static void ForceUpdateCanvases();

protected:
    void Awake() override;
};

} // namespace engine::ui
