#pragma once
#include "engine/physics/Collider.h"

namespace engine {

/// Field changes are seen by the next physics step or query.
class BoxCollider : public Collider {
public:
    /// Local centre, before scale.
    Vector3 center{0, 0, 0};
    /// Local edge lengths, before scale.
    Vector3 size{1, 1, 1};

    ColliderShape Shape() const override;
};

} // namespace engine
