/*
 * Cuts the build area into square tiles and finds the tiles that a box of geometry can influence.
 * `For` turns the build input into a grid or a reason for failure: it checks the settings, settles
 * the area, and tests the tile count before narrowing it to int. `TilesTouching` then works from
 * that grid's origin, tile width and border to find which tiles read a given box.
 */
#include "engine/nav/NavMeshTileGrid.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

constexpr int MinTileCells = 8;
constexpr int MaxTileCells = 1024;
// Recast's regions need a few cells of border beyond the eroded radius to match across tile edges.
constexpr int RegionBorderCells = 3;

// An explicit area is used as given; only an area gathered from the sources gets an agent's height
// added on top.
Result<void> AreaOf(const NavMeshBuildInput& in, Vector3& min, Vector3& max) {
    if (in.HasArea()) {
        min = in.area.Min();
        max = in.area.Max();
        return {};
    }
    bool any = false;
    for (const NavMeshSourceGeometry& source : in.sources) {
        // A source at an infinite or undefined place would spread the area over everything.
        if (source.triangles.empty() || !source.IsFinite())
            continue;
        min = any ? glm::min(min, source.min) : source.min;
        max = any ? glm::max(max, source.max) : source.max;
        any = true;
    }
    if (!any)
        return Failure("no source geometry on the chosen layers");
    // Room above the highest top for an agent to stand on it.
    max.y += in.agentHeight;
    return {};
}

} // namespace

Result<NavMeshTileGrid> NavMeshTileGrid::For(const NavMeshBuildInput& in) {
    // Negated so that a NaN setting fails too; a radius of zero is allowed.
    if (!(in.cellSize > 0.0f) || !(in.cellHeight > 0.0f) || !(in.agentHeight > 0.0f) || !(in.agentRadius >= 0.0f)) {
        return Failure("cell sizes and agent height must be positive");
    }
    if (in.tileSize < MinTileCells || in.tileSize > MaxTileCells) {
        return Failure(fmt::format("a tile of {} cells is outside {}..{}", in.tileSize, MinTileCells, MaxTileCells));
    }
    Vector3 min, max;
    if (Result<void> area = AreaOf(in, min, max); !area)
        return Failure(area.Error());
    const double width = static_cast<double>(max.x) - min.x;
    const double depth = static_cast<double>(max.z) - min.z;
    const double height = static_cast<double>(max.y) - min.y;
    // A flat area passes: only width and depth must be above zero.
    if (!(width > 0.0) || !(depth > 0.0) || !(height >= 0.0) || !std::isfinite(width + depth + height)) {
        return Failure(
            fmt::format("the build area ({:.4g} by {:.4g} by {:.4g} m) is empty or not finite", width, depth, height));
    }
    const double tileWidth = static_cast<double>(in.cellSize) * in.tileSize;
    // Rounded up, so the last tile may reach past the area: 10 m at 0.1 m cells and 32 cells a
    // tile is 10 / 3.2 = 3.125, hence 4 tiles.
    const double tilesX = std::ceil(width / tileWidth), tilesZ = std::ceil(depth / tileWidth);
    if (tilesX * tilesZ > static_cast<double>(MaxTiles)) {
        return Failure(
            fmt::format("the build area, {:.4g} by {:.4g} m, needs {:.4g} tiles at this cell size, more than "
                        "the {} a surface holds: limit the build bounds",
                        width, depth, tilesX * tilesZ, MaxTiles));
    }
    NavMeshTileGrid out;
    out.originX = min.x;
    out.originZ = min.z;
    out.bottom = min.y;
    out.top = max.y;
    out.cellSize = in.cellSize;
    out.tileCells = in.tileSize;
    out.tilesX = static_cast<int>(tilesX);
    out.tilesZ = static_cast<int>(tilesZ);
    // Radius 0.5 at 0.1 m cells gives 5 + 3 = 8 cells.
    out.borderCells = static_cast<int>(std::ceil(in.agentRadius / in.cellSize)) + RegionBorderCells;
    return out;
}

bool NavMeshTileGrid::TilesTouching(Vector3 min, Vector3 max, int& x0, int& z0, int& x1, int& z1) const {
    // One cell more than the border, so a box right on a tile's reach is never missed.
    const float reach = cellSize * static_cast<float>(borderCells + 1);
    const float width = TileWidth();
    const auto first = [&](float lo, float origin) { return std::floor((lo - reach - origin) / width); };
    const auto last = [&](float hi, float origin) { return std::floor((hi + reach - origin) / width); };
    const float fx0 = first(min.x, originX), fx1 = last(max.x, originX);
    const float fz0 = first(min.z, originZ), fz1 = last(max.z, originZ);
    // Written so that a NaN compares false and misses.
    if (!(fx1 >= 0.0f && fz1 >= 0.0f && fx0 < static_cast<float>(tilesX) && fz0 < static_cast<float>(tilesZ)))
        return false;
    // Clamped while still float, since converting a float beyond int's range is undefined.
    x0 = static_cast<int>(std::max(fx0, 0.0f));
    z0 = static_cast<int>(std::max(fz0, 0.0f));
    x1 = static_cast<int>(std::min(fx1, static_cast<float>(tilesX - 1)));
    z1 = static_cast<int>(std::min(fz1, static_cast<float>(tilesZ - 1)));
    return true;
}

} // namespace engine
