#pragma once
#include "engine/math/Bounds.h"
#include "engine/math/Types.h"

#include <array>

namespace engine {

/// The six planes of a camera's view volume, for telling whether a box can be seen.
class Frustum {
public:
    /// From an OpenGL view-projection matrix (clip depth -1 to 1).
    static Frustum FromViewProjection(const Matrix4& viewProjection);

    /// False only when the box lies wholly outside one plane; a box near a corner may pass while unseen.
    bool Intersects(const Bounds& bounds) const;

private:
    /// Inward normals in xyz, offset in w.
    std::array<Vector4, 6> planes{};
};

} // namespace engine
