#include "engine/physics/MeshCollider.h"

namespace engine {

ColliderShape MeshCollider::Shape() const {
    ColliderShape s;
    s.kind = ColliderShape::Kind::Mesh;
    s.mesh = mesh;
    return s;
}

} // namespace engine
