#include "content/stock/TrashCanTemplate.h"

#include "content/Shapes.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/ContactShadow.h"
#include "engine/render/Meshes.h"
#include "game/stock/TrashCanLid.h"

#include <glm/gtc/matrix_transform.hpp>

namespace Quillmarsh::Aislewise {

namespace {
constexpr float kRadius = 0.28f;
constexpr float kHeight = 0.8f;

void Build(engine::GameObject& root) {
    const engine::Color bin{0.22f, 0.42f, 0.3f, 1.0f};
    engine::MeshPart body;
    body.mesh = engine::Meshes::Cylinder(kRadius, kHeight);
    body.transform = glm::translate(engine::Matrix4(1.0f), {0, kHeight * 0.5f, 0});
    Shapes::AddRenderer(root, engine::Meshes::Combine({body}), "Trash Can", bin);
    root.AddComponent<engine::ContactShadow>();
    // Solid, so boxes land on the bin rather than fall through it into the floor.
    auto* solid = root.AddComponent<engine::BoxCollider>();
    solid->size = {kRadius * 2, kHeight, kRadius * 2};
    solid->center = {0, kHeight * 0.5f, 0};

    engine::GameObject* lid = engine::GameObject::Create("Lid", &root.GetTransform());
    lid->GetTransform().SetLocalPosition({0, kHeight, 0});
    engine::MeshPart cap;
    cap.mesh = engine::Meshes::Cylinder(kRadius * 1.05f, 0.04f);
    cap.transform = glm::translate(engine::Matrix4(1.0f), {0, 0.02f, 0});
    Shapes::AddRenderer(*lid, engine::Meshes::Combine({cap}), "Trash Can Lid",
                        engine::Color{0.18f, 0.34f, 0.24f, 1.0f});
    // Reaches above the rim, so a box dropped or thrown onto the bin is inside it before it settles.
    lid->AddComponent<engine::SphereCollider>()->radius = kRadius * 1.6f;
    lid->AddComponent<TrashCanLid>();
}
} // namespace

void TrashCanTemplate::Register() {
    engine::World::RegisterTemplate(Name, [](engine::GameObject& root) { Build(root); });
}

} // namespace Quillmarsh::Aislewise
