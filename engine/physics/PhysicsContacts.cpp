// Contact tracking of PhysicsWorld: pairs found after each step, diffed into enter/stay/exit.
#include "engine/core/GameObject.h"
#include "engine/physics/Collision.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/PhysicsWorldImpl.h"

namespace engine {

namespace {

template <class F> void ForEachComponentOf(GameObject& go, F&& visit) {
    std::vector<Ref<Component>> snapshot;
    for (const auto& c : go.Components())
        if (c->IsAlive())
            snapshot.emplace_back(c.get());
    for (auto& ref : snapshot)
        if (Component* c = ref.Get())
            visit(*c);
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

void PhysicsWorld::Impl::SubStep(float step) {
    if (Physics::gravity != appliedGravity) {
        appliedGravity = Physics::gravity;
        world->setGravity(ToBt(appliedGravity));
    }
    for (auto& b : bodies)
        b->preStepVelocity = b->inWorld ? b->rb->getLinearVelocity() : btVector3(0, 0, 0);
    world->stepSimulation(step, 0, step);
    ++steps;

    lastScan.clear();
    ScanContacts(lastScan);
    for (auto& [key, state] : lastScan)
        if (!pairs.count(key) && !firstSeen.count(key))
            firstSeen[key] = state.relativeVelocity;
}

void PhysicsWorld::Impl::ScanContacts(std::map<PairKey, PairState>& out) {
    int manifolds = dispatcher->getNumManifolds();
    for (int i = 0; i < manifolds; ++i) {
        btPersistentManifold* m = dispatcher->getManifoldByIndexInternal(i);
        for (int p = 0; p < m->getNumContacts(); ++p) {
            const btManifoldPoint& pt = m->getContactPoint(p);
            if (pt.getDistance() > ContactDistance)
                continue;
            ColliderRecord* c0 = ResolveCollider(m->getBody0(), pt.m_index0);
            ColliderRecord* c1 = ResolveCollider(m->getBody1(), pt.m_index1);
            if (!c0 || !c1 || c0 == c1)
                continue;
            ObjectInfo i0 = InfoOfCollider(*c0), i1 = InfoOfCollider(*c1);
            if (!WantsPair(i0, i1))
                continue;
            bool swapped = c1->order < c0->order;
            ColliderRecord* a = swapped ? c1 : c0;
            ColliderRecord* b = swapped ? c0 : c1;
            PairKey key{a->order, b->order, a->trigger || b->trigger};
            if (out.count(key))
                continue;
            // The manifold's normal points from body1 toward body0.
            Vector3 normal = FromBt(pt.m_normalWorldOnB);
            PairState state;
            state.trigger = key.trigger;
            state.a = a->ref;
            state.b = b->ref;
            state.point = FromBt(pt.getPositionWorldOnB());
            state.normal = swapped ? -normal : normal;
            auto velocityOf = [](const ColliderRecord* r) {
                return r->body ? FromBt(r->body->preStepVelocity) : Vector3(0, 0, 0);
            };
            state.relativeVelocity = velocityOf(b) - velocityOf(a);
            out.emplace(key, state);
        }
    }
}

void PhysicsWorld::Impl::Deliver() {
    std::map<PairKey, PairState> current = std::move(lastScan);
    lastScan.clear();
    // A collider removed since the last step took its pairs with it (and heard their exits then).
    for (auto it = current.begin(); it != current.end();)
        it = it->second.a && it->second.b ? std::next(it) : current.erase(it);
    std::vector<PairState> exits;
    for (auto& [key, state] : pairs)
        if (!current.count(key) && state.entered)
            exits.push_back(state);
    for (auto& [key, state] : current) {
        if (auto old = pairs.find(key); old != pairs.end()) {
            state.relativeVelocity = old->second.relativeVelocity;
            state.entered = old->second.entered;
        } else if (auto first = firstSeen.find(key); first != firstSeen.end()) {
            state.relativeVelocity = first->second;
        }
    }
    // Pairs that began and ended within this frame's steps are not reported.
    firstSeen.clear();
    pairs = std::move(current);

    for (const PairState& e : exits) {
        Collider* a = e.a.Get();
        Collider* b = e.b.Get();
        if (a && b)
            Send(*a, *b, e, e.trigger, 2);
    }
    std::vector<PairKey> keys;
    keys.reserve(pairs.size());
    for (auto& [key, state] : pairs)
        keys.push_back(key);
    // Callbacks may destroy or disable colliders, which ends their pairs: look each one up again.
    for (const PairKey& key : keys) {
        auto it = pairs.find(key);
        if (it == pairs.end())
            continue;
        Collider* a = it->second.a.Get();
        Collider* b = it->second.b.Get();
        if (!a || !b)
            continue;
        int phase = it->second.entered ? 1 : 0;
        it->second.entered = true;
        PairState copy = it->second;
        Send(*a, *b, copy, key.trigger, phase);
    }
}

void PhysicsWorld::Impl::EndPairsOf(const Collider& c) {
    std::vector<PairState> ended;
    for (auto it = pairs.begin(); it != pairs.end();) {
        if (it->second.a.Raw() == &c || it->second.b.Raw() == &c) {
            if (it->second.entered)
                ended.push_back(it->second);
            it = pairs.erase(it);
        } else {
            ++it;
        }
    }
    // Raw pointers on purpose: the collider being removed may already be destroyed, yet its memory
    // lives to the end of the frame, and the other side must still hear that it left.
    for (const PairState& e : ended) {
        Collider* a = e.a.Raw();
        Collider* b = e.b.Raw();
        Send(*a, *b, e, e.trigger, 2);
    }
}

void PhysicsWorld::Impl::Send(Collider& a, Collider& b, const PairState& state, bool trigger, int phase) {
    auto deliverTo = [&](Collider& self, Collider& other, bool flip) {
        std::vector<GameObject*> receivers{&self.GetGameObject()};
        if (Rigidbody* body = self.AttachedRigidbody(); body && &body->GetGameObject() != &self.GetGameObject())
            receivers.push_back(&body->GetGameObject());
        Collision collision;
        if (!trigger) {
            collision.collider = &other;
            collision.gameObject = &other.GetGameObject();
            collision.rigidbody = other.AttachedRigidbody();
            collision.relativeVelocity = flip ? -state.relativeVelocity : state.relativeVelocity;
            collision.point = state.point;
            collision.normal = flip ? -state.normal : state.normal;
        }
        for (GameObject* go : receivers) {
            if (!go->IsAlive())
                continue;
            ForEachComponentOf(*go, [&](Component& component) {
                if (trigger) {
                    if (phase == 0)
                        component.OnTriggerEnter(other);
                    else if (phase == 1)
                        component.OnTriggerStay(other);
                    else
                        component.OnTriggerExit(other);
                } else {
                    if (phase == 0)
                        component.OnCollisionEnter(collision);
                    else if (phase == 1)
                        component.OnCollisionStay(collision);
                    else
                        component.OnCollisionExit(collision);
                }
            });
        }
    };
    deliverTo(a, b, false);
    deliverTo(b, a, true);
}

} // namespace engine
