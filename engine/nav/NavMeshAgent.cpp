/*
 * Joins the component to the navigation world, which holds the agent's state; only the handle and
 * the settings live here. Enabling adds the agent, disabling or destroying removes it. Each getter
 * fetches the state afresh through StateOf, and without a navigation world reads a default one.
 */
#include "engine/nav/NavMeshAgent.h"

#include "engine/core/World.h"
#include "engine/nav/NavigationWorld.h"

namespace engine {

namespace {
NavigationWorld::AgentState StateOf(const AgentHandle& handle) {
    NavigationWorld* nav = NavigationWorld::Find();
    return nav ? nav->StateOf(handle) : NavigationWorld::AgentState{};
}
} // namespace

void NavMeshAgent::OnEnable() {
    World::Current().System<NavigationWorld>().AddAgent(*this);
}

void NavMeshAgent::OnDisable() {
    // The navigation world may already be gone at teardown, and then there is nothing to leave.
    if (NavigationWorld* nav = NavigationWorld::Find())
        nav->RemoveAgent(*this);
}

void NavMeshAgent::OnDestroy() {
    if (NavigationWorld* nav = NavigationWorld::Find())
        nav->RemoveAgent(*this);
}

bool NavMeshAgent::SetDestination(Vector3 target) {
    return World::Current().System<NavigationWorld>().SetDestination(*this, target);
}

bool NavMeshAgent::Warp(Vector3 position) {
    NavigationWorld* nav = NavigationWorld::Find();
    return nav && nav->Warp(*this, position);
}

Vector3 NavMeshAgent::Destination() const {
    auto state = StateOf(handle);
    // Off the surface the agent's own position stands in, so a distance measured to the
    // destination comes out as zero.
    return state.onMesh ? state.destination : GetTransform().Position();
}

bool NavMeshAgent::PathPending() const {
    return StateOf(handle).pathPending;
}
bool NavMeshAgent::HasPath() const {
    return StateOf(handle).hasPath;
}
bool NavMeshAgent::IsPathPartial() const {
    return StateOf(handle).partial;
}
float NavMeshAgent::RemainingDistance() const {
    return StateOf(handle).remaining;
}
Vector3 NavMeshAgent::Velocity() const {
    return StateOf(handle).velocity;
}
bool NavMeshAgent::IsOnNavMesh() const {
    return StateOf(handle).onMesh;
}

} // namespace engine
