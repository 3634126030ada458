/*
 * Turns sizes and colours into mesh parts, meshes and renderers for the content builders. Colour
 * can travel in a mesh part or in a material; the materials live in one cache keyed by name, which
 * AddRenderer goes through.
 */
#include "content/Shapes.h"

#include "engine/core/GameObject.h"
#include "engine/render/MeshRenderer.h"

#include <glm/gtc/matrix_transform.hpp>

#include <map>

namespace Quillmarsh::Aislewise {

engine::MeshPart Shapes::BoxPart(engine::Vector3 size, engine::Vector3 center, engine::Color color) {
    engine::MeshPart part;
    part.mesh = engine::Meshes::Box(size);
    part.transform = glm::translate(engine::Matrix4(1.0f), center);
    part.color = color;
    return part;
}

std::shared_ptr<engine::Mesh> Shapes::StandingOnOrigin(const std::shared_ptr<engine::Mesh>& mesh) {
    const engine::Bounds& bounds = mesh->LocalBounds();
    engine::MeshPart part;
    part.mesh = mesh;
    // The point that must land on the origin. Bounds centred at height 1 with a vertical extent of
    // 0.5 have their bottom at 0.5, so the mesh moves down by 0.5.
    const engine::Vector3 bottom = bounds.center - engine::Vector3(0.0f, bounds.extents.y, 0.0f);
    part.transform = glm::translate(engine::Matrix4(1.0f), -bottom);
    return engine::Meshes::Combine({part});
}

engine::MaterialPtr Shapes::SharedMaterial(const std::string& name, engine::Color color) {
    static std::map<std::string, engine::MaterialPtr> materials;
    // Indexing inserts an empty pointer for a new name, which is then filled. For a known name the
    // colour argument is ignored, so a different colour needs a different name.
    auto& material = materials[name];
    if (!material)
        material = std::make_shared<engine::Material>(name, color);
    return material;
}

void Shapes::AddRenderer(engine::GameObject& object, std::shared_ptr<const engine::Mesh> mesh,
                         const std::string& materialName, engine::Color color) {
    auto* renderer = object.AddComponent<engine::MeshRenderer>();
    renderer->SetMesh(std::move(mesh));
    renderer->SetSharedMaterial(SharedMaterial(materialName, color));
}

} // namespace Quillmarsh::Aislewise
