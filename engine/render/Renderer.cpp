// The CPU side of the renderer: what the main camera sees this frame, culled, lit and batched.
#include "engine/render/Renderer.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Screen.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "engine/render/ContactShadow.h"
#include "engine/render/Frustum.h"
#include "engine/render/Light.h"
#include "engine/render/MeshIdentity.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/OcclusionBuffer.h"
#include "engine/render/Outline.h"
#include "engine/render/PointLightPicker.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RendererCache.h"
#include "engine/render/RendererFrame.h"
#include "engine/render/RendererShaders.h"
#include "engine/render/SpriteRenderer.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

namespace engine {
namespace {
using detail::InstanceData;
using Frame = detail::RendererFrame;

Vector4 ToVector(Color c) {
    return {c.r, c.g, c.b, c.a};
}

Vector3 Rgb(Color c) {
    return {c.r, c.g, c.b};
}

/// The frame's point lights that reach the box, as the shader reads them: indices, -1 ending the list.
Vector4 LightsReaching(const Frame& f, const Bounds& bounds) {
    if (f.pointPositionRange.empty())
        return Vector4(-1.0f);
    // The indices point into pointPositionRange, so CollectLights must have filled it before any
    // instance is built. They travel as floats because they share the instance's vector data.
    std::array<int, PointLightPicker::MaxPerObject> picked = PointLightPicker::Pick(f.pointPositionRange, bounds);
    return {static_cast<float>(picked[0]), static_cast<float>(picked[1]), static_cast<float>(picked[2]),
            static_cast<float>(picked[3])};
}
} // namespace

// Needs f.cameraPosition, by which the point lights are ranked. `sunMask` comes back as the layers
// the sun lights, 0 without a sun.
void Renderer::CollectLights(Frame& f, uint32_t& sunMask) {
    World& world = World::Current();
    // The sun: the registered one, else the first directional light.
    Light* sun = RenderSettings::sun.Get();
    if (sun && (!sun->IsActiveAndEnabled() || sun->type != LightType::Directional))
        sun = nullptr;
    std::vector<std::pair<float, Light*>> points;
    world.ForEachObjectOfType<Light>([&](Light& light) {
        if (!light.IsEnabled())
            return;
        if (light.type == LightType::Directional) {
            // Tests the registered reference as well as `sun`: a registered sun that is switched
            // off leaves the scene sunless instead of handing its role to another directional
            // light.
            if (!sun && !RenderSettings::sun)
                sun = &light;
        } else if (light.intensity > 0 && light.range > 0) {
            points.emplace_back(glm::distance(light.GetTransform().Position(), f.cameraPosition), &light);
        }
    });
    sunMask = 0;
    f.sunColor = {0, 0, 0};
    if (sun) {
        f.sunDirection = sun->GetTransform().Forward();
        f.sunColor = Rgb(sun->color) * sun->intensity;
        sunMask = sun->cullingMask;
    }
    // The registered sun also stands for daylight: below the horizon the sky and ambient dim to night.
    float daylight = 1.0f;
    if (Light* registered = RenderSettings::sun.Get()) {
        // Forward is the way the light travels, so its negated y is the sun's height: 1 overhead,
        // 0 at the horizon.
        float height = -registered->GetTransform().Forward().y;
        // At the horizon this gives 0.25 + 0.75 * 0.3 = 0.475. Full daylight is reached at a
        // height of about 0.23, and the night floor of 0.25 at -0.1.
        daylight = 0.25f + 0.75f * Mathf::Clamp01(height * 3.0f + 0.3f);
    }
    f.hemisphere = RenderSettings::useHemisphereAmbient;
    // With hemisphere ambient on, `ambient` carries the sky colour and `ambientGround` the other
    // end of the blend.
    f.ambient = Rgb(f.hemisphere ? RenderSettings::ambientSkyColor : RenderSettings::ambientLight) * daylight;
    f.ambientGround = Rgb(RenderSettings::ambientGroundColor) * daylight;
    Camera* camera = Camera::Main();
    Color bg = camera ? camera->backgroundColor : Color::black;
    f.clear = {bg.r * daylight, bg.g * daylight, bg.b * daylight, 1.0f};

    // Nearest to the camera first, so the cut to maxPointLights drops the farthest. A stable sort
    // lets equally distant lights keep the order they were found in.
    std::stable_sort(points.begin(), points.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (size_t i = 0; i < points.size() && i < static_cast<size_t>(detail::maxPointLights); ++i) {
        const Light& light = *points[i].second;
        // Position and colour lists share one index, the one picked for each object, so they must
        // grow together.
        f.pointPositionRange.emplace_back(light.GetTransform().Position(), light.range);
        f.pointColor.push_back(Rgb(light.color) * light.intensity);
    }
    stats.pointLights = static_cast<int>(f.pointColor.size());
}

// Tests against the occlusion picture, so it must run after every occluder has been drawn into it.
void Renderer::CollectShadows(Frame& f, const Frustum& frustum, bool isOccluding) {
    World::Current().ForEachObjectOfType<ContactShadow>([&](ContactShadow& shadow) {
        if (!shadow.IsEnabled() || shadow.opacity <= 0.0f)
            return;
        // What the player holds is drawn over the world, far from any floor: it casts nothing.
        if ((heldObjectLayerMask >> shadow.GetGameObject().Layer()) & 1u)
            return;
        Vector2 lo, hi;
        float y = 0.0f;
        if (!shadow.Footprint(lo, hi, y))
            return;
        const float softness = std::max(0.0f, shadow.softness);
        Vector2 center = (lo + hi) * 0.5f, half = (hi - lo) * 0.5f;
        Bounds area({center.x, y, center.y}, {2 * half.x + softness, 0.01f, 2 * half.y + softness});
        // A blob in the next aisle, behind the shelving units, would be rasterised only to fail the depth test.
        if (!frustum.Intersects(area) || (isOccluding && !occlusion->IsVisible(area)))
            return;
        // Packed as centre and half size on the floor, then floor height, opacity capped at 1, and
        // softness.
        f.shadows.push_back(
            {{center.x, center.y, half.x, half.y}, {y, std::min(shadow.opacity, 1.0f), softness, 0.0f}});
    });
    stats.shadows = static_cast<int>(f.shadows.size());
    // All the blobs together count as one draw call.
    stats.drawCalls += f.shadows.empty() ? 0 : 1;
}

// The order of steps matters: lights come before instances, which store light indices; all
// occluders come before the first visibility test; and instances are laid out in one array only
// when every group is complete.
void Renderer::Collect(Frame& f) {
    for (Frame::Pass& pass : f.passes)
        pass.Clear();
    f.instances.clear();
    f.shadows.clear();
    f.pointPositionRange.clear();
    f.pointColor.clear();
    // Reset ahead of the early return, so a frame without a camera reports zeros rather than the
    // last frame's counts.
    stats = RenderStats{};

    Camera* camera = Camera::Main();
    World* world = World::CurrentOrNull();
    // When this is false the view and matrices below keep their old values, so readers must check
    // it first.
    f.hasCamera = camera && world;
    if (!f.hasCamera)
        return;

    f.width = Screen::width;
    f.height = Screen::height;
    f.viewport = camera->PixelRect();
    f.view = camera->GlViewMatrix();
    f.projection = camera->GlProjectionMatrix();
    f.viewProjection = f.projection * f.view;
    f.cameraPosition = camera->GetTransform().Position();
    const Frustum frustum = Frustum::FromViewProjection(f.viewProjection);
    uint32_t sunMask = 0;
    CollectLights(f, sunMask);

    // Held layers are taken out of the world's mask and drawn in a pass of their own, whether or
    // not the camera's culling mask includes them.
    uint32_t worldMask = camera->cullingMask & ~heldObjectLayerMask;
    // 0 is the world pass, 1 the pass for held objects, and -1 means the layer is not drawn. The
    // results index f.passes, so -1 must be caught first.
    auto passOf = [&](int layer) -> int {
        uint32_t bit = 1u << layer;
        if (heldObjectLayerMask & bit)
            return 1;
        return (worldMask & bit) ? 0 : -1;
    };
    auto instanceOf = [&](const MeshRenderer& r, const Bounds& bounds) {
        const Material& m = *r.SharedMaterial();
        // The sun's culling mask has one bit per layer; the answer rides in the fourth component
        // of the emission colour.
        bool sunLit = (sunMask >> r.GetGameObject().Layer()) & 1u;
        Color e = m.IsEmissive() ? m.emissionColor : Color::black;
        return InstanceData{r.GetTransform().LocalToWorldMatrix(),
                            ToVector(m.MainColor()),
                            {e.r, e.g, e.b, sunLit ? 1.0f : 0.0f},
                            LightsReaching(f, bounds)};
    };

    // Pixels across that one metre covers at one metre's distance: size on screen without a projection per object.
    const float pixelsPerMetre = f.viewport.w / (2.0f * std::tan(camera->fieldOfView * 0.5f * Mathf::Deg2Rad));
    // The loop below holds on to references this table hands out, so dead entries are dropped
    // before it and not during it.
    meshIdentity->ForgetDead();
    const Mesh* lastMesh = nullptr;
    const std::shared_ptr<const Mesh>* lastCanonical = nullptr;
    const std::shared_ptr<const Mesh>* lastCoarse = nullptr;
    const Mesh* lastGroupMesh = nullptr;
    int lastGroupPass = -1;
    Frame::Group* lastGroup = nullptr;
    // First what the camera's view holds, drawing the large opaque things into the occlusion buffer; then,
    // of the rest, only what they do not hide.
    std::vector<Frame::Candidate>& candidates = f.candidates;
    candidates.clear();
    // An empty viewport has no cells to draw into, so occlusion is switched off for the frame.
    const bool isOccluding = occlusionCulling && f.viewport.z > 0 && f.viewport.w > 0;
    // Refresh comes before WasRebuilt and Moved are asked, and the indices from Moved refer to
    // this list.
    const std::vector<RendererCache::Entry>& entries = cache->Refresh(*world);
    // Held and see-through things hide nothing of the world here. The longest side decides whether
    // a thing is large enough, and the triangle limit bounds the work of rasterising it on the
    // CPU.
    auto canOcclude = [&](const RendererCache::Entry& e, int pass) {
        const Vector3 size = e.bounds.Size();
        return isOccluding && pass == 0 && !e.isTransparent && std::max({size.x, size.y, size.z}) >= occluderSize &&
               e.triangles <= maxOccluderTriangles;
    };
    // The occlusion picture holds while the view and every occluder stand still: a still camera in a still store
    // draws it once.
    bool isPictureKept = isOccluding && !cache->WasRebuilt() && f.viewProjection == occlusionView &&
                         f.viewport == occlusionViewport && occlusionSettings == OcclusionSettings();
    // One moved occluder is enough to redraw the picture; smaller things, see-through ones and
    // those in other passes may move without spoiling it.
    for (int32_t i : cache->Moved()) {
        const RendererCache::Entry& e = entries[static_cast<size_t>(i)];
        isPictureKept = isPictureKept && !canOcclude(e, passOf(e.layer));
    }
    // The view, viewport and settings are stored together with the cleared picture, for the next
    // frame's comparison and for IsHidden.
    if (isOccluding && !isPictureKept) {
        occlusion->Begin(f.viewProjection, static_cast<int>(f.viewport.z), static_cast<int>(f.viewport.w));
        occlusionView = f.viewProjection;
        occlusionViewport = f.viewport;
        occlusionSettings = OcclusionSettings();
    }
    // Nothing is tested for visibility in this loop, since an occluder later in the list may hide
    // a candidate found earlier.
    for (const RendererCache::Entry& e : entries) {
        int pass = passOf(e.layer);
        if (pass < 0)
            continue;
        // Counted after the layer check, so renderers on layers that are not drawn appear in
        // neither this count nor the culled one.
        ++stats.renderers;
        const Bounds& bounds = e.bounds;
        if (!frustum.Intersects(bounds)) {
            ++stats.culled;
            continue;
        }
        MeshRenderer& r = *e.renderer;
        const bool isOccluder = canOcclude(e, pass);
        // A kept picture already holds these occluders, so they are not rasterised again.
        if (isOccluder && !isPictureKept)
            occlusion->AddOccluder(*r.GetMesh(), r.GetTransform().LocalToWorldMatrix());
        candidates.push_back(
            {&r, bounds, glm::distance(bounds.center, f.cameraPosition), pass, e.isTransparent, isOccluder});
    }

    for (const Frame::Candidate& c : candidates) {
        MeshRenderer& r = *c.renderer;
        const Bounds& bounds = c.bounds;
        const float distance = c.distance;
        const int pass = c.pass;
        // Held objects are drawn over the world and skip the test. Occluders skip it too, so one
        // standing wholly behind another is still drawn.
        if (isOccluding && pass == 0 && !c.isOccluder && !occlusion->IsVisible(bounds)) {
            ++stats.occluded;
            continue;
        }
        Frame::Pass& p = f.passes[static_cast<size_t>(pass)];
        // See-through meshes stay single draws with their own mesh, because they must be ordered
        // far to near one by one, which a batch per mesh could not do.
        if (c.isTransparent) {
            Frame::Single item;
            item.mesh = r.GetMesh();
            item.data = instanceOf(r, bounds);
            item.distance = distance;
            p.translucent.push_back(std::move(item));
        } else {
            // Neighbours in creation order mostly share a mesh: the last answers save the lookups.
            if (r.GetMesh().get() != lastMesh) {
                lastMesh = r.GetMesh().get();
                // Batches are keyed by the canonical mesh, so separate mesh objects that map to
                // the same one are drawn together. The coarse copy is forgotten here and looked up
                // again only when an object is small enough to want it.
                lastCanonical = &meshIdentity->Canonical(r.GetMesh());
                lastCoarse = nullptr;
            }
            const std::shared_ptr<const Mesh>* mesh = lastCanonical;
            const float across = 2.0f * glm::length(bounds.extents) * pixelsPerMetre;
            // Compares the box's diagonal on screen with the limit, multiplied out rather than
            // divided so that a distance of 0 does no harm. At 935 pixels per metre, a 1 metre
            // diagonal 50 metres away covers about 19 pixels.
            if (across < coarseMeshPixels * distance) {
                if (!lastCoarse)
                    lastCoarse = &meshIdentity->CoarseOf(*lastCanonical);
                // Two kinds of null: a null lastCoarse means not looked up yet, while a null
                // shared_ptr behind it means there is no coarse copy and the full mesh is drawn.
                if (*lastCoarse) {
                    mesh = lastCoarse;
                    ++stats.coarse;
                }
            }
            // The pass is part of the test because each pass has its own groups. Full and coarse
            // copies of a mesh form separate groups, as they are different meshes.
            if (mesh->get() != lastGroupMesh || pass != lastGroupPass) {
                lastGroupMesh = mesh->get();
                lastGroupPass = pass;
                lastGroup = &p.groups[lastGroupMesh];
            }
            Frame::Group& group = *lastGroup;
            if (!group.mesh)
                group.mesh = *mesh;
            // The index is taken before the push, so it names the instance about to be added.
            // Sorting these small pairs later avoids moving whole instances about.
            group.order.emplace_back(distance, static_cast<uint32_t>(group.instances.size()));
            group.instances.push_back(instanceOf(r, bounds));
        }
    }

    // Outlines are tested against the frustum but not the occlusion picture, so an object left out
    // as hidden can still have its outline collected.
    world->ForEachObjectOfType<Outline>([&](Outline& outline) {
        if (!outline.IsEnabled() || outline.width <= 0)
            return;
        for (MeshRenderer* r : outline.GetComponentsInChildren<MeshRenderer>()) {
            if (!r->IsEnabled() || !r->GetMesh())
                continue;
            int pass = passOf(r->GetGameObject().Layer());
            Bounds bounds = r->Bounds();
            if (pass < 0 || !frustum.Intersects(bounds))
                continue;
            Frame::Single item;
            item.mesh = r->GetMesh();
            item.data = instanceOf(*r, bounds);
            item.outlineColor = outline.color;
            item.outlineWidth = outline.width;
            f.passes[static_cast<size_t>(pass)].outlines.push_back(item);
        }
    });

    world->ForEachObjectOfType<SpriteRenderer>([&](SpriteRenderer& s) {
        if (!s.IsEnabled() || !s.GetSprite())
            return;
        int pass = passOf(s.GetGameObject().Layer());
        if (pass < 0)
            return;
        Bounds bounds = s.Bounds();
        // Sprites dropped here do not enter the culled or occluded counts, which cover mesh
        // renderers.
        if (!frustum.Intersects(bounds) || (isOccluding && pass == 0 && !occlusion->IsVisible(bounds)))
            return;
        f.passes[static_cast<size_t>(pass)].sprites.push_back({s.GetSprite(), s.GetTransform().LocalToWorldMatrix(),
                                                               s.DrawSize(), s.color,
                                                               glm::distance(bounds.center, f.cameraPosition)});
    });

    // One instance array for the whole frame: batches first, then the single draws.
    for (Frame::Pass& p : f.passes) {
        for (auto& [key, group] : p.groups) {
            if (group.instances.empty())
                continue;
            // Near to far within a batch and between batches, so hidden surfaces fail the depth test before
            // they are shaded.
            std::sort(group.order.begin(), group.order.end());
            // Must come before the instances are appended, as the array's current size is the
            // batch's start: groups of 3 and 2 start at 0 and 3. After the sort, the front entry
            // gives the batch's nearest distance.
            p.opaque.push_back({group.mesh, f.instances.size(), group.instances.size(), group.order.front().first});
            for (const auto& [distance, index] : group.order)
                f.instances.push_back(group.instances[index]);
            stats.instanced += static_cast<int>(group.instances.size());
            stats.triangles += static_cast<int64_t>(group.mesh->TriangleCount() * group.instances.size());
        }
        // Every group touched this frame has at least one instance, so an empty one is left from
        // an earlier frame. Erasing it keeps the map from growing with meshes no longer drawn.
        std::erase_if(p.groups, [](const auto& entry) { return entry.second.instances.empty(); });
        std::sort(p.opaque.begin(), p.opaque.end(),
                  [](const Frame::Batch& a, const Frame::Batch& b) { return a.distance < b.distance; });
        // Far to near, the reverse of the opaque batches, because blending needs what lies behind
        // to be drawn already.
        std::sort(p.translucent.begin(), p.translucent.end(),
                  [](const Frame::Single& a, const Frame::Single& b) { return a.distance > b.distance; });
        std::sort(p.sprites.begin(), p.sprites.end(),
                  [](const Frame::SpriteItem& a, const Frame::SpriteItem& b) { return a.distance > b.distance; });
        // Indices are given out after sorting, so they follow the drawing order. An outlined mesh
        // gets an instance of its own besides the one it has as a normal draw.
        for (auto* list : {&p.translucent, &p.outlines})
            for (Frame::Single& s : *list) {
                s.index = f.instances.size();
                f.instances.push_back(s.data);
                stats.triangles += static_cast<int64_t>(s.mesh->TriangleCount());
            }
        // Draw calls as Submit issues them: one per batch or translucent mesh, nine per outlined
        // mesh (the mask and eight offsets), and one per run of sprites sharing a texture.
        stats.drawCalls += static_cast<int>(p.opaque.size() + p.translucent.size() + p.outlines.size() * 9);
        const Sprite* last = nullptr;
        for (const auto& s : p.sprites) {
            if (s.sprite.get() != last)
                ++stats.drawCalls;
            last = s.sprite.get();
        }
    }
    CollectShadows(f, frustum, isOccluding);
}

// Leans toward visible: with culling off, no camera, or a picture drawn for another view, the
// answer is false. It reflects the last prepared frame.
bool Renderer::IsHidden(const Bounds& box) const {
    // The picture holds only for the view it was drawn for: a frame without a camera or culling keeps an old one.
    return occlusionCulling && frame->hasCamera && frame->viewProjection == occlusionView && !occlusion->IsVisible(box);
}

// The counts are returned as a copy, while the collected draw lists stay in `frame` until the next
// call clears them.
RenderStats Renderer::PrepareFrame() {
    Collect(*frame);
    return stats;
}

} // namespace engine
