/*
 * Finds the floor rectangle for an object's blob, either from a fixed size centred on the object
 * or from the merged world boxes of its enabled renderers. The measured box is cached without
 * padding, which is added on each call, so a change of padding shows at once.
 */
#include "engine/render/ContactShadow.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/math/Bounds.h"
#include "engine/render/MeshRenderer.h"

#include <cstring>

namespace engine {

bool ContactShadow::Footprint(Vector2& min, Vector2& max, float& floorY) const {
    const Transform& t = GetTransform();
    const Matrix4& pose = t.LocalToWorldMatrix();
    floorY = t.Position().y;
    if (footprintSize.x > 0.0f && footprintSize.y > 0.0f) {
        const Vector2 center{t.Position().x, t.Position().z};
        const Vector2 half = footprintSize * 0.5f + Vector2(padding > 0.0f ? padding : 0.0f);
        min = center - half;
        max = center + half;
        return true;
    }
    // The cached pose starts as a zero matrix, which no transform produces, so the first call
    // measures. A result of no renderers is cached as well.
    if (measuredAt != World::HierarchyVersion() || std::memcmp(&pose, &measuredPose, sizeof pose) != 0) {
        measuredAt = World::HierarchyVersion();
        measuredPose = pose;
        hasFootprint = false;
        Bounds all;
        for (const MeshRenderer* r : GetComponentsInChildren<MeshRenderer>()) {
            if (!r->IsEnabled() || !r->GetMesh())
                continue;
            Bounds b = r->Bounds();
            if (hasFootprint)
                all.Encapsulate(b);
            else
                all = b;
            hasFootprint = true;
        }
        // Seen from above, the box's z becomes the rectangle's y.
        footprintMin = {all.Min().x, all.Min().z};
        footprintMax = {all.Max().x, all.Max().z};
    }
    if (!hasFootprint)
        return false;
    const float grow = padding > 0.0f ? padding : 0.0f;
    min = footprintMin - Vector2(grow);
    max = footprintMax + Vector2(grow);
    return true;
}

} // namespace engine
