#pragma once
#include "engine/core/Component.h"
#include "engine/math/Bounds.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class NavMeshSources;

/// Builds the walkable surface agents move on, from the alive, enabled, solid colliders of the chosen
/// layers that do not belong to a dynamic body, skipping anything under a `NavMeshIgnore` and
/// whatever walks (agents and character controllers). One
/// surface is current per world: building replaces the previous one and re-seats every agent.
///
/// The surface is cut into square tiles, so that a change (a piece placed, moved or sold) rebuilds only the
/// tiles around it: call `UpdateNavMesh` after the change.
class NavMeshSurface : public Component {
public:
    NavMeshSurface();
    ~NavMeshSurface() override;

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
    /// Cells along a tile's side: smaller tiles make a change cheaper to rebuild and a whole build dearer.
    int tileSize = 32;
    /// The volume the surface covers (the site): geometry outside it does not count, and a top is walked on only
    /// where an agent standing on it fits inside the volume, so a ceiling less than an agent's height below the
    /// volume's top is left out. Zero size (the default): the volume around all the source geometry, with an
    /// agent's height of room above its highest top.
    Bounds buildBounds;
    /// Build in `Start`, once the scene's objects exist (a surface has no stored data to load).
    bool buildOnStart = true;

    /// Rebuilds at once; false, with the reason logged and in `LastError()`, when nothing walkable
    /// could be made (the previous surface then stays).
    bool BuildNavMesh();
    /// Brings the surface up to date with the geometry at once, rebuilding only the tiles around whatever
    /// source was added, removed, moved or reshaped since the last build (a whole build when the settings
    /// changed or another surface was built since). Agents whose path and footing lie off the rebuilt tiles walk
    /// on undisturbed; the others are placed on the new polygons where they stand and replan at once, keeping
    /// their pace. False, with the reason logged and in `LastError()`, when the rebuild failed (the previous
    /// surface then stays).
    bool UpdateNavMesh();
    /// As `UpdateNavMesh()`, also rebuilding the tiles around `changed` (world space), for a change the surface
    /// cannot see in its sources.
    bool UpdateNavMesh(const Bounds& changed);
    const std::string& LastError() const { return lastError; }
    /// Tiles the last build or update rebuilt.
    int LastRebuiltTiles() const { return lastRebuiltTiles; }

protected:
    void Start() override;

private:
    struct Settings {
        uint32_t layerMask;
        float agentRadius, agentHeight, maxClimb, maxSlope, cellSize, cellHeight;
        int tileSize;
        Bounds buildBounds;
        bool operator==(const Settings&) const = default;
    };
    Settings CurrentSettings() const;
    bool Update(const Bounds* extra);
    bool Fail(const std::string& error);

    std::unique_ptr<NavMeshSources> sources;
    std::vector<Bounds> changes;
    /// What the current surface was built with, and the world's surface version it left; valid while
    /// `isBuilt` holds.
    Settings built{};
    uint64_t builtVersion = 0;
    bool isBuilt = false;
    std::string lastError;
    int lastRebuiltTiles = 0;
};

} // namespace engine
