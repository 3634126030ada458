#pragma once
#include "engine/base/Result.h"
#include "engine/core/WorldSystem.h"
#include "engine/math/Bounds.h"
#include "engine/math/Types.h"
#include "engine/nav/NavMeshBuildInput.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace engine {

class NavMeshAgent;
struct AgentHandle;

/// The world's navigation: the current surface, the crowd of agents on it, and its advance after
/// `Update` (phase 7, before animators). Created on first use.
class NavigationWorld : public WorldSystem {
public:
    NavigationWorld();
    ~NavigationWorld() override;

    /// The current world's navigation if it has been created (nullptr otherwise, or without a world).
    static NavigationWorld* Find();

    int Order() const override { return 0; }
    void AdvanceSimulation(float deltaTime) override;

    /// Replaces the surface with one built from the input and re-seats every agent, with its
    /// destination; on failure the old surface stays.
    Result<void> Build(const NavMeshBuildInput& input);
    /// Rebuilds only the surface tiles that read geometry inside the boxes (a whole build when there is no
    /// surface yet or the input no longer fits its tiles). Agents walk on: only those whose path or footing
    /// was rebuilt are placed again and replan at once. On failure the old surface stays.
    Result<void> RebuildTiles(const NavMeshBuildInput& input, std::span<const Bounds> changed, int& rebuiltTiles);
    bool HasSurface() const;
    /// Tiles of the current surface's grid (0 without a surface).
    int TileCount() const;
    /// Changes with every build and rebuild, so a builder can tell whether the surface is still the one it made.
    uint64_t SurfaceVersion() const;
    /// A fingerprint of the surface's polygons: equal for equal surfaces, however they were built.
    uint64_t SurfaceHash() const;

    bool SamplePosition(Vector3 point, float maxDistance, Vector3& out);
    bool CalculatePath(Vector3 from, Vector3 to, std::vector<Vector3>& corners);

    // Agents, called by NavMeshAgent.
    void AddAgent(NavMeshAgent& agent);
    void RemoveAgent(NavMeshAgent& agent);
    bool SetDestination(NavMeshAgent& agent, Vector3 target);
    bool Warp(NavMeshAgent& agent, Vector3 position);
    struct AgentState {
        bool onMesh = false;
        bool pathPending = false;
        bool hasPath = false;
        bool partial = false;
        float remaining = 0.0f;
        Vector3 velocity{0, 0, 0};
        Vector3 destination{0, 0, 0};
    };
    /// A default state for stale handles.
    AgentState StateOf(const AgentHandle& handle) const;

    struct Impl;

private:
    std::unique_ptr<Impl> impl;
};

} // namespace engine
