#pragma once
#include "engine/math/Color.h"
#include "engine/math/Types.h"
#include "engine/render/Material.h"
#include "engine/render/Meshes.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class GameObject;
}

namespace Quillmarsh::Aislewise {

/// Small helpers the content builders share for procedural geometry.
class Shapes {
public:
    /// A box of `size` centred at `center`, tinted.
    static engine::MeshPart BoxPart(engine::Vector3 size, engine::Vector3 center, engine::Color color);
    /// A mesh moved so its origin lies at the bottom centre of its bounds.
    static std::shared_ptr<engine::Mesh> StandingOnOrigin(const std::shared_ptr<engine::Mesh>& mesh);
    /// Adds a renderer drawing `mesh` with a material shared by every object of that name.
    static void AddRenderer(engine::GameObject& object, std::shared_ptr<const engine::Mesh> mesh,
                            const std::string& materialName, engine::Color color);
    /// The material registered under that name (created on first use with that colour).
    static engine::MaterialPtr SharedMaterial(const std::string& name, engine::Color color);
};

} // namespace Quillmarsh::Aislewise
