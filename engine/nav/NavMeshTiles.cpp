#include "engine/nav/NavMeshTiles.h"

#include "engine/nav/NavMeshBuilder.h"

#include <DetourAlloc.h>
#include <DetourCommon.h>
#include <DetourNavMesh.h>

#include <algorithm>
#include <atomic>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

namespace engine {

namespace {

// Polygon references are 32 bits: tile, polygon and a salt of at least ten bits that tells a rebuilt
// tile's polygons from the old ones.
constexpr unsigned int ReferenceBits = 22;

constexpr size_t TilesPerThread = 16;

struct Fnv {
    uint64_t h = 1469598103934665603ull;
    void Bytes(const void* p, size_t n) {
        const auto* b = static_cast<const unsigned char*>(p);
        for (size_t i = 0; i < n; ++i)
            h = (h ^ b[i]) * 1099511628211ull;
    }
    template <class T> void Value(const T& v) { Bytes(&v, sizeof v); }
};

struct TileJob {
    int x, z;
    Result<NavMeshTileData> built;
};

/// Builds the tiles side by side on a few threads: each tile reads only the shared input and writes only its
/// own job, so the result is the same as one after another.
void BuildTiles(const NavMeshBuildInput& input, const NavMeshTileGrid& grid, int maxPolygons,
                std::vector<TileJob>& jobs) {
    std::atomic<size_t> next{0};
    auto work = [&] {
        for (size_t i = next++; i < jobs.size(); i = next++)
            jobs[i].built = BuildNavMeshTile(input, grid, jobs[i].x, jobs[i].z, maxPolygons);
    };
    // A helper thread for every so many tiles: the few tiles of a change are built here, since waking threads on
    // a busy machine can cost more than building them.
    const size_t helpers =
        std::min<size_t>({jobs.size() / TilesPerThread, std::max(1u, std::thread::hardware_concurrency()) - 1, 7});
    std::vector<std::thread> threads;
    threads.reserve(helpers);
    for (size_t i = 0; i < helpers; ++i) {
        try {
            threads.emplace_back(work);
        } catch (const std::system_error&) {
            break; // the threads that did start, this one included, share the tiles out
        }
    }
    work();
    for (std::thread& t : threads)
        t.join();
}

/// The first failure in grid order, so the reason does not depend on which thread got there first.
Result<void> AllBuilt(const std::vector<TileJob>& jobs) {
    for (const TileJob& job : jobs)
        if (!job.built)
            return Failure(job.built.Error());
    return {};
}

bool AddTile(dtNavMesh& mesh, NavMeshTileData& tile) {
    const int size = tile.Size();
    unsigned char* data = tile.Release();
    if (dtStatusSucceed(mesh.addTile(data, size, DT_TILE_FREE_DATA, 0, nullptr)))
        return true;
    dtFree(data);
    return false;
}

} // namespace

NavMeshTiles::~NavMeshTiles() {
    dtFreeNavMesh(mesh);
}

Result<std::unique_ptr<NavMeshTiles>> NavMeshTiles::Build(const NavMeshBuildInput& input) {
    Result<NavMeshTileGrid> cut = NavMeshTileGrid::For(input);
    if (!cut)
        return Failure(cut.Error());
    std::unique_ptr<NavMeshTiles> built(new NavMeshTiles());
    built->grid = cut.Value();
    const NavMeshTileGrid& grid = built->grid;
    const unsigned int tileBits = dtIlog2(dtNextPow2(static_cast<unsigned int>(grid.TileCount())));
    built->maxPolygons = 1 << (ReferenceBits - tileBits);

    std::vector<TileJob> tiles;
    tiles.reserve(static_cast<size_t>(grid.TileCount()));
    for (int z = 0; z < grid.tilesZ; ++z)
        for (int x = 0; x < grid.tilesX; ++x)
            tiles.push_back({x, z, {}});
    BuildTiles(input, grid, built->maxPolygons, tiles);
    if (Result<void> all = AllBuilt(tiles); !all)
        return Failure(all.Error());
    if (std::all_of(tiles.begin(), tiles.end(), [](const TileJob& tile) { return tile.built.Value().IsEmpty(); }))
        return Failure("nothing on the chosen layers is walkable for this agent size");

    dtNavMeshParams params{};
    params.orig[0] = grid.originX;
    params.orig[1] = grid.bottom;
    params.orig[2] = grid.originZ;
    params.tileWidth = params.tileHeight = grid.TileWidth();
    params.maxTiles = grid.TileCount();
    params.maxPolys = built->maxPolygons;
    built->mesh = dtAllocNavMesh();
    if (!built->mesh || dtStatusFailed(built->mesh->init(&params)))
        return Failure("could not initialise the navigation mesh");
    for (TileJob& tile : tiles)
        if (!tile.built.Value().IsEmpty() && !AddTile(*built->mesh, tile.built.Value()))
            return Failure("could not add a tile to the navigation mesh");
    return built;
}

Result<NavMeshTiles::Outcome> NavMeshTiles::Rebuild(const NavMeshBuildInput& input, std::span<const Bounds> changed,
                                                    int& rebuiltTiles) {
    rebuiltTiles = 0;
    const Result<NavMeshTileGrid> now = NavMeshTileGrid::For(input);
    if (!now)
        return Failure(now.Error());
    if (!(now.Value() == grid))
        return Outcome::NeedsFullBuild;
    std::vector<char> touched(static_cast<size_t>(grid.TileCount()), 0);
    for (const Bounds& box : changed) {
        int x0, z0, x1, z1;
        if (!grid.TilesTouching(box.Min(), box.Max(), x0, z0, x1, z1))
            continue;
        for (int z = z0; z <= z1; ++z)
            for (int x = x0; x <= x1; ++x)
                touched[static_cast<size_t>(z * grid.tilesX + x)] = 1;
    }
    std::vector<TileJob> fresh;
    for (int z = 0; z < grid.tilesZ; ++z)
        for (int x = 0; x < grid.tilesX; ++x)
            if (touched[static_cast<size_t>(z * grid.tilesX + x)])
                fresh.push_back({x, z, {}});
    BuildTiles(input, grid, maxPolygons, fresh);
    if (Result<void> all = AllBuilt(fresh); !all)
        return Failure(all.Error());
    for (TileJob& tile : fresh) {
        if (const dtTileRef old = mesh->getTileRefAt(tile.x, tile.z, 0))
            mesh->removeTile(old, nullptr, nullptr);
        // Adding only fails for a malformed tile or a full mesh, neither of which a tile of this grid can be.
        if (!tile.built.Value().IsEmpty() && !AddTile(*mesh, tile.built.Value()))
            return Outcome::NeedsFullBuild;
        ++rebuiltTiles;
    }
    return Outcome::Rebuilt;
}

uint64_t NavMeshTiles::Hash() const {
    Fnv f;
    for (int z = 0; z < grid.tilesZ; ++z)
        for (int x = 0; x < grid.tilesX; ++x) {
            const dtMeshTile* tile = mesh->getTileAt(x, z, 0);
            if (!tile || !tile->header) {
                f.Value(-1);
                continue;
            }
            const dtMeshHeader& h = *tile->header;
            f.Value(h.polyCount);
            f.Value(h.vertCount);
            f.Bytes(tile->verts, sizeof(float) * 3 * static_cast<size_t>(h.vertCount));
            for (int i = 0; i < h.polyCount; ++i) {
                const dtPoly& poly = tile->polys[i];
                f.Value(poly.vertCount);
                f.Bytes(poly.verts, sizeof poly.verts[0] * poly.vertCount);
                f.Bytes(poly.neis, sizeof poly.neis[0] * poly.vertCount);
                f.Value(poly.flags);
                f.Value(poly.getArea());
            }
            f.Value(h.detailVertCount);
            f.Bytes(tile->detailVerts, sizeof(float) * 3 * static_cast<size_t>(h.detailVertCount));
            f.Value(h.detailTriCount);
            f.Bytes(tile->detailTris, 4 * static_cast<size_t>(h.detailTriCount));
        }
    return f.h;
}

} // namespace engine
