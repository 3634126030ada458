/*
 * Keeps the current navigation surface and moves agents over it with a Detour crowd. Building or
 * rebuilding tiles replaces polygons, after which agents are seated again or repaired, because
 * their corridors hold references into the mesh. Each agent has a slot that outlives its place in
 * the crowd, so its destination survives a new crowd or a spell off the surface. Paths are planned
 * at once in `Plan` and written straight into the crowd agent. An advance first takes in
 * transforms moved from outside and changed settings, then steps the crowd, then writes positions
 * and facings back; `lastWritten` ties the two ends together.
 */
#include "engine/nav/NavigationWorld.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/math/Rotation.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshTiles.h"

#include <DetourCommon.h>
#include <DetourCrowd.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

constexpr int MaxPathPolys = 512;
constexpr int MaxStraightPoints = 256;
constexpr int QueryNodes = 4096;
constexpr int InitialCrowdCapacity = 64;
/// Largest agent radius the crowd plans for; it also sets how far off the surface an agent may
/// stand and still be placed on it.
constexpr float MaxAgentRadius = 1.0f;
/// How far (metres) a destination may lie from the surface and still be snapped onto it.
const float SnapExtents[3] = {2.0f, 4.0f, 2.0f};
/// An agent this close (metres) to the end of its path has arrived even with a zero stopping distance.
constexpr float ArriveTolerance = 0.05f;
/// The crowd brakes within two radii of the goal. Without avoidance the radius means nothing else
/// (clearance is baked into the surface), so those agents get a tiny one and arrive at full pace.
constexpr float NoAvoidanceRadius = 0.01f;

Vector3 ToVec(const float* p) {
    return {p[0], p[1], p[2]};
}

// An agent's lasting record, found through a handle of slot index and generation. Slots are reused
// but never erased, so an index stays valid while `slots` grows; a `Slot` reference does not.
struct Slot {
    uint32_t generation = 1;
    bool used = false;
    Ref<NavMeshAgent> agent;
    int crowdIndex = -1;
    bool hasDestination = false;
    bool arrived = false;
    // The target as asked for, kept for replanning: `destination` is only where the last plan
    // could end, and a changed surface may allow going further.
    Vector3 requested{0, 0, 0};
    Vector3 destination{0, 0, 0};
    float remaining = 0.0f;
    Vector3 lastWritten{0, 0, 0};
    dtCrowdAgentParams params{};
};

// Leaves out `queryFilterType` and `userData`, which `ParamsOf` gives the same value each time. A
// field that starts to vary there must be compared here, or its changes never reach the crowd.
bool SameParams(const dtCrowdAgentParams& a, const dtCrowdAgentParams& b) {
    return a.radius == b.radius && a.height == b.height && a.maxAcceleration == b.maxAcceleration &&
           a.maxSpeed == b.maxSpeed && a.collisionQueryRange == b.collisionQueryRange &&
           a.pathOptimizationRange == b.pathOptimizationRange && a.separationWeight == b.separationWeight &&
           a.updateFlags == b.updateFlags && a.obstacleAvoidanceType == b.obstacleAvoidanceType;
}

// An avoiding agent of radius 0.5 gets a collision range of 0.5 * 12 = 6 m and a path optimisation
// range of 15 m; without avoidance the first drops to 0.0001 and the second stays.
dtCrowdAgentParams ParamsOf(const NavMeshAgent& agent) {
    dtCrowdAgentParams p{};
    bool avoid = agent.HasAvoidance();
    float radius = std::clamp(agent.radius, 0.0f, MaxAgentRadius);
    p.radius = avoid ? std::max(radius, NoAvoidanceRadius) : NoAvoidanceRadius;
    p.height = std::max(0.01f, agent.height);
    p.maxAcceleration = std::max(0.0f, agent.acceleration);
    p.maxSpeed = agent.IsStopped() ? 0.0f : std::max(0.0f, agent.speed);
    // The crowd needs a positive range; this one finds no neighbours, so nothing pushes.
    p.collisionQueryRange = avoid ? std::max(radius, 0.1f) * 12.0f : 1e-4f;
    p.pathOptimizationRange = std::max(radius, 0.1f) * 30.0f;
    p.separationWeight = avoid ? 2.0f : 0.0f;
    p.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO;
    if (avoid)
        p.updateFlags |= DT_CROWD_OBSTACLE_AVOIDANCE | DT_CROWD_SEPARATION;
    p.obstacleAvoidanceType = 3;
    p.queryFilterType = 0;
    return p;
}

} // namespace

// `mesh` belongs to `tiles`, while `query` and `crowd` hold pointers into it, so they must be
// replaced together.
struct NavigationWorld::Impl {
    std::unique_ptr<NavMeshTiles> tiles;
    dtNavMesh* mesh = nullptr; // the tiles' mesh
    dtNavMeshQuery* query = nullptr;
    uint64_t version = 0;
    dtCrowd* crowd = nullptr;
    int crowdCapacity = InitialCrowdCapacity;
    dtQueryFilter filter;
    std::vector<Slot> slots;
    std::vector<int> freeSlots;

    ~Impl() { Free(); }

    void Free() {
        dtFreeCrowd(crowd);
        dtFreeNavMeshQuery(query);
        tiles.reset();
        mesh = nullptr;
        crowd = nullptr;
        query = nullptr;
        mesh = nullptr;
    }

    // A handle from before the slot was released fails on the generation, even when another agent
    // now uses the slot.
    Slot* SlotOf(const AgentHandle& h) {
        if (h.slot < 0 || h.slot >= static_cast<int>(slots.size()))
            return nullptr;
        Slot& s = slots[static_cast<size_t>(h.slot)];
        return s.used && s.generation == h.generation ? &s : nullptr;
    }
    const Slot* SlotOf(const AgentHandle& h) const { return const_cast<Impl*>(this)->SlotOf(h); }

    bool Nearest(Vector3 point, const float* extents, dtPolyRef& ref, float* out) const {
        if (!query)
            return false;
        float p[3] = {point.x, point.y, point.z};
        ref = 0;
        // Finding no polygon in the box is still a success to Detour, so the reference has to be
        // tested as well.
        return dtStatusSucceed(query->findNearestPoly(p, extents, &filter, &ref, out)) && ref != 0;
    }

    /// Puts the slot's agent in the crowd at `position`, snapped; false if no surface is near.
    bool Seat(Slot& s, Vector3 position) {
        s.crowdIndex = -1;
        if (!crowd)
            return false;
        dtPolyRef ref;
        float at[3];
        if (!Nearest(position, crowd->getQueryHalfExtents(), ref, at))
            return false;
        s.params = ParamsOf(*s.agent);
        int index = crowd->addAgent(at, &s.params);
        if (index < 0) {
            // A full crowd cannot grow in place, so a doubled one replaces it (64, then 128) and
            // the agents are seated again. That pass can seat this slot too, which is why its
            // index is looked at before another try.
            ResizeCrowd(crowdCapacity * 2);
            return s.crowdIndex >= 0 || Seat(s, position);
        }
        s.crowdIndex = index;
        return true;
    }

    void Unseat(Slot& s) {
        if (crowd && s.crowdIndex >= 0)
            crowd->removeAgent(s.crowdIndex);
        s.crowdIndex = -1;
    }

    /// A new crowd on the current mesh, every agent seated again where it stands, with its path.
    void ReseatAll() {
        struct Saved {
            size_t slot;
            Vector3 position;
        };
        std::vector<Saved> saved;
        for (size_t i = 0; i < slots.size(); ++i) {
            Slot& s = slots[i];
            if (!s.used || !s.agent)
                continue;
            // A seated agent's position is taken from the crowd, before that crowd is freed;
            // others use their transform and so get a fresh chance to find a surface.
            Vector3 p = s.agent->GetTransform().Position();
            if (crowd && s.crowdIndex >= 0)
                p = ToVec(crowd->getAgent(s.crowdIndex)->npos);
            saved.push_back({i, p});
            s.crowdIndex = -1;
        }
        dtFreeCrowd(crowd);
        crowd = dtAllocCrowd();
        if (!crowd->init(crowdCapacity, MaxAgentRadius, mesh)) {
            Log::Error("Navigation: the crowd could not be created for {} agents", crowdCapacity);
            dtFreeCrowd(crowd);
            crowd = nullptr;
            return;
        }
        for (const Saved& entry : saved) {
            Slot& s = slots[entry.slot];
            if (!Seat(s, entry.position))
                continue;
            if (s.hasDestination && !s.arrived)
                Plan(s, s.requested);
            else if (s.hasDestination)
                s.remaining = glm::distance(ToVec(crowd->getAgent(s.crowdIndex)->npos), s.destination);
        }
    }

    void ResizeCrowd(int capacity) {
        crowdCapacity = capacity;
        ReseatAll();
    }

    /// Plans synchronously and hands the path to the crowd as if its own planner had found it.
    bool Plan(Slot& s, Vector3 target) {
        if (!crowd || s.crowdIndex < 0)
            return false;
        dtPolyRef targetRef;
        float snapped[3];
        // Nothing in the slot or the crowd agent changes until the search has succeeded, so a
        // failed plan leaves an earlier path running.
        if (!Nearest(target, SnapExtents, targetRef, snapped))
            return false;
        dtCrowdAgent* ag = crowd->getEditableAgent(s.crowdIndex);
        dtPolyRef startRef = ag->corridor.getFirstPoly();
        if (!startRef)
            return false;
        dtPolyRef path[MaxPathPolys];
        int count = 0;
        dtStatus status = query->findPath(startRef, targetRef, ag->npos, snapped, &filter, path, &count, MaxPathPolys);
        if (dtStatusFailed(status) || count == 0)
            return false;
        float end[3] = {snapped[0], snapped[1], snapped[2]};
        // A route that ends short of the target's polygon is still followed: its end becomes the
        // point of the last polygon closest to the target.
        bool partial = path[count - 1] != targetRef;
        if (partial)
            query->closestPointOnPoly(path[count - 1], snapped, end, nullptr);
        ag->corridor.setCorridor(end, path, count);
        ag->boundary.reset();
        ag->partial = partial;
        ag->targetRef = path[count - 1];
        dtVcopy(ag->targetPos, end);
        ag->targetPathqRef = DT_PATHQ_INVALID;
        ag->targetReplan = false;
        ag->targetReplanTime = 0.0f;
        ag->targetState = DT_CROWDAGENT_TARGET_VALID;
        s.hasDestination = true;
        s.arrived = false;
        s.requested = target;
        s.destination = ToVec(end);
        // Needs the new corridor and `destination`, which it falls back on. A target already
        // within stopping distance counts as reached here, without waiting for an advance.
        s.remaining = Remaining(s);
        if (s.remaining <= StopDistance(s))
            Arrive(s);
        return true;
    }

    float StopDistance(const Slot& s) const {
        return std::max(s.agent ? s.agent->stoppingDistance : 0.0f, ArriveTolerance);
    }

    // Length along the corners of the corridor, not as the crow flies: 3 m to a corner and 4 m at
    // a right angle beyond it give 7, not 5. Without a usable corridor the straight distance has
    // to do.
    float Remaining(const Slot& s) const {
        const dtCrowdAgent* ag = crowd->getAgent(s.crowdIndex);
        const dtPathCorridor& corridor = ag->corridor;
        float points[MaxStraightPoints * 3];
        int count = 0;
        if (corridor.getPathCount() == 0 ||
            dtStatusFailed(query->findStraightPath(ag->npos, corridor.getTarget(), corridor.getPath(),
                                                   corridor.getPathCount(), points, nullptr, nullptr, &count,
                                                   MaxStraightPoints)) ||
            count == 0)
            return glm::distance(ToVec(ag->npos), s.destination);
        float total = 0.0f;
        Vector3 previous = ToVec(ag->npos);
        for (int i = 0; i < count; ++i) {
            Vector3 p = ToVec(points + 3 * i);
            total += glm::distance(previous, p);
            previous = p;
        }
        // The corner buffer is full, so the rest is counted as one straight line; if the last
        // corner already is the target this adds nothing.
        if (count == MaxStraightPoints)
            total += glm::distance(previous, ToVec(corridor.getTarget()));
        return total;
    }

    void Arrive(Slot& s) {
        s.arrived = true;
        dtCrowdAgent* ag = crowd->getEditableAgent(s.crowdIndex);
        // Arrived within the tolerance but short of a stopping distance below it: finish the last
        // centimetres at once, so that "remaining <= stopping distance" holds for whoever waits on it.
        if (s.remaining > (s.agent ? s.agent->stoppingDistance : 0.0f) && ag->targetRef) {
            // With a stopping distance of 0.02 and 0.04 m left, the agent is put on the
            // destination and 0 remains. The corridor is moved along with `npos`, because the
            // crowd slides an agent from its corridor's position.
            float end[3] = {s.destination.x, s.destination.y, s.destination.z};
            ag->corridor.reset(ag->targetRef, end);
            dtVcopy(ag->npos, end);
            s.remaining = 0.0f;
        }
        // Clears `targetRef`, so it has to come after the snap above that reads it.
        crowd->resetMoveTarget(s.crowdIndex);
        // Dropping the target does not stop the motion already under way; without this the agent
        // could coast past its goal.
        dtVset(ag->vel, 0, 0, 0);
        dtVset(ag->nvel, 0, 0, 0);
        dtVset(ag->dvel, 0, 0, 0);
    }

    // Removing a tile changes the salt in its references, so an old reference fails here even when
    // a new tile lies in the same place. An agent with an empty corridor counts as displaced.
    bool IsOnValidPolygons(const dtCrowdAgent& ag) const {
        const dtPathCorridor& corridor = ag.corridor;
        for (int i = 0; i < corridor.getPathCount(); ++i)
            if (!mesh->isValidPolyRef(corridor.getPath()[i]))
                return false;
        return corridor.getPathCount() > 0 && (!ag.targetRef || mesh->isValidPolyRef(ag.targetRef));
    }

    /// After tiles were rebuilt: agents whose footing or path lay on them are placed on the new polygons where
    /// they stand, keeping their speed, and replan at once; the others walk on untouched.
    void RepairAgents() {
        if (!crowd)
            return;
        for (Slot& s : slots) {
            if (!s.used || !s.agent || s.crowdIndex < 0)
                continue;
            dtCrowdAgent* ag = crowd->getEditableAgent(s.crowdIndex);
            if (IsOnValidPolygons(*ag))
                continue;
            dtPolyRef ref;
            float at[3];
            if (!Nearest(ToVec(ag->npos), crowd->getQueryHalfExtents(), ref, at)) {
                // It keeps its destination but stays out of the crowd; a later tile rebuild passes
                // it by, and a whole build, a larger crowd or a warp can seat it again.
                Unseat(s);
                continue;
            }
            dtVcopy(ag->npos, at);
            // `Plan` starts from the corridor's first polygon, so the corridor must stand on the
            // new one first. Corners and target still refer to the old polygons and are dropped;
            // the velocity is left alone, which keeps the pace.
            ag->corridor.reset(ref, at);
            ag->boundary.reset();
            ag->ncorners = 0;
            ag->targetRef = 0;
            if (s.hasDestination && !s.arrived) {
                if (!Plan(s, s.requested))
                    crowd->resetMoveTarget(s.crowdIndex);
            } else if (s.hasDestination) {
                s.remaining = glm::distance(ToVec(at), s.destination);
            }
            Transform& t = s.agent->GetTransform();
            if (glm::distance(t.Position(), ToVec(at)) > 1e-4f)
                t.SetPosition(ToVec(at));
            s.lastWritten = t.Position();
        }
    }

    // `Plan` never passes through these states; they occur when the crowd itself asks for a new
    // path during an update.
    bool IsPending(const Slot& s) const {
        if (!crowd || s.crowdIndex < 0 || s.arrived)
            return false;
        unsigned char state = crowd->getAgent(s.crowdIndex)->targetState;
        return state == DT_CROWDAGENT_TARGET_REQUESTING || state == DT_CROWDAGENT_TARGET_WAITING_FOR_QUEUE ||
               state == DT_CROWDAGENT_TARGET_WAITING_FOR_PATH;
    }
};

NavigationWorld::NavigationWorld() : impl(std::make_unique<Impl>()) {}

NavigationWorld* NavigationWorld::Find() {
    World* world = World::CurrentOrNull();
    return world ? world->FindSystem<NavigationWorld>() : nullptr;
}
NavigationWorld::~NavigationWorld() = default;

bool NavigationWorld::HasSurface() const {
    return impl->mesh != nullptr;
}

int NavigationWorld::TileCount() const {
    return impl->tiles ? impl->tiles->Grid().TileCount() : 0;
}

// Goes up with each build or tile rebuild that succeeds, so a stored value tells whether the
// surface has changed since.
uint64_t NavigationWorld::SurfaceVersion() const {
    return impl->version;
}

uint64_t NavigationWorld::SurfaceHash() const {
    return impl->tiles ? impl->tiles->Hash() : 0;
}

// Tries the touched tiles first and falls back to a whole build when there is no surface yet or
// the grid no longer fits. A tile that fails to build ends the call instead, with the surface,
// version and agents as they were.
Result<void> NavigationWorld::RebuildTiles(const NavMeshBuildInput& input, std::span<const Bounds> changed,
                                           int& rebuiltTiles) {
    rebuiltTiles = 0;
    if (impl->tiles) {
        const Result<NavMeshTiles::Outcome> rebuilt = impl->tiles->Rebuild(input, changed, rebuiltTiles);
        if (!rebuilt)
            return Failure(rebuilt.Error());
        if (rebuilt.Value() == NavMeshTiles::Outcome::Rebuilt) {
            ++impl->version;
            // The mesh object stays, so query and crowd go on; only agents holding references to
            // removed tiles need repair.
            impl->RepairAgents();
            return {};
        }
    }
    if (Result<void> whole = Build(input); !whole)
        return whole;
    rebuiltTiles = TileCount();
    return {};
}

Result<void> NavigationWorld::Build(const NavMeshBuildInput& input) {
    Result<std::unique_ptr<NavMeshTiles>> made = NavMeshTiles::Build(input);
    if (!made)
        return Failure(made.Error());
    std::unique_ptr<NavMeshTiles> built = std::move(made).Value();
    // The query on the new mesh is made before anything old is touched, so failing here keeps the
    // old surface in use.
    dtNavMeshQuery* query = dtAllocNavMeshQuery();
    if (!query || dtStatusFailed(query->init(built->Mesh(), QueryNodes))) {
        dtFreeNavMeshQuery(query);
        return Failure("could not create the path finder");
    }
    // Agents keep their positions from the old crowd until they are seated on the new one.
    std::vector<std::pair<size_t, Vector3>> positions;
    for (size_t i = 0; i < impl->slots.size(); ++i) {
        Slot& s = impl->slots[i];
        if (s.used && impl->crowd && s.crowdIndex >= 0)
            positions.emplace_back(i, ToVec(impl->crowd->getAgent(s.crowdIndex)->npos));
    }
    // Crowd and query both point into the old mesh, which is freed when `tiles` is replaced, so
    // they go first.
    dtFreeCrowd(impl->crowd);
    impl->crowd = nullptr;
    for (auto& s : impl->slots)
        s.crowdIndex = -1;
    dtFreeNavMeshQuery(impl->query);
    impl->tiles = std::move(built);
    impl->mesh = impl->tiles->Mesh();
    impl->query = query;
    ++impl->version;
    // With the old crowd gone, `ReseatAll` reads transforms, so these have to hold the crowd's
    // positions by then.
    for (auto& [slot, position] : positions)
        if (auto& s = impl->slots[slot]; s.agent)
            s.agent->GetTransform().SetPosition(position);
    impl->ReseatAll();
    for (auto& s : impl->slots)
        if (s.used && s.agent && s.crowdIndex >= 0)
            s.lastWritten = ToVec(impl->crowd->getAgent(s.crowdIndex)->npos);
    return {};
}

void NavigationWorld::AddAgent(NavMeshAgent& agent) {
    if (impl->SlotOf(agent.handle))
        return;
    int index;
    if (!impl->freeSlots.empty()) {
        index = impl->freeSlots.back();
        impl->freeSlots.pop_back();
    } else {
        index = static_cast<int>(impl->slots.size());
        impl->slots.emplace_back();
    }
    Slot& s = impl->slots[static_cast<size_t>(index)];
    // The generation outlives the reset. After a release has raised it from 1 to 2, a handle kept
    // from the first use no longer matches.
    uint32_t generation = s.generation;
    s = Slot{};
    s.generation = generation;
    s.used = true;
    s.agent = Ref<NavMeshAgent>(&agent);
    agent.handle = {index, generation};
    Vector3 at = agent.GetTransform().Position();
    // The slot must already be in use and know its agent: `Seat` reads the agent's settings, and
    // growing the crowd skips unused slots.
    if (impl->Seat(s, at)) {
        s.lastWritten = ToVec(impl->crowd->getAgent(s.crowdIndex)->npos);
        agent.GetTransform().SetPosition(s.lastWritten);
    } else if (impl->mesh) {
        // Silent when there is no surface at all, because a later build tries to seat the agents
        // that are waiting.
        Log::Warning("'{}': no navigation surface near ({}, {}, {}); the agent waits off the surface",
                     agent.GetGameObject().Name(), at.x, at.y, at.z);
    }
}

void NavigationWorld::RemoveAgent(NavMeshAgent& agent) {
    Slot* s = impl->SlotOf(agent.handle);
    if (!s)
        return;
    impl->Unseat(*s);
    s->used = false;
    s->agent.Reset();
    ++s->generation;
    impl->freeSlots.push_back(agent.handle.slot);
    agent.handle = {};
}

bool NavigationWorld::SetDestination(NavMeshAgent& agent, Vector3 target) {
    Slot* s = impl->SlotOf(agent.handle);
    if (!s || s->crowdIndex < 0) {
        Log::Warning("'{}': SetDestination needs an active agent placed on a navigation surface",
                     agent.GetGameObject().Name());
        return false;
    }
    if (!impl->Plan(*s, target)) {
        Log::Warning("'{}': no path toward ({}, {}, {})", agent.GetGameObject().Name(), target.x, target.y, target.z);
        return false;
    }
    return true;
}

// Unlike a transform moved by hand, a warp forgets the destination. The surface is looked up
// first, so a place without one leaves the agent and its path as they were.
bool NavigationWorld::Warp(NavMeshAgent& agent, Vector3 position) {
    Slot* s = impl->SlotOf(agent.handle);
    if (!s || !impl->crowd)
        return false;
    dtPolyRef ref;
    float at[3];
    if (!impl->Nearest(position, impl->crowd->getQueryHalfExtents(), ref, at))
        return false;
    impl->Unseat(*s);
    s->hasDestination = false;
    s->arrived = false;
    s->remaining = 0.0f;
    if (!impl->Seat(*s, ToVec(at)))
        return false;
    s->lastWritten = ToVec(at);
    agent.GetTransform().SetPosition(s->lastWritten);
    return true;
}

// A stale handle or an agent off the surface gets the default state. After arrival `hasPath` is
// false while destination and remaining distance are still reported; without a destination the
// agent's own position stands in for it.
NavigationWorld::AgentState NavigationWorld::StateOf(const AgentHandle& handle) const {
    AgentState state;
    const Slot* s = impl->SlotOf(handle);
    if (!s || !impl->crowd || s->crowdIndex < 0)
        return state;
    const dtCrowdAgent* ag = impl->crowd->getAgent(s->crowdIndex);
    state.onMesh = true;
    state.pathPending = impl->IsPending(*s);
    state.hasPath = s->hasDestination && !s->arrived && ag->targetState == DT_CROWDAGENT_TARGET_VALID;
    state.partial = s->hasDestination && ag->partial;
    state.remaining = s->hasDestination ? s->remaining : 0.0f;
    state.velocity = s->arrived ? Vector3(0, 0, 0) : ToVec(ag->vel);
    state.destination = s->hasDestination ? s->destination : ToVec(ag->npos);
    return state;
}

void NavigationWorld::AdvanceSimulation(float deltaTime) {
    dtCrowd* crowd = impl->crowd;
    // A zero, negative or NaN step does nothing; a move by hand then waits for the next real step.
    if (!crowd || !(deltaTime > 0.0f))
        return;
    for (Slot& s : impl->slots) {
        if (!s.used || !s.agent || s.crowdIndex < 0)
            continue;
        NavMeshAgent& agent = *s.agent;
        // Moved by hand since the last advance: the agent goes there and keeps its destination.
        Vector3 at = agent.GetTransform().Position();
        if (glm::distance(at, s.lastWritten) > 1e-4f) {
            // The agent is taken out of the crowd and added again at its new place; that loses its
            // path, hence the new plan toward the original target.
            impl->Unseat(s);
            if (!impl->Seat(s, at))
                continue;
            if (s.hasDestination && !s.arrived)
                impl->Plan(s, s.requested);
        }
        dtCrowdAgentParams p = ParamsOf(agent);
        if (!SameParams(p, s.params)) {
            s.params = p;
            impl->crowd->updateAgentParameters(s.crowdIndex, &p);
        }
    }
    crowd = impl->crowd; // seating may have grown the crowd
    crowd->update(deltaTime, nullptr);

    for (Slot& s : impl->slots) {
        if (!s.used || !s.agent || s.crowdIndex < 0)
            continue;
        NavMeshAgent& agent = *s.agent;
        dtCrowdAgent* ag = crowd->getEditableAgent(s.crowdIndex);
        if (s.hasDestination && !s.arrived && ag->targetState == DT_CROWDAGENT_TARGET_VALID) {
            s.remaining = impl->Remaining(s);
            if (s.remaining <= impl->StopDistance(s))
                impl->Arrive(s);
        } else if (s.hasDestination && s.arrived) {
            // Neighbours can still push an agent that has arrived, so the distance is kept
            // current.
            s.remaining = glm::distance(ToVec(ag->npos), s.destination);
        }
        Transform& t = agent.GetTransform();
        Vector3 position = ToVec(ag->npos);
        Vector3 velocity = s.arrived ? Vector3(0, 0, 0) : ToVec(ag->vel);
        Vector3 flat(velocity.x, 0.0f, velocity.z);
        // Below 0.001 m/s there is no meaningful heading, so the facing stays. Otherwise the turn
        // is limited per step: an `angularSpeed` of 120 over 0.02 s passes a limit of 2.4.
        if (glm::dot(flat, flat) > 1e-6f) {
            Quaternion facing = RotateTowards(t.Rotation(), LookRotation(flat), agent.angularSpeed * deltaTime);
            t.SetPositionAndRotation(position, facing);
        } else {
            t.SetPosition(position);
        }
        // Read back from the transform, since the next advance compares against what it reports.
        s.lastWritten = t.Position();
    }
}

bool NavigationWorld::SamplePosition(Vector3 point, float maxDistance, Vector3& out) {
    if (!impl->query || !(maxDistance > 0.0f))
        return false;
    float extents[3] = {maxDistance, maxDistance, maxDistance};
    dtPolyRef ref;
    float at[3];
    if (!impl->Nearest(point, extents, ref, at))
        return false;
    // The search box has corners beyond the distance: an offset of 0.9 in x and z lies inside a
    // box of 1 but 1.27 away, and is refused.
    if (glm::distance(ToVec(at), point) > maxDistance)
        return false;
    out = ToVec(at);
    return true;
}

// Plans between two points without any agent. False leaves `corners` empty; true may still mean a
// route that ends short of `to`, which shows only in its last corner.
bool NavigationWorld::CalculatePath(Vector3 from, Vector3 to, std::vector<Vector3>& corners) {
    corners.clear();
    if (!impl->query)
        return false;
    dtPolyRef startRef, endRef;
    float start[3], end[3];
    if (!impl->Nearest(from, SnapExtents, startRef, start) || !impl->Nearest(to, SnapExtents, endRef, end))
        return false;
    dtPolyRef path[MaxPathPolys];
    int count = 0;
    if (dtStatusFailed(
            impl->query->findPath(startRef, endRef, start, end, &impl->filter, path, &count, MaxPathPolys)) ||
        count == 0)
        return false;
    // Stopped early, because the goal is cut off or a limit was hit: the end moves to the closest
    // point of the last polygon reached.
    if (path[count - 1] != endRef)
        impl->query->closestPointOnPoly(path[count - 1], end, end, nullptr);
    float points[MaxStraightPoints * 3];
    int n = 0;
    if (dtStatusFailed(
            impl->query->findStraightPath(start, end, path, count, points, nullptr, nullptr, &n, MaxStraightPoints)))
        return false;
    for (int i = 0; i < n; ++i)
        corners.push_back(ToVec(points + 3 * i));
    return true;
}

} // namespace engine
