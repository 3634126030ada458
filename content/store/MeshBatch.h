#pragma once
#include "engine/math/Color.h"
#include "engine/math/Types.h"
#include "engine/render/Material.h"
#include "engine/render/Meshes.h"

#include <map>
#include <string>
#include <vector>

namespace engine {
class GameObject;
class Transform;
} // namespace engine

namespace Quillmarsh::Aislewise {

/// Collects the parts of a piece of the site by material and builds one object per material, each with one
/// merged mesh with light baked into it, so a whole room costs a handful of draws. Colours live in the parts;
/// the materials stay white unless they are glass or glow.
class MeshBatch {
public:
    /// A box `size` large centred at `center`.
    void Box(const engine::MaterialPtr& material, engine::Vector3 size, engine::Vector3 center, engine::Color color);
    /// A flat rectangle in the ground plane, facing up, `size` (x, z) large, centred at `center`.
    void Plane(const engine::MaterialPtr& material, engine::Vector2 size, engine::Vector3 center, engine::Color color);
    void Part(const engine::MaterialPtr& material, engine::MeshPart part);
    bool IsEmpty() const { return parts.empty(); }

    /// One child of `parent` per material, named "<name> <material name>"; nothing for an empty batch. Returns
    /// the objects made.
    std::vector<engine::GameObject*> Build(engine::Transform& parent, const std::string& name) const;

private:
    struct Group {
        engine::MaterialPtr material;
        std::vector<engine::MeshPart> parts;
    };
    std::map<std::string, Group> parts;
};

} // namespace Quillmarsh::Aislewise
