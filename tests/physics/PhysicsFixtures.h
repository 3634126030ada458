/*
 * Builds box colliders and records physics callbacks so tests can assert on them afterwards. A box
 * has no rigid body until the caller adds one. ContactLog goes on the object being watched, and
 * its entries pile up in callback order for the whole test.
 */
#pragma once
// Small scene builders shared by the physics tests.
#include "engine/core/GameObject.h"
#include "engine/math/Rotation.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"

#include <string>
#include <vector>

namespace physics_fixtures {

using namespace engine;

// `size` is full edge lengths, not half extents, and `position` is the box's centre.
inline BoxCollider* MakeBox(const std::string& name, Vector3 position, Vector3 size, int layer = 0,
                            Quaternion rotation = QuaternionIdentity) {
    GameObject* go = GameObject::Create(name);
    go->SetLayer(layer);
    go->GetTransform().SetPositionAndRotation(position, rotation);
    auto* box = go->AddComponent<BoxCollider>();
    box->size = size;
    return box;
}

/// A 40 x 40 m floor whose top face is at y = 0.
inline BoxCollider* MakeFloor(int layer = 0) {
    return MakeBox("Floor", {0, -0.5f, 0}, {40, 1, 40}, layer);
}

/// Records every contact and trigger callback as "Kind:other".
class ContactLog : public Component {
public:
    // Names are held as strings, so an entry stays readable after the other object is destroyed.
    struct Entry {
        std::string kind;
        std::string other;
        // Stays zero for trigger entries, whose callbacks bring only a collider.
        Vector3 relativeVelocity{0, 0, 0};
    };
    std::vector<Entry> entries;
    // Off by default; until it is set, stay callbacks leave no entry and Count returns 0 for them.
    bool recordStay = false;

    int Count(const std::string& kind) const {
        int n = 0;
        for (auto& e : entries)
            n += e.kind == kind;
        return n;
    }
    void OnCollisionEnter(const Collision& c) override { Add("CollisionEnter", c); }
    void OnCollisionStay(const Collision& c) override {
        if (recordStay)
            Add("CollisionStay", c);
    }
    void OnCollisionExit(const Collision& c) override { Add("CollisionExit", c); }
    void OnTriggerEnter(Collider& other) override { entries.push_back({"TriggerEnter", Name(other)}); }
    void OnTriggerStay(Collider& other) override {
        if (recordStay)
            entries.push_back({"TriggerStay", Name(other)});
    }
    void OnTriggerExit(Collider& other) override { entries.push_back({"TriggerExit", Name(other)}); }

private:
    static std::string Name(Collider& c) { return c.GetGameObject().Name(); }
    void Add(const char* kind, const Collision& c) {
        // A collision without a game object is logged as "?" instead of dereferencing null.
        entries.push_back({kind, c.gameObject ? c.gameObject->Name() : "?", c.relativeVelocity});
    }
};

} // namespace physics_fixtures
