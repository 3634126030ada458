#pragma once
#include "engine/math/Types.h"

namespace engine {

/// Translation * rotation * scale: scales first, then rotates, then moves.
Matrix4 TRS(Vector3 position, Quaternion rotation, Vector3 scale);
/// Transforms a point (w = 1), dividing by the resulting w when the matrix is projective.
Vector3 MultiplyPoint(const Matrix4& m, Vector3 point);
/// Transforms a direction: the upper 3x3 only, no translation.
Vector3 MultiplyVector(const Matrix4& m, Vector3 vector);
Vector3 ExtractPosition(const Matrix4& m);

} // namespace engine
