#pragma once
#include "engine/physics/Collider.h"

namespace engine {

/// Scaled by the largest axis of the object's scale. Field changes are seen by the next step or query.
class SphereCollider : public Collider {
public:
    Vector3 center{0, 0, 0};
    float radius = 0.5f;

    ColliderShape Shape() const override;
};

} // namespace engine
