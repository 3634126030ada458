/*
 * Extracts view planes from a matrix and tests boxes against them.
 */
#include "engine/render/Frustum.h"

#include <glm/geometric.hpp>
#include <glm/matrix.hpp>

namespace engine {

Frustum Frustum::FromViewProjection(const Matrix4& m) {
    Matrix4 t = glm::transpose(m);
    Frustum f;
    f.planes = {t[3] + t[0], t[3] - t[0], t[3] + t[1], t[3] - t[1], t[3] + t[2], t[3] - t[2]};
    // Unit normals turn the plane equation into a distance in world units.
    for (Vector4& p : f.planes)
        p /= glm::length(Vector3(p));
    return f;
}

bool Frustum::Intersects(const Bounds& b) const {
    for (const Vector4& p : planes) {
        Vector3 n(p);
        // How far the box extends from its centre along the normal.
        float reach = glm::dot(glm::abs(n), b.extents);
        if (glm::dot(n, b.center) + p.w + reach < 0.0f)
            return false;
    }
    return true;
}

} // namespace engine
