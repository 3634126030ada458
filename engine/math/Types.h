#pragma once
// The engine's vocabulary types are glm's, so game code and glm helpers mix freely. No GLM_FORCE_*
// macro is set here: every translation unit must see the same glm layout, and none is needed.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Quaternion = glm::quat;
using Matrix4 = glm::mat4;

/// Axis directions: Y up, +Z forward, +X right.
namespace Vec3 {
inline constexpr Vector3 Zero{0, 0, 0};
inline constexpr Vector3 One{1, 1, 1};
inline constexpr Vector3 Up{0, 1, 0};
inline constexpr Vector3 Down{0, -1, 0};
inline constexpr Vector3 Forward{0, 0, 1};
inline constexpr Vector3 Back{0, 0, -1};
inline constexpr Vector3 Right{1, 0, 0};
inline constexpr Vector3 Left{-1, 0, 0};
} // namespace Vec3

/// glm's constructor order is (w, x, y, z).
inline const Quaternion QuaternionIdentity{1, 0, 0, 0};

} // namespace engine
