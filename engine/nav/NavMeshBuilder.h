#pragma once
// Private to the navigation module: the voxel build of one surface tile.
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
    friend bool BuildNavMeshTile(const NavMeshBuildInput&, const NavMeshTileGrid&, int, int, int, NavMeshTileData&,
                                 std::string&);
    unsigned char* data = nullptr;
    int size = 0;
};

/// Builds tile (x, z) of the grid from the sources that reach into it. True with empty data when nothing there
/// is walkable; false with the reason when the build fails or the tile would hold more than `maxPolygons`.
bool BuildNavMeshTile(const NavMeshBuildInput& input, const NavMeshTileGrid& grid, int x, int z, int maxPolygons,
                      NavMeshTileData& out, std::string& error);

} // namespace engine
