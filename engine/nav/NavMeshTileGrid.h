#pragma once
// Private to the navigation module: how a build area is cut into surface tiles.
#include "engine/base/Result.h"
#include "engine/math/Types.h"
#include "engine/nav/NavMeshBuildInput.h"

#include <string>

namespace engine {

/// Square tiles over the build area, in x and z; each tile is built from the geometry inside it and a border
/// around it, so neighbouring tiles agree along their shared edges.
struct NavMeshTileGrid {
    /// Most tiles of one surface: polygon references then keep eight bits for the polygons of a tile.
    static constexpr long long MaxTiles = 1 << 14;

    float originX = 0.0f, originZ = 0.0f;
    /// The height range voxelised.
    float bottom = 0.0f, top = 0.0f;
    float cellSize = 0.1f;
    int tileCells = 64;
    int tilesX = 0, tilesZ = 0;
    /// Cells each tile reads beyond its edges: the agent radius eroded from walls, plus the region border.
    int borderCells = 0;

    /// The grid for the input's area; fails when the area is empty, not finite or would need more than
    /// `MaxTiles` tiles (sizes are worked out in 64 bits, so an absurd one cannot wrap around).
    static Result<NavMeshTileGrid> For(const NavMeshBuildInput& input);

    float TileWidth() const { return cellSize * static_cast<float>(tileCells); }
    int TileCount() const { return tilesX * tilesZ; }
    /// The range of tiles whose build reads geometry in the box, clipped to the grid; false if the box misses it.
    bool TilesTouching(Vector3 min, Vector3 max, int& x0, int& z0, int& x1, int& z1) const;

    bool operator==(const NavMeshTileGrid&) const = default;
};

} // namespace engine
