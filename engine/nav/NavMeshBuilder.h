#pragma once
// Private to the navigation module: the voxel build of one surface tile.
#include "engine/base/Result.h"
#include "engine/nav/NavMeshBuildInput.h"
#include "engine/nav/NavMeshTileGrid.h"

#include <string>

namespace engine {

/// A tile's packed navigation data, freed unless handed over with `Release`.
class NavMeshTileData {
public:
    NavMeshTileData() = default;
    NavMeshTileData(NavMeshTileData&& other) noexcept;
    NavMeshTileData& operator=(NavMeshTileData&& other) noexcept;
    ~NavMeshTileData();

    bool IsEmpty() const { return data == nullptr; }
    int Size() const { return size; }
    /// Gives the data to a new owner, who frees it with dtFree.
    unsigned char* Release();

private:
    friend Result<NavMeshTileData> BuildNavMeshTile(const NavMeshBuildInput&, const NavMeshTileGrid&, int, int, int);
    unsigned char* data = nullptr;
    int size = 0;
};

/// Builds tile (x, z) of the grid from the sources that reach into it. Empty data when nothing there is walkable;
/// fails when the build does or the tile would hold more than `maxPolygons`.
Result<NavMeshTileData> BuildNavMeshTile(const NavMeshBuildInput& input, const NavMeshTileGrid& grid, int x, int z,
                                         int maxPolygons);

} // namespace engine
