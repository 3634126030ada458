#pragma once
#include "engine/math/Ray.h"
#include "engine/math/Types.h"

#include <cstdint>
#include <vector>

namespace engine {

class BoxCollider;
class Collider;
class GameObject;
class Transform;

enum class QueryTriggers { Ignore, Collide };

struct RaycastHit {
    Collider* collider = nullptr;
    GameObject* gameObject = nullptr;
    Transform* transform = nullptr;
    Vector3 point{0, 0, 0};
    Vector3 normal{0, 0, 0};
    /// Metres from the ray origin.
    float distance = 0.0f;
};

/// Queries on the current world's physics and the settings they share. Queries see every transform
/// change made so far, even within the frame; disabled and destroyed colliders are never found.
/// Pointers in results are valid until something is destroyed: keep `Ref`s past the current call.
class Physics {
public:
    static constexpr uint32_t AllLayers = 0xFFFFFFFFu;

    /// m/s^2; read by every dynamic body with gravity at each step.
    static inline Vector3 gravity{0.0f, -9.81f, 0.0f};

    /// Nearest hit within maxDistance; a ray starting inside a collider does not hit that collider.
    static bool Raycast(const Ray& ray, RaycastHit& out, float maxDistance, uint32_t layerMask = AllLayers,
                        QueryTriggers triggers = QueryTriggers::Collide);
    static bool Raycast(Vector3 origin, Vector3 direction, RaycastHit& out, float maxDistance,
                        uint32_t layerMask = AllLayers, QueryTriggers triggers = QueryTriggers::Collide);
    /// Every hit, nearest first.
    static std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance, uint32_t layerMask = AllLayers,
                                              QueryTriggers triggers = QueryTriggers::Collide);
    /// Colliders touching or inside the oriented box, in registration order.
    static std::vector<Collider*> OverlapBox(Vector3 center, Vector3 halfExtents, Quaternion orientation,
                                             uint32_t layerMask = AllLayers,
                                             QueryTriggers triggers = QueryTriggers::Collide);
    /// The solid colliders outside `box`'s own hierarchy that overlap its box, grown on every side by `margin`
    /// metres (a negative margin shrinks it, so that faces merely touching do not count) and moved by `offset`.
    static std::vector<Collider*> OverlapOthers(const BoxCollider& box, float margin, Vector3 offset = Vector3(0));
    static bool CheckBox(Vector3 center, Vector3 halfExtents, Quaternion orientation, uint32_t layerMask = AllLayers,
                         QueryTriggers triggers = QueryTriggers::Collide);
    static std::vector<Collider*> OverlapSphere(Vector3 center, float radius, uint32_t layerMask = AllLayers,
                                                QueryTriggers triggers = QueryTriggers::Collide);

    /// Whether objects on layers a and b (0 to 31) collide and report contacts; all pairs do by default.
    static void SetLayerCollision(int a, int b, bool collide);
    static bool GetLayerCollision(int a, int b);
    /// Back to every layer colliding with every other.
    static void ResetLayerCollisions();
    /// Bumped by every rule change, so worlds can refresh their pairs.
    static uint64_t LayerRulesVersion();

    /// The ray of a camera at that pose through a viewport point ((0,0) bottom left, (1,1) top right).
    /// A positive pitch of the pose looks down, as everywhere.
    static Ray RayFromPose(Vector3 position, Quaternion rotation, float verticalFovDegrees, float aspect,
                           Vector2 viewportPoint);
};

} // namespace engine
