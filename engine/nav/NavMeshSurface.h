#pragma once
#include "engine/core/Component.h"

#include <cstdint>
#include <string>

namespace engine {

/// Builds the walkable surface agents move on, from the alive, enabled, solid colliders of the chosen
/// layers that do not belong to a dynamic body, skipping anything under a `NavMeshIgnore` and
/// whatever walks (agents and character controllers). One
/// surface is current per world: building replaces the previous one and re-seats every agent.
class NavMeshSurface : public Component {
public:
    /// Layers whose colliders are walked on or walked around.
    uint32_t layerMask = 0xFFFFFFFFu;
    /// Metres.
    float agentRadius = 0.5f;
    float agentHeight = 2.0f;
    /// Highest ledge an agent steps up, metres.
    float maxClimb = 0.4f;
    /// Steepest walkable slope, degrees.
    float maxSlope = 45.0f;
    /// Horizontal voxel size in metres: smaller is finer and slower to build.
    float cellSize = 0.1f;
    /// Vertical voxel size in metres.
    float cellHeight = 0.05f;
    /// Build in `Start`, once the scene's objects exist (a surface has no stored data to load).
    bool buildOnStart = true;

    /// Rebuilds at once; false, with the reason logged and in `LastError()`, when nothing walkable
    /// could be made (the previous surface then stays).
    bool BuildNavMesh();
    const std::string& LastError() const { return lastError; }

protected:
    void Start() override;

private:
    std::string lastError;
};

} // namespace engine
