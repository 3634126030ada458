#pragma once
#include "engine/physics/Collider.h"

#include <cstdint>

namespace engine {

/// Which sides a move touched something on.
enum class CollisionFlags : uint32_t { None = 0, Sides = 1, Above = 2, Below = 4 };
constexpr CollisionFlags operator|(CollisionFlags a, CollisionFlags b) {
    return static_cast<CollisionFlags>(static_cast<uint32_t>(a) | static_cast<uint32_t>(b));
}
constexpr CollisionFlags operator&(CollisionFlags a, CollisionFlags b) {
    return static_cast<CollisionFlags>(static_cast<uint32_t>(a) & static_cast<uint32_t>(b));
}
constexpr CollisionFlags operator~(CollisionFlags a) {
    return static_cast<CollisionFlags>(~static_cast<uint32_t>(a) & 7u);
}
constexpr bool HasFlag(CollisionFlags set, CollisionFlags flag) {
    return (set & flag) != CollisionFlags::None;
}

/// An upright capsule moved only by `Move`: it sweeps, slides along what it meets, climbs steps up to
/// `stepOffset` and slopes up to `slopeLimit`. It has no gravity of its own and ignores the colliders
/// of its own hierarchy (what it carries). Others see it as a capsule that follows its transform.
class CharacterController : public Collider {
public:
    /// Full capsule length in metres, caps included.
    float height = 2.0f;
    float radius = 0.5f;
    /// Capsule centre in the object's local frame.
    Vector3 center{0, 0, 0};
    /// Highest step climbed, metres.
    float stepOffset = 0.3f;
    /// Steepest walkable slope, degrees.
    float slopeLimit = 45.0f;
    /// Gap kept between the capsule and what it touches, metres: the capsule rests this far above
    /// the floor and this far from walls (at most half the radius).
    float skinWidth = 0.08f;

    /// Moves by `delta` metres (world) with collision; the transform ends at the reached position.
    CollisionFlags Move(Vector3 delta);
    /// The last move ended touching something below.
    bool IsGrounded() const { return isGrounded; }
    CollisionFlags Flags() const { return flags; }
    /// m/s of the last move (its displacement over the frame's delta time).
    Vector3 Velocity() const { return velocity; }

    ColliderShape Shape() const override;

private:
    bool isGrounded = false;
    CollisionFlags flags = CollisionFlags::None;
    Vector3 velocity{0, 0, 0};
};

} // namespace engine
