#include "engine/physics/CharacterController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/math/Mathf.h"
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Sweeps reach this much further than the skin: a hit at the very end of a sweep (which the
// library may round away) is not missed.
constexpr float ProbeMargin = 0.02f;
constexpr int SlideIterations = 4;

struct Mover {
    PhysicsWorld& physics;
    const Transform& self;
    int layer;
    float radius;
    float height;
    float walkableCos;
    /// Room kept between the capsule and what stops it (the skin width): the capsule rests this far
    /// above the floor and the next sweep does not start touching.
    float gap;
    /// How far past a move the sweeps look, so a resting capsule still feels the floor.
    float reach;

    /// The capsule resting on an edge reports a slanted normal although the edge belongs to a flat
    /// top, which lies on the far side of the contact from the capsule's axis: look straight down
    /// just beyond the contact to tell an edge from a slope.
    bool StandsOnFlat(Vector3 contact, Vector3 capsuleCentre) {
        Vector3 outward(contact.x - capsuleCentre.x, 0.0f, contact.z - capsuleCentre.z);
        float length = glm::length(outward);
        if (length < 1e-5f)
            return false;
        Vector3 probe = contact + outward / length * 0.02f + Vector3(0, 0.05f, 0);
        RaycastHit below;
        if (!physics.Raycast(Ray(probe, Vec3::Down), below, 0.1f, Physics::AllLayers, QueryTriggers::Ignore))
            return false;
        return below.normal.y >= walkableCos && !below.transform->IsChildOf(self);
    }

    /// Moves along `motion`, sliding on what it meets; with `wallsOnly` steep surfaces are treated as
    /// upright walls so horizontal moves never climb them. Returns the flags of what was touched.
    CollisionFlags Slide(Vector3& pos, Vector3 motion, bool wallsOnly, Vector3* lastNormal = nullptr) {
        CollisionFlags flags = CollisionFlags::None;
        Vector3 original = motion;
        for (int i = 0; i < SlideIterations; ++i) {
            float length = glm::length(motion);
            if (length < 1e-6f)
                break;
            Vector3 dir = motion / length;
            auto hit = physics.SweepCapsule(radius, height, pos, pos + dir * (length + reach), self, layer);
            if (!hit.hit || hit.fraction * (length + reach) - gap >= length) {
                pos += motion;
                break;
            }
            float travel = std::max(0.0f, hit.fraction * (length + reach) - gap);
            pos += dir * std::min(travel, length);
            if (lastNormal)
                *lastNormal = hit.normal;
            Vector3 n = hit.normal;
            if (n.y >= walkableCos)
                flags = flags | CollisionFlags::Below;
            else if (n.y < -0.1f)
                flags = flags | CollisionFlags::Above;
            else
                flags = flags | CollisionFlags::Sides;
            motion = dir * std::max(0.0f, length - travel);
            if (wallsOnly && n.y < walkableCos) {
                n.y = 0.0f;
                if (glm::dot(n, n) < 1e-8f)
                    break;
                n = glm::normalize(n);
            }
            motion -= n * glm::dot(motion, n);
            // Never slide back against the requested direction (that would jitter in corners).
            if (glm::dot(motion, original) <= 0.0f)
                break;
        }
        return flags;
    }
};

} // namespace

ColliderShape CharacterController::Shape() const {
    ColliderShape s;
    s.kind = ColliderShape::Kind::Capsule;
    s.center = center;
    s.radius = radius;
    s.height = std::max(height, 2.0f * radius);
    s.direction = 1;
    return s;
}

CollisionFlags CharacterController::Move(Vector3 delta) {
    if (!IsActiveAndEnabled())
        return CollisionFlags::None;
    Transform& t = GetTransform();
    Vector3 scale = glm::abs(t.LossyScale());
    float r = std::max(1e-3f, radius * std::max(scale.x, scale.z));
    float h = std::max(height * scale.y, 2.0f * r);
    Vector3 offset = t.Rotation() * (center * t.LossyScale());
    Vector3 before = t.Position();
    Vector3 pos = before + offset;
    Mover mover{World::Current().System<PhysicsWorld>(),
                t,
                GetGameObject().Layer(),
                r,
                h,
                std::cos(std::clamp(slopeLimit, 0.0f, 90.0f) * Mathf::Deg2Rad) - 1e-4f,
                std::clamp(skinWidth, 0.001f, r * 0.5f),
                std::clamp(skinWidth, 0.001f, r * 0.5f) + ProbeMargin};

    // Something moved into the capsule since the last move: step out of it first.
    for (int i = 0; i < 4; ++i) {
        Vector3 push = mover.physics.CapsulePenetration(r, h, pos, t, mover.layer);
        if (glm::dot(push, push) < 1e-10f)
            break;
        pos += push * 1.01f;
    }

    Vector3 horizontal(delta.x, 0.0f, delta.z);
    float rise = std::max(delta.y, 0.0f);
    float fall = std::max(-delta.y, 0.0f);
    bool walking = glm::dot(horizontal, horizontal) > 1e-12f;

    // The ground under the feet: the capsule floats one skin above it.
    const float footHeight = pos.y - h * 0.5f - mover.gap;
    auto attempt = [&](float step, Vector3& p, bool& steepLanding) {
        CollisionFlags result = CollisionFlags::None;
        float climbedStep = 0.0f;
        if (step + rise > 0.0f) {
            Vector3 start = p;
            CollisionFlags up = mover.Slide(p, Vector3(0, step + rise, 0), false);
            float climbed = p.y - start.y;
            climbedStep = std::clamp(climbed - rise, 0.0f, step);
            if (rise > 0.0f)
                result = result | (up & CollisionFlags::Above);
        }
        if (walking)
            result = result | (mover.Slide(p, horizontal, true) & ~CollisionFlags::Below);
        float down = climbedStep + fall;
        steepLanding = false;
        if (down > 0.0f) {
            auto hit = mover.physics.SweepCapsule(r, h, p, p - Vector3(0, down + mover.reach, 0), t, mover.layer);
            if (hit.hit && hit.fraction * (down + mover.reach) - mover.gap <= down + mover.gap) {
                p.y -= std::max(0.0f, hit.fraction * (down + mover.reach) - mover.gap);
                // An edge reached by stepping up counts only when it is no higher above the feet than
                // the step; without a step the capsule simply rests on it.
                bool onEdge = hit.normal.y < mover.walkableCos && mover.StandsOnFlat(hit.point, p) &&
                              (step <= 0.0f || hit.point.y - footHeight <= step + 1e-3f);
                if (hit.normal.y >= mover.walkableCos || onEdge)
                    result = result | CollisionFlags::Below;
                else if (hit.normal.y > 0.0f)
                    steepLanding = true;
            } else {
                p.y -= down;
            }
        }
        return result;
    };

    float step = (isGrounded && walking) ? std::max(0.0f, stepOffset) : 0.0f;
    Vector3 stepped = pos;
    bool steep = false;
    CollisionFlags result = attempt(step, stepped, steep);
    // A step that lands on ground too steep to stand on was a climb up the slope: walk without it.
    if (step > 0.0f && (steep || (!HasFlag(result, CollisionFlags::Below) && stepped.y > pos.y + 1e-4f))) {
        stepped = pos;
        result = attempt(0.0f, stepped, steep);
    }
    if (steep)
        result = result | CollisionFlags::Sides;

    t.SetPosition(stepped - offset);
    flags = result;
    isGrounded = HasFlag(result, CollisionFlags::Below);
    velocity = Time::deltaTime > 0.0f ? (t.Position() - before) / Time::deltaTime : Vector3(0, 0, 0);
    return result;
}

} // namespace engine
