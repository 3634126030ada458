#pragma once
#include "engine/math/Types.h"

namespace engine {

class Collider;
class GameObject;
class Rigidbody;

/// One side's view of a contact, passed to `OnCollisionEnter/Stay/Exit`. The pointers are valid only
/// during the callback; keep a `Ref` to hold on to anything.
struct Collision {
    /// The other collider.
    Collider* collider = nullptr;
    GameObject* gameObject = nullptr;
    /// The other side's rigid body, if it has one.
    Rigidbody* rigidbody = nullptr;
    /// The other body's velocity minus this one's, in m/s, measured just before the step in which the
    /// contact began (so it is the impact speed, not what is left after the solver).
    Vector3 relativeVelocity{0, 0, 0};
    Vector3 point{0, 0, 0};
    /// Points from the other collider toward this one.
    Vector3 normal{0, 1, 0};
};

} // namespace engine
