#pragma once
#include "engine/core/WorldSystem.h"
#include "engine/math/Types.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

class NavMeshAgent;
struct AgentHandle;

/// Geometry and settings for one surface build. A triangle (a, b, c) faces the side its normal
/// (b - a) x (c - a) points to; only upward-facing ones can be walked on.
struct NavMeshBuildInput {
    std::vector<float> vertices; // x, y, z per vertex
    std::vector<int> triangles;  // three vertex indices per triangle
    float agentRadius = 0.5f, agentHeight = 2.0f, maxClimb = 0.4f, maxSlope = 45.0f;
    float cellSize = 0.1f, cellHeight = 0.05f;
};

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
    /// destination; on failure the old surface stays and `error` says why.
    bool Build(const NavMeshBuildInput& input, std::string& error);
    bool HasSurface() const;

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
