/*
 * Builds a navigation surface from the world's colliders and keeps it up to date. BuildNavMesh
 * does everything anew and notes the settings and surface version it was made with. Update
 * rebuilds only the tiles under changed bounds while those notes still hold, and otherwise falls
 * back to a full build.
 */
#include "engine/nav/NavMeshSurface.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/nav/NavMeshSources.h"
#include "engine/nav/NavigationWorld.h"

namespace engine {

NavMeshSurface::NavMeshSurface() : sources(std::make_unique<NavMeshSources>()) {}

// Defined where NavMeshSources is complete, which unique_ptr needs in order to delete it.
NavMeshSurface::~NavMeshSurface() = default;

void NavMeshSurface::Start() {
    if (buildOnStart)
        BuildNavMesh();
}

NavMeshSurface::Settings NavMeshSurface::CurrentSettings() const {
    return {layerMask, agentRadius, agentHeight, maxClimb, maxSlope, cellSize, cellHeight, tileSize, buildBounds};
}

namespace {

// The input only views the source geometry, so no Refresh may run until the build is done with it.
NavMeshBuildInput InputOf(const NavMeshSurface& s, const NavMeshSources& sources) {
    NavMeshBuildInput input;
    input.sources = sources.Geometry();
    input.area = s.buildBounds;
    input.agentRadius = s.agentRadius;
    input.agentHeight = s.agentHeight;
    input.maxClimb = s.maxClimb;
    input.maxSlope = s.maxSlope;
    input.cellSize = s.cellSize;
    input.cellHeight = s.cellHeight;
    input.tileSize = s.tileSize;
    return input;
}

} // namespace

// Clearing isBuilt forces a full build next time. That matters after a partial rebuild: Refresh
// has already absorbed the changes and would not report them again.
bool NavMeshSurface::Fail(const std::string& error) {
    isBuilt = false;
    lastError = error;
    Log::Error("'{}': navigation surface not built: {}", GetGameObject().Name(), error);
    return false;
}

bool NavMeshSurface::BuildNavMesh() {
    changes.clear();
    sources->Refresh(layerMask, changes);
    NavigationWorld& world = World::Current().System<NavigationWorld>();
    if (const Result<void> made = world.Build(InputOf(*this, *sources)); !made)
        return Fail(made.Error());
    built = CurrentSettings();
    builtVersion = world.SurfaceVersion();
    isBuilt = true;
    lastError.clear();
    lastRebuiltTiles = world.TileCount();
    return true;
}

bool NavMeshSurface::UpdateNavMesh() {
    return Update(nullptr);
}

bool NavMeshSurface::UpdateNavMesh(const Bounds& changed) {
    return Update(&changed);
}

bool NavMeshSurface::Update(const Bounds* extra) {
    NavigationWorld& world = World::Current().System<NavigationWorld>();
    // A different version means that the world's surface was replaced since, so patching its tiles
    // with these sources would mix two surfaces.
    if (!isBuilt || !(built == CurrentSettings()) || world.SurfaceVersion() != builtVersion || !world.HasSurface())
        return BuildNavMesh();
    changes.clear();
    sources->Refresh(layerMask, changes);
    // Lets the caller force tiles to be rebuilt even where no collider differs.
    if (extra)
        changes.push_back(*extra);
    lastRebuiltTiles = 0;
    if (changes.empty())
        return true;
    if (const Result<void> rebuilt = world.RebuildTiles(InputOf(*this, *sources), changes, lastRebuiltTiles); !rebuilt)
        return Fail(rebuilt.Error());
    builtVersion = world.SurfaceVersion();
    lastError.clear();
    return true;
}

} // namespace engine
