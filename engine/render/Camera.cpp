/*
 * Converts points between world, viewport and screen space, and in LateUpdate carries the main
 * camera along with the live virtual camera. PixelRect scales the normalised rect by the window
 * size, and the screen conversions go through viewport space by way of it. LateUpdate chooses the
 * target and starts a blend when the target changes; Follow then writes the pose, field of view
 * and clip planes. Conversions made earlier in the frame therefore still use the previous pose.
 */
#include "engine/render/Camera.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Screen.h"
#include "engine/math/Mathf.h"
#include "engine/math/Matrix.h"
#include "engine/math/Rotation.h"
#include "engine/render/VirtualCamera.h"

#include <cmath>
#include <glm/ext/matrix_clip_space.hpp>
#include <glm/matrix.hpp>

namespace engine {

Camera* Camera::Main() {
    World* world = World::CurrentOrNull();
    if (!world)
        return nullptr;
    // Which camera is main changes only with what is active, so the answer holds until that does.
    static World* cachedWorld = nullptr;
    static uint64_t cachedVersion = 0;
    static Ref<Camera> cached;
    if (world == cachedWorld && World::HierarchyVersion() == cachedVersion)
        return cached.Get();
    Camera* main = nullptr;
    for (Camera* cam : world->FindObjectsOfType<Camera>())
        if (cam->IsEnabled()) {
            main = cam;
            break;
        }
    // A search that found no camera is stored too, so it is not repeated until the world or the
    // version changes.
    cachedWorld = world;
    cachedVersion = World::HierarchyVersion();
    cached = main;
    return main;
}

Vector4 Camera::PixelRect() const {
    auto w = static_cast<float>(Screen::width), h = static_cast<float>(Screen::height);
    return {rect.x * w, rect.y * h, rect.z * w, rect.w * h};
}

float Camera::Aspect() const {
    Vector4 px = PixelRect();
    // A view without height would divide by zero, so it counts as square. An 800 by 600 window
    // with the full rect gives 1.333.
    return px.w > 0 ? px.z / px.w : 1.0f;
}

Matrix4 Camera::WorldToCameraMatrix() const {
    const Transform& t = GetTransform();
    // Scale is left at one so that a scaled object neither stretches the view nor changes the
    // depths measured in it.
    return glm::inverse(TRS(t.Position(), t.Rotation(), Vec3::One));
}

Matrix4 Camera::GlViewMatrix() const {
    // The game looks along +Z with +X right; OpenGL looks along -Z. Mirroring Z is the whole conversion.
    Matrix4 flip(1.0f);
    flip[2][2] = -1.0f;
    return flip * WorldToCameraMatrix();
}

Matrix4 Camera::GlProjectionMatrix() const {
    return glm::perspective(fieldOfView * Mathf::Deg2Rad, Aspect(), nearClipPlane, farClipPlane);
}

Vector3 Camera::WorldToViewportPoint(Vector3 worldPoint) const {
    Vector4 cam = WorldToCameraMatrix() * Vector4(worldPoint, 1.0f);
    // The projection expects a camera looking along -Z, so z is negated here just as GlViewMatrix
    // does it; cam.z keeps its sign for the result.
    Vector4 clip = GlProjectionMatrix() * Vector4(cam.x, cam.y, -cam.z, 1.0f);
    // clip.w equals the depth cam.z, so it is zero in the camera's own plane, where the view
    // centre stands in. Behind the camera it is negative and x and y come out mirrored, so check z
    // before using them.
    if (clip.w == 0.0f)
        return {0.5f, 0.5f, cam.z};
    return {clip.x / clip.w * 0.5f + 0.5f, clip.y / clip.w * 0.5f + 0.5f, cam.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 worldPoint) const {
    Vector3 v = WorldToViewportPoint(worldPoint);
    Vector4 px = PixelRect();
    return {px.x + v.x * px.z, px.y + v.y * px.w, v.z};
}

namespace {
// Camera-space point (game convention) seen at viewport point v, at distance z along forward.
Vector3 CameraSpacePoint(const Camera& cam, Vector2 v, float z) {
    // Half the view's height at distance 1. With 60 degrees it is 0.577, so at z = 10 the top edge
    // (v.y = 1) lies at y = 5.77 and the centre (v.y = 0.5) at 0.
    float tanHalf = std::tan(cam.fieldOfView * 0.5f * Mathf::Deg2Rad);
    return {(2.0f * v.x - 1.0f) * tanHalf * cam.Aspect() * z, (2.0f * v.y - 1.0f) * tanHalf * z, z};
}

Vector2 ScreenToViewport(const Camera& cam, Vector2 s) {
    Vector4 px = cam.PixelRect();
    return {px.z > 0 ? (s.x - px.x) / px.z : 0.5f, px.w > 0 ? (s.y - px.y) / px.w : 0.5f};
}
} // namespace

Ray Camera::ViewportPointToRay(Vector2 viewportPoint) const {
    const Transform& t = GetTransform();
    Vector3 onNear = CameraSpacePoint(*this, viewportPoint, nearClipPlane);
    Quaternion r = t.Rotation();
    // The offset to the near plane serves as start and direction alike, because the ray's line
    // passes through the camera's position. This needs a near plane above zero.
    return Ray(t.Position() + r * onNear, r * onNear);
}

Ray Camera::ScreenPointToRay(Vector2 screenPoint) const {
    return ViewportPointToRay(ScreenToViewport(*this, screenPoint));
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screenPoint) const {
    const Transform& t = GetTransform();
    Vector3 local = CameraSpacePoint(*this, ScreenToViewport(*this, Vector2(screenPoint)), screenPoint.z);
    return t.Position() + t.Rotation() * local;
}

void Camera::LateUpdate() {
    if (!followsVirtualCameras || Main() != this)
        return;
    VirtualCamera* live = VirtualCamera::Live();
    if (!live) {
        // The camera keeps its last pose, and the next virtual camera to go live counts as the
        // first, so it cuts.
        following.Reset();
        isBlending = false;
        return;
    }
    if (following.Get() != live) {
        // Blend only between two virtual cameras; the first one the camera meets is a cut.
        isBlending = blendSeconds > 0.0f && following.Raw() != nullptr;
        if (isBlending) {
            // Starting from the camera's current state, not the old target's, keeps a switch in
            // mid-blend free of jumps.
            blendFromPosition = GetTransform().Position();
            blendFromRotation = GetTransform().Rotation();
            blendFromFov = fieldOfView;
            blendElapsed = 0.0f;
        }
        following = live;
    }
    Follow(*live);
}

void Camera::Follow(const VirtualCamera& live) {
    const Transform& source = live.GetTransform();
    Vector3 position = source.Position();
    Quaternion rotation = source.Rotation();
    float fov = live.fieldOfView;
    if (isBlending) {
        blendElapsed += Time::unscaledDeltaTime;
        float t = Mathf::SmoothStep(0.0f, 1.0f, blendElapsed / blendSeconds);
        // The end point is read from the live camera each frame, so the blend still lands on a
        // target that moves.
        position = blendFromPosition + (position - blendFromPosition) * t;
        rotation = Slerp(blendFromRotation, rotation, t);
        fov = Mathf::Lerp(blendFromFov, fov, t);
        if (blendElapsed >= blendSeconds)
            isBlending = false;
    }
    GetTransform().SetPositionAndRotation(position, rotation);
    fieldOfView = fov;
    // Clip planes switch at once, even during a blend.
    nearClipPlane = live.nearClipPlane;
    farClipPlane = live.farClipPlane;
}

} // namespace engine
