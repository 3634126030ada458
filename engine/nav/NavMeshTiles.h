#pragma once
// Private to the navigation module: the tiled Detour mesh behind the current surface.
#include "engine/math/Bounds.h"
#include "engine/nav/NavMeshBuildInput.h"
#include "engine/nav/NavMeshTileGrid.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>

class dtNavMesh;

namespace engine {

/// A Detour mesh of tiles over a grid, built whole or brought up to date tile by tile.
class NavMeshTiles {
public:
    enum class Outcome { Rebuilt, NeedsFullBuild };

    ~NavMeshTiles();

    /// Every tile of the input's grid in a new mesh; fails when the grid cannot be made, a tile fails, or nothing
    /// at all is walkable.
    static Result<std::unique_ptr<NavMeshTiles>> Build(const NavMeshBuildInput& input);

    /// Rebuilds the tiles whose build reads geometry inside any of the boxes. All new tiles are built before
    /// any old one is replaced, so a failure leaves the mesh as it was. NeedsFullBuild when the input's grid is
    /// no longer this mesh's (other settings, or an area that grew or shrank).
    Result<Outcome> Rebuild(const NavMeshBuildInput& input, std::span<const Bounds> changed, int& rebuiltTiles);

    dtNavMesh* Mesh() const { return mesh; }
    const NavMeshTileGrid& Grid() const { return grid; }
    /// A fingerprint of the polygons and their height detail, tile by tile in grid order.
    uint64_t Hash() const;

private:
    NavMeshTiles() = default;

    dtNavMesh* mesh = nullptr;
    NavMeshTileGrid grid;
    int maxPolygons = 0;
};

} // namespace engine
