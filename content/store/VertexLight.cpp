/*
 * Darkens a mesh's vertex colours in place according to how each vertex normal faces a light
 * direction.
 */
#include "content/store/VertexLight.h"

#include <algorithm>
#include <glm/geometric.hpp>

namespace Quillmarsh::Aislewise {

std::shared_ptr<engine::Mesh> VertexLight::Bake(std::shared_ptr<engine::Mesh> mesh, engine::Vector3 toLight,
                                                float shadow) {
    if (!mesh)
        return mesh;
    const engine::Vector3 light = glm::normalize(toLight);
    for (engine::MeshVertex& vertex : mesh->vertices) {
        // Half-Lambert: faces turned away keep some light, as bounced light gives them.
        const float facing = glm::dot(vertex.normal, light) * 0.5f + 0.5f;
        // With shadow 0.55, a face towards the light keeps 1.0, one edge-on 0.55 + 0.45 * 0.5 =
        // 0.775, and one turned away 0.55.
        const float brightness = shadow + (1.0f - shadow) * std::clamp(facing, 0.0f, 1.0f);
        // Scales the colour already there, so baking the same mesh twice darkens it twice; alpha
        // is left alone.
        vertex.color.r *= brightness;
        vertex.color.g *= brightness;
        vertex.color.b *= brightness;
    }
    return mesh;
}

} // namespace Quillmarsh::Aislewise
