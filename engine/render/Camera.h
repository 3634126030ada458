#pragma once
#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/math/Ray.h"
#include "engine/math/Types.h"

#include <cstdint>

namespace engine {

class VirtualCamera;

/// A view into the world. Screen points are pixels with the origin at the bottom-left of the
/// window; viewport points are 0 to 1 over the camera's rect. The main camera (the first active
/// one) follows the live virtual camera: the active one of highest priority.
class Camera : public Component {
public:
    /// Vertical, degrees.
    float fieldOfView = 60.0f;
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    uint32_t cullingMask = 0xFFFFFFFFu;
    /// Normalised viewport: x, y, width, height.
    Vector4 rect{0, 0, 1, 1};
    Color backgroundColor{0.19f, 0.30f, 0.47f, 1.0f};
    /// Take pose and field of view from the live virtual camera each LateUpdate.
    bool followsVirtualCameras = true;
    /// Seconds to blend to a newly live virtual camera; 0 cuts.
    float blendSeconds = 0.0f;

    /// The first active, enabled camera in creation order; nullptr when there is none.
    static Camera* Main();

    /// Pixel rectangle of the view: x, y, width, height.
    Vector4 PixelRect() const;
    float Aspect() const;

    /// Ray from the near plane through the screen point (pixels; z is ignored).
    Ray ScreenPointToRay(Vector2 screenPoint) const;
    Ray ScreenPointToRay(Vector3 screenPoint) const { return ScreenPointToRay(Vector2(screenPoint)); }
    Ray ViewportPointToRay(Vector2 viewportPoint) const;
    Ray ViewportPointToRay(Vector3 viewportPoint) const { return ViewportPointToRay(Vector2(viewportPoint)); }
    /// Pixels, with z the distance in front of the camera along its forward axis (negative behind).
    Vector3 WorldToScreenPoint(Vector3 worldPoint) const;
    Vector3 WorldToViewportPoint(Vector3 worldPoint) const;
    /// The inverse of WorldToScreenPoint: z is the distance in front of the camera.
    Vector3 ScreenToWorldPoint(Vector3 screenPoint) const;

    /// World to camera space in the game's convention (camera looks along +Z).
    Matrix4 WorldToCameraMatrix() const;
    /// OpenGL view and projection (camera looks along -Z, clip depth -1 to 1).
    Matrix4 GlViewMatrix() const;
    Matrix4 GlProjectionMatrix() const;

protected:
    void LateUpdate() override;

private:
    void Follow(const VirtualCamera& live);
    Ref<VirtualCamera> following;
    Vector3 blendFromPosition{0, 0, 0};
    Quaternion blendFromRotation{1, 0, 0, 0};
    float blendFromFov = 60.0f;
    float blendElapsed = 0.0f;
    bool isBlending = false;
};

} // namespace engine
