#include "content/stock/BoxTemplates.h"

#include "content/Shapes.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/stock/Box.h"

namespace Quillmarsh::Aislewise {

namespace {
const std::vector<BoxTemplates::Size> sizes = {
    {"Box_Small", {0.3f, 0.2f, 0.3f}},
    {"Box_Medium", {0.4f, 0.3f, 0.4f}},
    {"Box_Large", {0.5f, 0.4f, 0.5f}},
    {"Box_Flat", {0.6f, 0.2f, 0.4f}},
};

const engine::Color cardboard{0.72f, 0.55f, 0.36f, 1.0f};
constexpr float wall = 0.006f;
constexpr float slack = 0.005f;

engine::GameObject* Lid(engine::GameObject& root, const char* name, engine::Vector3 hinge, engine::Vector3 flap,
                        engine::Vector3 closed, float flapSign) {
    engine::GameObject* lid = engine::GameObject::Create(name, &root.GetTransform());
    lid->GetTransform().SetLocalPosition(hinge);
    lid->GetTransform().SetLocalEulerAngles(closed);
    // The flap hangs off its hinge along local y, so a turn about the hinge axis swings it open.
    auto mesh =
        engine::Meshes::Combine({Shapes::BoxPart(flap, {0, flapSign * flap.y * 0.5f, 0}, engine::Color::white)});
    Shapes::AddRenderer(*lid, mesh, "Cardboard", cardboard);
    return lid;
}

void Build(engine::GameObject& root, engine::Vector3 grid) {
    const engine::Vector3 outer = grid + engine::Vector3(slack);
    const float w = outer.x, h = outer.y, d = outer.z;
    auto body = engine::Meshes::Combine({
        Shapes::BoxPart({w, wall, d}, {0, wall * 0.5f, 0}, engine::Color::white),
        Shapes::BoxPart({w, h, wall}, {0, h * 0.5f, d * 0.5f - wall * 0.5f}, engine::Color::white),
        Shapes::BoxPart({w, h, wall}, {0, h * 0.5f, -d * 0.5f + wall * 0.5f}, engine::Color::white),
        Shapes::BoxPart({wall, h, d}, {w * 0.5f - wall * 0.5f, h * 0.5f, 0}, engine::Color::white),
        Shapes::BoxPart({wall, h, d}, {-w * 0.5f + wall * 0.5f, h * 0.5f, 0}, engine::Color::white),
    });
    Shapes::AddRenderer(root, body, "Cardboard", cardboard);

    auto* collider = root.AddComponent<engine::BoxCollider>();
    collider->size = outer;
    collider->center = {0, h * 0.5f, 0};
    auto* rigidbody = root.AddComponent<engine::Rigidbody>();
    rigidbody->mass = 2.0f;

    auto* box = root.AddComponent<::Box>();
    // Closed lids lie flat over the opening: front and back turned about x, left and right about z.
    box->lidFront = Lid(root, "Lid Front", {0, h, d * 0.5f}, {w, d * 0.5f, wall}, {-90, 0, 0}, 1.0f);
    box->lidBack = Lid(root, "Lid Back", {0, h, -d * 0.5f}, {w, d * 0.5f, wall}, {90, 0, 0}, 1.0f);
    box->lidLeft = Lid(root, "Lid Left", {-w * 0.5f, h, 0}, {wall, w * 0.5f, d}, {0, 0, 90}, -1.0f);
    box->lidRight = Lid(root, "Lid Right", {w * 0.5f, h, 0}, {wall, w * 0.5f, d}, {0, 0, -90}, -1.0f);
}
} // namespace

const std::vector<BoxTemplates::Size>& BoxTemplates::All() {
    return sizes;
}

void BoxTemplates::RegisterAll() {
    for (const Size& size : sizes) {
        const engine::Vector3 grid = size.grid;
        engine::World::RegisterTemplate(size.name, [grid](engine::GameObject& root) { Build(root, grid); });
    }
}

} // namespace Quillmarsh::Aislewise
