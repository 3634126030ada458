#include "game/ordering/DeliveryClearance.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"

#include <algorithm>
#include <cmath>

namespace Quillmarsh::Aislewise {

namespace {

// Resting on the floor or touching a neighbour's face is not being inside it.
constexpr float Skin = 0.01f;

bool IsOwn(const engine::Collider* hit, const engine::GameObject& arrival) {
    for (const engine::Transform* at = &hit->GetTransform(); at; at = at->Parent())
        if (&at->GetGameObject() == &arrival)
            return true;
    return false;
}

/// Colliders other than box ones have no oriented box of their own: their world box stands in for them.
bool BoundsOverlap(const engine::GameObject& arrival, const engine::Bounds& bounds) {
    const engine::Vector3 half = glm::max(bounds.extents - engine::Vector3(Skin), engine::Vector3(0.0f));
    for (const engine::Collider* hit : engine::Physics::OverlapBox(bounds.center, half, engine::QuaternionIdentity,
                                                                    engine::Physics::AllLayers,
                                                                    engine::QueryTriggers::Ignore))
        if (!IsOwn(hit, arrival))
            return true;
    return false;
}

} // namespace

float DeliveryClearance::Lift(engine::GameObject& arrival) {
    const int steps = static_cast<int>(std::lround(MaxLift / Step));
    int step = 0;
    while (step < steps && !IsClear(arrival, {0.0f, static_cast<float>(step) * Step, 0.0f}))
        ++step;
    const float lift = static_cast<float>(step) * Step;
    if (step > 0) {
        engine::Transform& transform = arrival.GetTransform();
        transform.SetPosition(transform.Position() + engine::Vector3(0.0f, lift, 0.0f));
    }
    return lift;
}

bool DeliveryClearance::IsClear(const engine::GameObject& arrival, engine::Vector3 offset) {
    for (const engine::Collider* collider : arrival.GetComponentsInChildren<engine::Collider>()) {
        if (collider->IsTrigger())
            continue;
        if (const auto* box = dynamic_cast<const engine::BoxCollider*>(collider)) {
            if (!engine::Physics::OverlapOthers(*box, -Skin, offset).empty())
                return false;
            continue;
        }
        engine::Bounds bounds = collider->Bounds();
        bounds.center += offset;
        if (BoundsOverlap(arrival, bounds))
            return false;
    }
    return true;
}

} // namespace Quillmarsh::Aislewise
