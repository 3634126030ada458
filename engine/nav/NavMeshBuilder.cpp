/*
 * Turns the sources that touch one grid tile into a packed Detour tile. They are voxelised into a
 * height field, which is filtered, compacted, shrunk by the agent radius, split into regions,
 * outlined and turned into polygons with height detail. Each stage reads what an earlier one left,
 * so their order is fixed. Finding nothing walkable is a success with empty data, while a failure
 * carries a message. The packed bytes belong to NavMeshTileData until Release hands them on.
 */
#include "engine/nav/NavMeshBuilder.h"

#include <DetourAlloc.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>
#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

namespace {
// Recast objects must go back through their own free functions; these deleters let every early
// return in the build release what it holds.
struct HeightfieldDeleter {
    void operator()(rcHeightfield* p) const { rcFreeHeightField(p); }
};
struct CompactDeleter {
    void operator()(rcCompactHeightfield* p) const { rcFreeCompactHeightfield(p); }
};
struct ContoursDeleter {
    void operator()(rcContourSet* p) const { rcFreeContourSet(p); }
};
struct PolyMeshDeleter {
    void operator()(rcPolyMesh* p) const { rcFreePolyMesh(p); }
};
struct DetailDeleter {
    void operator()(rcPolyMeshDetail* p) const { rcFreePolyMeshDetail(p); }
};

// Region sizes in cells: islands smaller than this are dropped, regions smaller than the merge size
// are merged into neighbours, which keeps the polygon count down without losing aisles.
constexpr int MinRegionCells = 8 * 8;
constexpr int MergeRegionCells = 20 * 20;
// Detour accepts at most six vertices per polygon, so a larger value would make the packing step
// fail.
constexpr int VertsPerPoly = 6;

// Bounds that merely touch count as reaching. The box tested includes the tile's border, so a
// source wholly inside a neighbour can still take part.
bool Reaches(const NavMeshSourceGeometry& source, const rcConfig& cfg) {
    return !source.triangles.empty() && source.min.x <= cfg.bmax[0] && source.max.x >= cfg.bmin[0] &&
           source.min.z <= cfg.bmax[2] && source.max.z >= cfg.bmin[2] && source.min.y <= cfg.bmax[1] &&
           source.max.y >= cfg.bmin[1];
}

/// One span per cell the box's footprint covers, from its bottom to its top, snapped to the height grid as
/// the triangle rasteriser snaps a level top face.
bool AddSolidBox(rcContext& ctx, const NavMeshSourceGeometry& box, unsigned char area, const rcConfig& cfg,
                 rcHeightfield& solid) {
    const float inverseSize = 1.0f / cfg.cs, inverseHeight = 1.0f / cfg.ch;
    const float height = cfg.bmax[1] - cfg.bmin[1];
    float low = box.min.y - cfg.bmin[1], high = box.max.y - cfg.bmin[1];
    // A box wholly above or below the volume adds nothing and is still a success; false is kept
    // for a span that could not be added.
    if (high < 0.0f || low > height)
        return true;
    low = std::max(low, 0.0f);
    high = std::min(high, height);
    // The bottom rounds down and the top rounds up: with 0.05 cells, heights 0.12 to 0.52 become 2
    // to 11.
    const auto bottom = static_cast<unsigned short>(
        std::clamp(static_cast<int>(std::floor(low * inverseHeight)), 0, static_cast<int>(RC_SPAN_MAX_HEIGHT)));
    // At least one cell thick, so a flat box at height 0.5 fills 10 to 11 instead of vanishing.
    const auto top = static_cast<unsigned short>(std::clamp(static_cast<int>(std::ceil(high * inverseHeight)),
                                                            bottom + 1, static_cast<int>(RC_SPAN_MAX_HEIGHT)));
    // Cells whose square overlaps the footprint; a footprint of no width still fills the cell it lies in.
    const auto cells = [&](float lo, float hi, float origin, int count, int& first, int& last) {
        const float a = (lo - origin) * inverseSize, b = (hi - origin) * inverseSize;
        // In cell units, 2.5 to 5.0 fills cells 2 to 4: cell 5 is only touched. A footprint
        // outside the grid leaves first above last, and the loops below do nothing.
        first = std::max(static_cast<int>(std::floor(a)), 0);
        last = std::min(b > a ? static_cast<int>(std::ceil(b)) - 1 : static_cast<int>(std::floor(b)), count - 1);
    };
    int x0, x1, z0, z1;
    cells(box.min.x, box.max.x, cfg.bmin[0], solid.width, x0, x1);
    cells(box.min.z, box.max.z, cfg.bmin[2], solid.height, z0, z1);
    for (int z = z0; z <= z1; ++z)
        for (int x = x0; x <= x1; ++x)
            if (!rcAddSpan(&ctx, solid, x, z, bottom, top, area, cfg.walkableClimb))
                return false;
    return true;
}

/// Rasterises the sources that reach into the tile. A top is walkable only when an agent standing on it
/// fits under the top of the build area, which leaves out a roof or ceiling the area stops below.
bool Rasterise(rcContext& ctx, const NavMeshBuildInput& in, const NavMeshTileGrid& grid, const rcConfig& cfg,
               rcHeightfield& solid) {
    // A level top is walkable under the same test the triangle marking applies to its normal.
    const bool levelIsWalkable = 1.0f > std::cos(cfg.walkableSlopeAngle / 180.0f * RC_PI);
    std::vector<unsigned char> areas;
    for (const NavMeshSourceGeometry& source : in.sources) {
        if (!Reaches(source, cfg))
            continue;
        if (source.isUprightBox) {
            // With the area's top at 3 and an agent of 2, a box top at 1 is walkable and one at
            // 1.2 is not. An unwalkable box is still added, as an obstacle.
            const bool walkable = levelIsWalkable && !(source.max.y + in.agentHeight > grid.top);
            if (!AddSolidBox(ctx, source, walkable ? RC_WALKABLE_AREA : RC_NULL_AREA, cfg, solid))
                return false;
            continue;
        }
        const float* vertices = source.vertices.data();
        const int vertexCount = static_cast<int>(source.vertices.size() / 3);
        const int triangleCount = static_cast<int>(source.triangles.size() / 3);
        // The marking below only sets the triangles that are flat enough and leaves the others
        // alone, so each source must start from all unwalkable.
        areas.assign(static_cast<size_t>(triangleCount), RC_NULL_AREA);
        rcMarkWalkableTriangles(&ctx, cfg.walkableSlopeAngle, vertices, vertexCount, source.triangles.data(),
                                triangleCount, areas.data());
        for (int t = 0; t < triangleCount; ++t) {
            if (areas[static_cast<size_t>(t)] == RC_NULL_AREA)
                continue;
            const int* corner = source.triangles.data() + 3 * t;
            const float highest =
                std::max({vertices[3 * corner[0] + 1], vertices[3 * corner[1] + 1], vertices[3 * corner[2] + 1]});
            // The highest corner decides for the whole triangle, so a slope that rises too near
            // the top is unwalkable along its full length.
            if (highest + in.agentHeight > grid.top)
                areas[static_cast<size_t>(t)] = RC_NULL_AREA;
        }
        // Unwalkable triangles are rasterised too: walls and ceilings have to take up space to
        // block the way and limit headroom.
        if (!rcRasterizeTriangles(&ctx, vertices, vertexCount, source.triangles.data(), areas.data(), triangleCount,
                                  solid, cfg.walkableClimb))
            return false;
    }
    return true;
}

} // namespace

// The source is left empty, so the block has one owner and is freed once.
NavMeshTileData::NavMeshTileData(NavMeshTileData&& other) noexcept
    : data(std::exchange(other.data, nullptr)), size(std::exchange(other.size, 0)) {}

NavMeshTileData& NavMeshTileData::operator=(NavMeshTileData&& other) noexcept {
    if (this != &other) {
        // The old block is freed first, which is why moving an object onto itself has to be ruled
        // out above.
        dtFree(data);
        data = std::exchange(other.data, nullptr);
        size = std::exchange(other.size, 0);
    }
    return *this;
}

NavMeshTileData::~NavMeshTileData() {
    dtFree(data);
}

unsigned char* NavMeshTileData::Release() {
    // The size goes to zero as well, so a caller that needs it must read Size() before calling
    // this.
    size = 0;
    return std::exchange(data, nullptr);
}

Result<NavMeshTileData> BuildNavMeshTile(const NavMeshBuildInput& in, const NavMeshTileGrid& grid, int x, int z,
                                         int maxPolygons) {
    NavMeshTileData out;
    rcConfig cfg{};
    cfg.cs = in.cellSize;
    cfg.ch = in.cellHeight;
    cfg.walkableSlopeAngle = in.maxSlope;
    // Height and radius round up and climb rounds down, so rounding never lets an agent through
    // where it does not fit. The default settings give 40 cells of height, 8 of climb and 5 of
    // radius.
    cfg.walkableHeight = static_cast<int>(std::ceil(in.agentHeight / cfg.ch));
    cfg.walkableClimb = static_cast<int>(std::floor(in.maxClimb / cfg.ch));
    cfg.walkableRadius = static_cast<int>(std::ceil(in.agentRadius / cfg.cs));
    // Twelve metres expressed in cells, 120 of them at a cell size of 0.1.
    cfg.maxEdgeLen = static_cast<int>(12.0f / cfg.cs);
    cfg.maxSimplificationError = 1.3f;
    cfg.minRegionArea = MinRegionCells;
    cfg.mergeRegionArea = MergeRegionCells;
    cfg.maxVertsPerPoly = VertsPerPoly;
    // Unlike the edge length, the two detail settings are in world units.
    cfg.detailSampleDist = cfg.cs * 6.0f;
    cfg.detailSampleMaxError = cfg.ch;
    cfg.tileSize = grid.tileCells;
    cfg.borderSize = grid.borderCells;
    // The border surrounds the tile on all four sides: 32 cells with a border of 8 make a field of
    // 48. It lets erosion and regions see the geometry next door, so that neighbouring tiles meet
    // at the seam.
    cfg.width = cfg.height = cfg.tileSize + 2 * cfg.borderSize;
    const float width = grid.TileWidth(), border = cfg.cs * static_cast<float>(cfg.borderSize);
    // With tiles 3.2 wide, a border of 0.8 and the origin at 0, tile 2 covers 5.6 to 10.4.
    cfg.bmin[0] = grid.originX + width * static_cast<float>(x) - border;
    cfg.bmin[1] = grid.bottom;
    cfg.bmin[2] = grid.originZ + width * static_cast<float>(z) - border;
    cfg.bmax[0] = grid.originX + width * static_cast<float>(x + 1) + border;
    cfg.bmax[1] = grid.top;
    cfg.bmax[2] = grid.originZ + width * static_cast<float>(z + 1) + border;

    // False turns off Recast's logging and timers.
    rcContext ctx(false);
    std::unique_ptr<rcHeightfield, HeightfieldDeleter> solid(rcAllocHeightfield());
    if (!solid || !rcCreateHeightfield(&ctx, *solid, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch)) {
        return Failure("out of memory for the height field");
    }
    if (!Rasterise(ctx, in, grid, cfg, *solid)) {
        return Failure("could not rasterise the source triangles");
    }
    // The ledge filter must follow this one, which can make spans walkable again and would undo
    // its work.
    rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *solid);
    rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid);
    rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *solid);

    std::unique_ptr<rcCompactHeightfield, CompactDeleter> compact(rcAllocCompactHeightfield());
    if (!compact || !rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid, *compact)) {
        return Failure("could not build the compact height field");
    }
    // The compact field holds all that later stages read, so the larger one is dropped early to
    // lower peak memory.
    solid.reset();
    // Only walkable spans are counted, so zero means there is nothing to stand on here.
    if (compact->spanCount == 0)
        return out;
    // Erosion comes before the regions: once the edges are pulled in by the radius, path finding
    // can treat the agent as a point.
    if (!rcErodeWalkableArea(&ctx, cfg.walkableRadius, *compact) ||
        !rcBuildLayerRegions(&ctx, *compact, cfg.borderSize, cfg.minRegionArea)) {
        return Failure("could not partition the walkable area");
    }
    std::unique_ptr<rcContourSet, ContoursDeleter> contours(rcAllocContourSet());
    if (!contours || !rcBuildContours(&ctx, *compact, cfg.maxSimplificationError, cfg.maxEdgeLen, *contours)) {
        return Failure("could not trace the walkable outlines");
    }
    // Erosion or the minimum region size can use up the last walkable cells, which is no error
    // either.
    if (contours->nconts == 0)
        return out;
    std::unique_ptr<rcPolyMesh, PolyMeshDeleter> polys(rcAllocPolyMesh());
    if (!polys || !rcBuildPolyMesh(&ctx, *contours, cfg.maxVertsPerPoly, *polys)) {
        return Failure("could not build polygons");
    }
    std::unique_ptr<rcPolyMeshDetail, DetailDeleter> detail(rcAllocPolyMeshDetail());
    if (!detail ||
        !rcBuildPolyMeshDetail(&ctx, *polys, *compact, cfg.detailSampleDist, cfg.detailSampleMaxError, *detail)) {
        return Failure("could not build the height detail");
    }
    if (polys->npolys == 0)
        return out;
    if (polys->npolys > maxPolygons) {
        return Failure(fmt::format("tile ({}, {}) holds {} polygons, more than the {} a tile of this surface can", x, z,
                                   polys->npolys, maxPolygons));
    }
    // Detour's default query filter passes only polygons with a flag bit set; left at zero, a
    // polygon would be in the tile but no query would find it.
    for (int i = 0; i < polys->npolys; ++i)
        polys->flags[i] = polys->areas[i] == RC_WALKABLE_AREA ? 1 : 0;

    dtNavMeshCreateParams params{};
    params.verts = polys->verts;
    params.vertCount = polys->nverts;
    params.polys = polys->polys;
    params.polyAreas = polys->areas;
    params.polyFlags = polys->flags;
    params.polyCount = polys->npolys;
    params.nvp = polys->nvp;
    params.detailMeshes = detail->meshes;
    params.detailVerts = detail->verts;
    params.detailVertsCount = detail->nverts;
    params.detailTris = detail->tris;
    params.detailTriCount = detail->ntris;
    // These three are in metres, whereas their namesakes in cfg are counted in cells.
    params.walkableHeight = in.agentHeight;
    params.walkableRadius = in.agentRadius;
    params.walkableClimb = in.maxClimb;
    params.tileX = x;
    // Detour calls the second grid axis y; here it is world z.
    params.tileY = z;
    params.tileLayer = 0;
    // The polygon mesh's bounds already have the border taken off; those in cfg still include it
    // and would misplace the vertices.
    rcVcopy(params.bmin, polys->bmin);
    rcVcopy(params.bmax, polys->bmax);
    params.cs = cfg.cs;
    params.ch = cfg.ch;
    params.buildBvTree = true;
    // Detour allocates the block with its own allocator, which is why NavMeshTileData frees it
    // with dtFree.
    if (!dtCreateNavMeshData(&params, &out.data, &out.size)) {
        return Failure(fmt::format("could not pack the navigation data of tile ({}, {})", x, z));
    }
    return out;
}

} // namespace engine
