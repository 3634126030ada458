// Contact tracking of PhysicsWorld: pairs found after each step, diffed into enter/stay/exit.
#include "engine/core/GameObject.h"
#include "engine/physics/Collision.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/PhysicsWorldImpl.h"

#include <algorithm>

namespace engine {

namespace {

/// Asleep, static or out of the world: nothing about its contacts changes until something wakes it.
bool IsAtRest(const ColliderRecord& r) {
    if (r.body)
        return !r.body->inWorld || !r.body->rb->isActive();
    return !r.object || !r.inWorld || !r.object->isActive();
}

} // namespace

bool InfoOf(const btCollisionObject* o, ObjectInfo& info) {
    if (!o || !o->getUserPointer())
        return false;
    if (o->getUserIndex() == static_cast<int>(RecordKind::Collider)) {
        auto* r = static_cast<const ColliderRecord*>(o->getUserPointer());
        info = {r->layer, r->isController, false, r->trigger};
    } else {
        auto* b = static_cast<const BodyRecord*>(o->getUserPointer());
        bool anyTrigger = false;
        for (const ColliderRecord* c : b->colliders)
            anyTrigger = anyTrigger || c->trigger;
        info = {b->layer, true, b->IsDynamic(), anyTrigger};
    }
    return true;
}

// Contacts between two things that cannot respond (static or kinematic solids) are never wanted;
// a trigger needs something that moves on one side, as does a solid contact.
bool WantsPair(const ObjectInfo& a, const ObjectInfo& b) {
    if (!Physics::GetLayerCollision(a.layer, b.layer))
        return false;
    if (!a.hasBody && !b.hasBody)
        return false;
    if (a.trigger || b.trigger)
        return true;
    return a.dynamic || b.dynamic;
}

ObjectInfo InfoOfCollider(const ColliderRecord& r) {
    return {r.layer, r.body != nullptr || r.isController, r.body && r.body->IsDynamic(), r.trigger};
}

namespace {

bool KeyLess(const PairKey& a, const PairKey& b) {
    return a < b;
}

template <class Pairs> auto FindPair(Pairs& pairs, const PairKey& key) {
    auto it = std::lower_bound(pairs.begin(), pairs.end(), key,
                               [](const auto& entry, const PairKey& k) { return entry.first < k; });
    return it != pairs.end() && it->first == key ? it : pairs.end();
}

} // namespace

Rigidbody* PhysicsWorld::BodyOf(const Collider& c) {
    // The body its record joined is the nearest enabled one, found without walking the hierarchy.
    if (const ColliderRecord* r = c.record; r && r->body)
        return r->body->body;
    return c.AttachedRigidbody();
}

void PhysicsWorld::Impl::SubStep(float step) {
    if (Physics::gravity != appliedGravity) {
        appliedGravity = Physics::gravity;
        world->setGravity(ToBt(appliedGravity));
    }
    for (auto& b : bodies)
        b->preStepVelocity = b->inWorld ? b->rb->getLinearVelocity() : btVector3(0, 0, 0);
    world->stepSimulation(step, 0, step);
    ++steps;

    ScanContacts(lastScan);
    // Both lists are sorted: one walk finds the pairs that are new since the last delivery.
    auto known = pairs.begin();
    for (const ScannedContact& c : lastScan) {
        while (known != pairs.end() && known->first < c.key)
            ++known;
        if ((known == pairs.end() || !(known->first == c.key)) && !firstSeen.count(c.key))
            firstSeen[c.key] = c.relativeVelocity;
    }
}

void PhysicsWorld::Impl::ScanContacts(std::vector<ScannedContact>& out) {
    out.clear();
    int manifolds = dispatcher->getNumManifolds();
    for (int i = 0; i < manifolds; ++i) {
        btPersistentManifold* m = dispatcher->getManifoldByIndexInternal(i);
        // Between two things at rest nothing changes: the delivery keeps their pairs as they were.
        if (!m->getBody0()->isActive() && !m->getBody1()->isActive())
            continue;
        // Only a pair's first point counts, so the rest of a manifold's points on the same pair are skipped.
        const ColliderRecord *taken0 = nullptr, *taken1 = nullptr;
        for (int p = 0; p < m->getNumContacts(); ++p) {
            const btManifoldPoint& pt = m->getContactPoint(p);
            if (pt.getDistance() > ContactDistance)
                continue;
            ColliderRecord* c0 = ResolveCollider(m->getBody0(), pt.m_index0);
            ColliderRecord* c1 = ResolveCollider(m->getBody1(), pt.m_index1);
            if (!c0 || !c1 || c0 == c1 || (c0 == taken0 && c1 == taken1))
                continue;
            ObjectInfo i0 = InfoOfCollider(*c0), i1 = InfoOfCollider(*c1);
            if (!WantsPair(i0, i1))
                continue;
            bool swapped = c1->order < c0->order;
            ColliderRecord* a = swapped ? c1 : c0;
            ColliderRecord* b = swapped ? c0 : c1;
            ScannedContact contact;
            contact.key = PairKey{a->order, b->order, a->trigger || b->trigger};
            contact.a = a;
            contact.b = b;
            // The manifold's normal points from body1 toward body0.
            Vector3 normal = FromBt(pt.m_normalWorldOnB);
            contact.point = FromBt(pt.getPositionWorldOnB());
            contact.normal = swapped ? -normal : normal;
            auto velocityOf = [](const ColliderRecord* r) {
                return r->body ? FromBt(r->body->preStepVelocity) : Vector3(0, 0, 0);
            };
            contact.relativeVelocity = velocityOf(b) - velocityOf(a);
            contact.sequence = static_cast<uint32_t>(out.size());
            out.push_back(contact);
            taken0 = c0;
            taken1 = c1;
        }
    }
    // The first point found for a pair speaks for it, as the manifolds list them.
    std::sort(out.begin(), out.end(), [](const ScannedContact& x, const ScannedContact& y) {
        return KeyLess(x.key, y.key) || (x.key == y.key && x.sequence < y.sequence);
    });
    out.erase(std::unique(out.begin(), out.end(),
                          [](const ScannedContact& x, const ScannedContact& y) { return x.key == y.key; }),
              out.end());
}

void PhysicsWorld::Impl::Deliver() {
    std::vector<std::pair<PairKey, PairState>> current;
    current.reserve(lastScan.size());
    std::vector<PairState> exits;
    // Merge the sorted old pairs with the sorted scan: a pair that goes on keeps its state (and its handles).
    auto old = pairs.begin();
    // A pair the scan skipped because both sides rest goes on, quietly; any other that is missing has ended.
    auto atRest = [](const Collider* c) { return c && c->record && IsAtRest(*c->record); };
    auto carryOrEnd = [&](std::pair<PairKey, PairState>& entry) {
        PairState& state = entry.second;
        if (state.entered && atRest(state.a.Get()) && atRest(state.b.Get())) {
            state.resting = true;
            current.emplace_back(entry.first, std::move(state));
        } else if (state.entered) {
            exits.push_back(std::move(state));
        }
    };
    for (const ScannedContact& c : lastScan) {
        for (; old != pairs.end() && old->first < c.key; ++old)
            carryOrEnd(*old);
        PairState state;
        if (old != pairs.end() && old->first == c.key) {
            state = std::move(old->second);
            ++old;
        } else {
            state.a = c.a->ref;
            state.b = c.b->ref;
            state.trigger = c.key.trigger;
            auto first = firstSeen.find(c.key);
            state.relativeVelocity = first != firstSeen.end() ? first->second : c.relativeVelocity;
        }
        state.point = c.point;
        state.normal = c.normal;
        state.resting = false;
        current.emplace_back(c.key, std::move(state));
    }
    for (; old != pairs.end(); ++old)
        carryOrEnd(*old);
    lastScan.clear();
    // Pairs that began and ended within this frame's steps are not reported.
    firstSeen.clear();
    pairs = std::move(current);

    for (const PairState& e : exits) {
        Collider* a = e.a.Get();
        Collider* b = e.b.Get();
        if (a && b)
            Send(*a, *b, e, e.trigger, 2);
    }
    // Resting pairs hear nothing: what they last heard still holds.
    std::vector<std::pair<PairKey, size_t>> keys;
    for (size_t i = 0; i < pairs.size(); ++i)
        if (!pairs[i].second.resting)
            keys.emplace_back(pairs[i].first, i);
    // Callbacks may destroy or disable colliders, which ends their pairs: once one has, look each one up again.
    const uint64_t epoch = pairsEpoch;
    for (size_t i = 0; i < keys.size(); ++i) {
        const PairKey& key = keys[i].first;
        auto it = epoch == pairsEpoch ? pairs.begin() + static_cast<std::ptrdiff_t>(keys[i].second) : FindPair(pairs, key);
        if (it == pairs.end())
            continue;
        Collider* a = it->second.a.Get();
        Collider* b = it->second.b.Get();
        if (!a || !b)
            continue;
        int phase = it->second.entered ? 1 : 0;
        it->second.entered = true;
        // What the messages carry, since a callback may end the pair; the handles are not needed for that.
        PairState copy;
        copy.relativeVelocity = it->second.relativeVelocity;
        copy.point = it->second.point;
        copy.normal = it->second.normal;
        Send(*a, *b, copy, key.trigger, phase);
    }
}

void PhysicsWorld::Impl::EndPairsOf(const Collider& c) {
    ++pairsEpoch;
    std::vector<PairState> ended;
    std::erase_if(pairs, [&](auto& entry) {
        if (entry.second.a.Raw() != &c && entry.second.b.Raw() != &c)
            return false;
        if (entry.second.entered)
            ended.push_back(entry.second);
        return true;
    });
    // Raw pointers on purpose: the collider being removed may already be destroyed, yet its memory
    // lives to the end of the frame, and the other side must still hear that it left.
    for (const PairState& e : ended) {
        Collider* a = e.a.Raw();
        Collider* b = e.b.Raw();
        Send(*a, *b, e, e.trigger, 2);
    }
}

void PhysicsWorld::Notify(GameObject& go, bool trigger, int phase, Collider& other, const Collision& collision) {
    static constexpr uint8_t hooks[2][3] = {
        {Component::CollisionEnterHook, Component::CollisionStayHook, Component::CollisionExitHook},
        {Component::TriggerEnterHook, Component::TriggerStayHook, Component::TriggerExitHook}};
    const uint8_t hook = hooks[trigger ? 1 : 0][phase];
    if (go.lacksContactHooks & hook)
        return;
    // Handles, since a callback may add or destroy components; only those that may listen are taken.
    std::vector<Ref<Component>> listeners;
    for (const auto& c : go.Components())
        if (c->IsAlive() && !(c->lacksContactHooks & hook))
            listeners.emplace_back(c.get());
    if (listeners.empty()) {
        // Every component has said it has no such hook: later contacts skip the object at once.
        uint8_t lacking = 0xFF;
        for (const auto& c : go.Components())
            if (c->IsAlive())
                lacking &= c->lacksContactHooks;
        go.lacksContactHooks = lacking;
        return;
    }
    for (auto& ref : listeners) {
        Component* component = ref.Get();
        if (!component)
            continue;
        if (trigger) {
            if (phase == 0)
                component->OnTriggerEnter(other);
            else if (phase == 1)
                component->OnTriggerStay(other);
            else
                component->OnTriggerExit(other);
        } else {
            if (phase == 0)
                component->OnCollisionEnter(collision);
            else if (phase == 1)
                component->OnCollisionStay(collision);
            else
                component->OnCollisionExit(collision);
        }
    }
}

void PhysicsWorld::Impl::Send(Collider& a, Collider& b, const PairState& state, bool trigger, int phase) {
    auto deliverTo = [&](Collider& self, Collider& other, bool flip) {
        GameObject* receivers[2] = {&self.GetGameObject(), nullptr};
        if (Rigidbody* body = PhysicsWorld::BodyOf(self); body && &body->GetGameObject() != receivers[0])
            receivers[1] = &body->GetGameObject();
        Collision collision;
        if (!trigger) {
            collision.collider = &other;
            collision.gameObject = &other.GetGameObject();
            collision.rigidbody = PhysicsWorld::BodyOf(other);
            collision.relativeVelocity = flip ? -state.relativeVelocity : state.relativeVelocity;
            collision.point = state.point;
            collision.normal = flip ? -state.normal : state.normal;
        }
        for (GameObject* go : receivers)
            if (go && go->IsAlive())
                PhysicsWorld::Notify(*go, trigger, phase, other, collision);
    };
    deliverTo(a, b, false);
    deliverTo(b, a, true);
}

} // namespace engine
