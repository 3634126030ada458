#pragma once
// Private to the physics module: the state behind PhysicsWorld, shared by its source files.
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/PhysicsWorldInternal.h"

#include <functional>
#include <map>
#include <tuple>
#include <unordered_map>

namespace engine {

/// Touching closer than this (metres, negative = overlapping) counts as a contact.
inline constexpr float ContactDistance = 0.01f;

struct PairKey {
    uint64_t a = 0, b = 0;
    bool trigger = false;
    auto operator<=>(const PairKey&) const = default;
};

/// A contact as a scan after a step found it. The records stay valid until the frame's contacts are delivered,
/// since no game code runs in between.
struct ScannedContact {
    PairKey key;
    ColliderRecord* a = nullptr;
    ColliderRecord* b = nullptr;
    /// b's velocity minus a's just before the step.
    Vector3 relativeVelocity{0, 0, 0};
    Vector3 point{0, 0, 0};
    /// From b toward a.
    Vector3 normal{0, 1, 0};
    /// Order in which the scan met it.
    uint32_t sequence = 0;
};

struct PairState {
    Ref<Collider> a, b;
    /// b's velocity minus a's just before the step in which the contact began.
    Vector3 relativeVelocity{0, 0, 0};
    Vector3 point{0, 0, 0};
    /// From b toward a.
    Vector3 normal{0, 1, 0};
    bool trigger = false;
    bool entered = false;
    /// Both sides asleep or static: kept without a scan and without stay callbacks until one wakes.
    bool resting = false;
};

struct PhysicsWorld::Impl {
    Impl();
    ~Impl();

    // Declared in construction order: the dynamics world goes first on destruction.
    std::unique_ptr<btDefaultCollisionConfiguration> config;
    std::unique_ptr<btCollisionDispatcher> dispatcher;
    std::unique_ptr<btDbvtBroadphase> broadphase;
    std::unique_ptr<btSequentialImpulseConstraintSolver> solver;
    std::unique_ptr<btOverlapFilterCallback> filter;
    std::unique_ptr<btDiscreteDynamicsWorld> world;

    std::vector<std::unique_ptr<ColliderRecord>> colliders;
    std::vector<std::unique_ptr<BodyRecord>> bodies;
    uint64_t nextOrder = 1;

    float accumulator = 0.0f;
    int64_t steps = 0;
    Vector3 appliedGravity{0, 0, 0};

    uint64_t syncedVersion = ~0ull;
    int64_t syncedFrame = -1;
    uint64_t syncedRules = ~0ull;
    uint64_t syncedLayers = ~0ull;

    /// The records on each followed transform, so a sync visits only the transforms that moved.
    struct Followers {
        std::vector<BodyRecord*> bodies;
        std::vector<ColliderRecord*> colliders;
    };
    std::unordered_map<const Transform*, Followers> followers;

    /// The pairs in contact as last delivered, sorted by key.
    std::vector<std::pair<PairKey, PairState>> pairs;
    /// Bumped whenever pairs are taken out of `pairs` outside a delivery.
    uint64_t pairsEpoch = 0;
    /// Pairs first seen during this frame's steps, with the velocities of that moment.
    std::map<PairKey, Vector3> firstSeen;
    /// The contacts found after the latest step, sorted by key, one per pair.
    std::vector<ScannedContact> lastScan;

    void Sync(bool force);
    void Follow(BodyRecord& b);
    void Follow(ColliderRecord& r);
    void Unfollow(const BodyRecord& b);
    void Unfollow(const ColliderRecord& r);
    void DropFollower(Transform& t, const std::function<void(Followers&)>& drop);
    /// `moved`: its transform was queued; `poll`: look at its fields; `layersChanged`: some object's layer or
    /// the layer rules changed since the last look.
    void SyncBody(BodyRecord& b, bool moved, bool layersChanged, bool rulesChanged);
    void SyncCollider(ColliderRecord& r, bool moved, bool poll, bool layersChanged, bool rulesChanged);
    void InsertStandalone(ColliderRecord& r);
    void RemoveStandalone(ColliderRecord& r);
    void RebuildCompound(BodyRecord& b);
    void AttachCollider(ColliderRecord& r);
    void DetachCollider(ColliderRecord& r);
    BodyRecord* FindBodyFor(const Collider& c) const;
    bool BuildShape(ColliderRecord& r);
    btTransform WorldOf(const ColliderRecord& r) const;
    btTransform ChildLocal(const BodyRecord& b, const ColliderRecord& r) const;

    void SubStep(float step);
    void ScanContacts(std::vector<ScannedContact>& out);
    void Deliver();
    void EndPairsOf(const Collider& c);
    static void Send(Collider& a, Collider& b, const PairState& state, bool trigger, int phase);
    /// Wakes the sleeping dynamic bodies whose boxes touch `lo` to `hi`, except `except`.
    void WakeBodiesTouching(btVector3 lo, btVector3 hi, const BodyRecord* except);
};

/// What the pair rules need to know about one side of a possible contact.
struct ObjectInfo {
    int layer = 0;
    /// A rigid body or a character controller: something that moves on purpose.
    bool hasBody = false;
    bool dynamic = false;
    bool trigger = false;
};
/// False for objects that are not ours (query probes).
bool InfoOf(const btCollisionObject* object, ObjectInfo& info);
ObjectInfo InfoOfCollider(const ColliderRecord& r);
bool WantsPair(const ObjectInfo& a, const ObjectInfo& b);

/// The record a hit on `object` (child `index` of a body's compound) belongs to.
ColliderRecord* ResolveCollider(const btCollisionObject* object, int index);
/// Whether the collider lets in a query with this mask and trigger rule.
bool AcceptsQuery(const ColliderRecord& r, uint32_t mask, QueryTriggers triggers);
/// Whether a world point lies inside the collider's solid (meshes have no inside).
bool ContainsPoint(const PhysicsWorld::Impl& impl, const ColliderRecord& r, Vector3 point);
btTransform PoseOf(const Transform& t);

} // namespace engine
