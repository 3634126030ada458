#pragma once
#include "engine/physics/Collider.h"

namespace engine {

/// Static triangle geometry (level floors and walls). Never part of a dynamic body: under one it is
/// treated as a separate static collider that follows its transform.
class MeshCollider : public Collider {
public:
    /// Shares the triangles; replacing the mesh rebuilds the shape at the next step or query.
    void SetMesh(std::shared_ptr<const TriangleMesh> value) { mesh = std::move(value); }
    void SetMesh(TriangleMesh value) { mesh = std::make_shared<const TriangleMesh>(std::move(value)); }
    const std::shared_ptr<const TriangleMesh>& Mesh() const { return mesh; }

    ColliderShape Shape() const override;

private:
    std::shared_ptr<const TriangleMesh> mesh;
};

} // namespace engine
