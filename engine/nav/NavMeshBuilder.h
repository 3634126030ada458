#pragma once
// Private to the navigation module: the voxel build of one surface tile.
#include "engine/nav/NavigationWorld.h"

#include <string>

class dtNavMesh;

namespace engine {

/// A navigation mesh for the input, or nullptr with the reason in `error`. The caller owns it
/// (free with dtFreeNavMesh).
dtNavMesh* BuildDetourMesh(const NavMeshBuildInput& input, std::string& error);

} // namespace engine
