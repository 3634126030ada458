#pragma once
#include "engine/core/Component.h"
#include "engine/math/Types.h"

#include <cstdint>

namespace engine {

/// A generation-checked handle to an agent's slot in the navigation world; crowd indices never
/// leave that world, since a rebuild or a growth of the crowd moves them.
struct AgentHandle {
    int slot = -1;
    uint32_t generation = 0;
};

/// Moves its object over the current navigation surface. The navigation world advances it after
/// `Update` and writes the position (and, while moving, a turn toward the motion) to the transform;
/// moving the transform by hand puts the agent there. Field changes are seen at the next advance.
class NavMeshAgent : public Component {
public:
    /// m/s.
    float speed = 3.5f;
    /// m/s^2.
    float acceleration = 8.0f;
    /// Degrees per second.
    float angularSpeed = 120.0f;
    /// Metres short of the destination at which the agent stops (with zero velocity).
    float stoppingDistance = 0.0f;
    float radius = 0.5f;
    float height = 2.0f;

    /// Off: no separation from and no avoidance of other agents.
    void SetAvoidance(bool value) { hasAvoidance = value; }
    bool HasAvoidance() const { return hasAvoidance; }

    /// Snaps the point to the nearest surface and plans the path at once; false (a warning logged)
    /// when the agent is not on a surface or no surface lies near the point. An unreachable point
    /// gives a partial path to the nearest reachable one.
    bool SetDestination(Vector3 target);
    /// The snapped end of the current path.
    Vector3 Destination() const;
    /// A replan is waiting (after the surface changed under the path).
    bool PathPending() const;
    bool HasPath() const;
    bool IsPathPartial() const;
    /// Metres along the path; valid in the frame of `SetDestination`; 0 without a destination.
    float RemainingDistance() const;
    /// m/s; exactly zero once within the stopping distance.
    Vector3 Velocity() const;
    bool IsStopped() const { return isStopped; }
    /// Stopped agents keep their path but brake to a halt.
    void SetStopped(bool value) { isStopped = value; }
    /// Puts the agent at the nearest surface point and forgets its path; false if none is near.
    bool Warp(Vector3 position);
    bool IsOnNavMesh() const;

    AgentHandle Handle() const { return handle; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class NavigationWorld;
    AgentHandle handle;
    bool hasAvoidance = true;
    bool isStopped = false;
};

} // namespace engine
