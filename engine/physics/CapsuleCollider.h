#pragma once
#include "engine/physics/Collider.h"

namespace engine {

/// Field changes are seen by the next physics step or query.
class CapsuleCollider : public Collider {
public:
    Vector3 center{0, 0, 0};
    float radius = 0.5f;
    /// Full length including both caps; never shorter than the diameter.
    float height = 2.0f;
    /// Axis: 0 = X, 1 = Y, 2 = Z.
    int direction = 1;

    ColliderShape Shape() const override;
};

} // namespace engine
