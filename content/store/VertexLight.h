#pragma once
#include "engine/math/Types.h"
#include "engine/render/Mesh.h"

#include <memory>

namespace Quillmarsh::Aislewise {

/// Light baked into a mesh's vertex colours, so faces read apart under flat ambient light: each vertex is
/// darkened by how far its normal turns from the light, down to `shadow` for faces turned fully away.
class VertexLight {
public:
    /// From above, a little from the front and the left: the store's ceiling lamps as the eye expects them.
    static constexpr engine::Vector3 Overhead{-0.3f, 1.0f, -0.45f};

    /// Bakes in place and returns the mesh; `toLight` need not be unit length.
    static std::shared_ptr<engine::Mesh> Bake(std::shared_ptr<engine::Mesh> mesh, engine::Vector3 toLight = Overhead,
                                              float shadow = 0.55f);
};

} // namespace Quillmarsh::Aislewise
