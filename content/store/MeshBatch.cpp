/*
 * Box and Plane wrap their arguments in a mesh part and hand it to Part, which files it under its
 * material's name; Build then merges each group into one object. Build is const and keeps the
 * groups, so a second call makes a second set of objects.
 */
#include "content/store/MeshBatch.h"

#include "content/Shapes.h"
#include "content/store/VertexLight.h"
#include "engine/core/GameObject.h"
#include "engine/render/MeshRenderer.h"

#include <glm/gtc/matrix_transform.hpp>

namespace Quillmarsh::Aislewise {

void MeshBatch::Box(const engine::MaterialPtr& material, engine::Vector3 size, engine::Vector3 center,
                    engine::Color color) {
    Part(material, Shapes::BoxPart(size, center, color));
}

void MeshBatch::Plane(const engine::MaterialPtr& material, engine::Vector2 size, engine::Vector3 center,
                      engine::Color color) {
    engine::MeshPart part;
    part.mesh = engine::Meshes::Plane(size);
    part.transform = glm::translate(engine::Matrix4(1.0f), center);
    part.color = color;
    Part(material, std::move(part));
}

void MeshBatch::Part(const engine::MaterialPtr& material, engine::MeshPart part) {
    // Without a material there is no name to file the part under, so it is dropped.
    if (!material)
        return;
    // Materials are told apart by name alone: two with the same name share a group, and the one
    // added last draws it.
    Group& group = parts[material->name];
    group.material = material;
    group.parts.push_back(std::move(part));
}

std::vector<engine::GameObject*> MeshBatch::Build(engine::Transform& parent, const std::string& name) const {
    std::vector<engine::GameObject*> made;
    for (const auto& [materialName, group] : parts) {
        engine::GameObject* object = engine::GameObject::Create(name + " " + materialName, &parent);
        auto* renderer = object->AddComponent<engine::MeshRenderer>();
        renderer->SetMesh(VertexLight::Bake(engine::Meshes::Combine(group.parts)));
        renderer->SetSharedMaterial(group.material);
        made.push_back(object);
    }
    return made;
}

} // namespace Quillmarsh::Aislewise
