#pragma once
#include "engine/core/Component.h"
#include "engine/math/Types.h"

#include <cstdint>

namespace engine {

/// A cheap soft shadow where an object meets the floor: a dark blob on the horizontal plane at the height of
/// the object's position, under the box around the mesh renderers of the object and its children. Every blob of
/// a frame is drawn in one batch; objects without the component cast none.
class ContactShadow : public Component {
public:
    /// Darkness in the middle, 0 to 1.
    float opacity = 0.35f;
    /// Metres over which the edge fades out, centred on the edge.
    float softness = 0.15f;
    /// Metres the blob reaches beyond the footprint on every side.
    float padding = 0.05f;
    /// Metres along x and z of a footprint centred on the object, for what has no renderer of its own (a post or a
    /// tree drawn in a merged mesh); zero measures the renderers.
    Vector2 footprintSize{0, 0};

    /// The blob's rectangle on the floor (x and z, padding included) and the floor height; false when no
    /// enabled mesh renderer lies below the object. The footprint is measured again when the object moves or the
    /// hierarchy changes, not when a child moves on its own.
    bool Footprint(Vector2& min, Vector2& max, float& floorY) const;

private:
    mutable uint64_t measuredAt = 0;
    mutable Matrix4 measuredPose{0.0f};
    mutable bool hasFootprint = false;
    mutable Vector2 footprintMin{0, 0};
    mutable Vector2 footprintMax{0, 0};
};

} // namespace engine
