/*
 * Builds transform matrices and applies them to points and directions, relying on glm's
 * column-major layout, where m[3] holds the translation.
 */
#include "engine/math/Matrix.h"

namespace engine {

Matrix4 TRS(Vector3 position, Quaternion rotation, Vector3 scale) {
    glm::mat3 r = glm::mat3_cast(rotation);
    Matrix4 m{1.0f};
    // Scaling whole rotation columns is what makes scale act before rotation.
    m[0] = Vector4(r[0] * scale.x, 0.0f);
    m[1] = Vector4(r[1] * scale.y, 0.0f);
    m[2] = Vector4(r[2] * scale.z, 0.0f);
    m[3] = Vector4(position, 1.0f);
    return m;
}

Vector3 MultiplyPoint(const Matrix4& m, Vector3 point) {
    Vector4 p = m * Vector4(point, 1.0f);
    // Affine matrices give w == 1 exactly; dividing anyway would only add rounding.
    if (p.w != 1.0f && p.w != 0.0f)
        return Vector3(p) / p.w;
    // A w of 0 has no finite point, so xyz is returned undivided.
    return Vector3(p);
}

Vector3 MultiplyVector(const Matrix4& m, Vector3 vector) {
    return glm::mat3(m) * vector;
}

Vector3 ExtractPosition(const Matrix4& m) {
    return Vector3(m[3]);
}

} // namespace engine
