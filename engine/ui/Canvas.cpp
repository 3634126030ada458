/*
 * Maps between screen pixels, canvas units and world space, and gathers what a canvas draws.
 * Screen-space canvases work through a scale factor taken from the screen size, world-space ones
 * through their transform and `pixelsPerUnit`. Only enabled root canvases are listed for drawing,
 * and each one's mesh covers the graphics of its whole subtree, nested canvases included.
 * BuildMesh does not run layout, so ForceUpdateCanvases has to come first when rects may be stale.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Screen.h"
#include "engine/math/Matrix.h"
#include "engine/render/Camera.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiMesh.h"
#include "engine/ui/UiRenderer.h"

#include <algorithm>
#include <cmath>

namespace engine::ui {

void Canvas::Awake() {
    if (!GetComponent<RectTransform>())
        GetGameObject().AddComponent<RectTransform>();
    // Both results are dropped; the calls matter only for the pointer and drawing systems they
    // request from the world.
    World::Current().System<EventSystem>();
    World::Current().System<UiRenderer>();
}

bool Canvas::IsRoot() const {
    // Starts at the parent, so the canvas does not count itself. An ancestor's Canvas makes this
    // one nested without its enabled state being tested here.
    for (Transform* t = GetTransform().Parent(); t; t = t->Parent())
        if (t->GetGameObject().GetComponent<Canvas>())
            return false;
    return true;
}

float Canvas::ScaleFactor() const {
    if (renderMode != RenderMode::ScreenSpaceOverlay)
        return 1.0f;
    if (referenceResolution.x <= 0 || referenceResolution.y <= 0)
        return 1.0f;
    // Blending in log space treats doubling and halving evenly. A 3840x1080 screen against
    // 1920x1080 gives w = 1 and h = 0, so a match of 0.5 yields 2^0.5, about 1.41. The floor of
    // one pixel keeps the logarithm finite when the screen size is zero.
    float w = std::log2(static_cast<float>(std::max(1, Screen::width)) / referenceResolution.x);
    float h = std::log2(static_cast<float>(std::max(1, Screen::height)) / referenceResolution.y);
    float match = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
    return std::exp2(w + (h - w) * match);
}

Vector2 Canvas::RootSize() const {
    // Dividing by the scale turns pixels into canvas units: 3840x1080 at about 1.41 gives roughly
    // 2715x764.
    if (renderMode == RenderMode::ScreenSpaceOverlay)
        return Vector2(static_cast<float>(Screen::width), static_cast<float>(Screen::height)) / ScaleFactor();
    auto* rect = GetComponent<RectTransform>();
    return rect ? glm::max(rect->sizeDelta, Vector2(0.0f)) : Vector2(0.0f);
}

Vector3 Canvas::CanvasToWorld(Vector2 canvasPoint) const {
    // A zero or negative `pixelsPerUnit` counts as 1, here and in ScreenToCanvas, so the two
    // conversions stay inverse.
    float k = pixelsPerUnit > 0 ? 1.0f / pixelsPerUnit : 1.0f;
    return MultiplyPoint(GetTransform().LocalToWorldMatrix(), Vector3(canvasPoint * k, 0.0f));
}

std::optional<Vector2> Canvas::ScreenToCanvas(Vector2 screenPoint, const Camera* camera) const {
    if (renderMode == RenderMode::ScreenSpaceOverlay)
        return screenPoint / ScaleFactor();
    if (!camera)
        return std::nullopt;
    Ray ray = camera->ScreenPointToRay(screenPoint);
    // In the canvas's local space its plane is z = 0, so the hit test needs only the z components.
    // An origin at z = -10 with direction z = 0.5 meets it at t = 20.
    Matrix4 toLocal = GetTransform().WorldToLocalMatrix();
    Vector3 origin = MultiplyPoint(toLocal, ray.origin);
    Vector3 direction = MultiplyVector(toLocal, ray.direction);
    // A ray nearly parallel to the plane has no usable hit, and dividing by its z would blow up.
    if (std::fabs(direction.z) < 1e-8f)
        return std::nullopt;
    float t = -origin.z / direction.z;
    if (t < 0)
        return std::nullopt;
    Vector3 hit = origin + direction * t;
    return Vector2(hit.x, hit.y) * (pixelsPerUnit > 0 ? pixelsPerUnit : 1.0f);
}

Camera* Canvas::EventCamera() const {
    if (renderMode == RenderMode::ScreenSpaceOverlay)
        return nullptr;
    if (Camera* c = worldCamera.Get())
        return c;
    return Camera::Main();
}

std::vector<Canvas*> Canvas::RootCanvasesInDrawOrder() {
    std::vector<Canvas*> roots;
    World* world = World::CurrentOrNull();
    if (!world)
        return roots;
    world->ForEachObjectOfType<Canvas>([&](Canvas& c) {
        if (c.IsEnabled() && c.IsRoot())
            roots.push_back(&c);
    });
    // World-space canvases are ordered by `sortingOrder` among themselves too. The sort must be
    // stable, because equal canvases keep the order in which the world visited them.
    std::stable_sort(roots.begin(), roots.end(), [](const Canvas* a, const Canvas* b) {
        bool aScreen = a->renderMode == RenderMode::ScreenSpaceOverlay;
        bool bScreen = b->renderMode == RenderMode::ScreenSpaceOverlay;
        if (aScreen != bScreen)
            return !aScreen;
        return a->sortingOrder < b->sortingOrder;
    });
    return roots;
}

void Canvas::BuildMesh(UiMesh& mesh) const {
    for (Graphic* g : GetGameObject().GetComponentsInChildren<Graphic>()) {
        if (!g->IsEnabled())
            continue;
        // The clip is set anew for each graphic, and cleared when it has none, so one graphic's
        // mask cannot carry over to the next.
        std::optional<Rect> clip = RectMask::ClipFor(g->GetGameObject());
        mesh.SetClip(clip ? &*clip : nullptr);
        g->Populate(mesh);
    }
    mesh.SetClip(nullptr);
}

void Canvas::ForceUpdateCanvases() {
    LayoutGroup::ApplyAll();
}

} // namespace engine::ui
