/*
 * Registers one cardboard box template per listed size. When a template is built, the product grid
 * is enlarged by the slack, and that outer size drives the rest: the open body, the collider, the
 * four lids and the prints on the sides. The Box component is added once the body stands, and the
 * lids, quantity texts and icon renderers are then handed to it by pointer.
 */
#include "content/stock/BoxTemplates.h"

#include "content/Shapes.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/math/Rotation.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ContactShadow.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/WorldText.h"
#include "game/stock/Box.h"

#include <algorithm>

namespace Quillmarsh::Aislewise {

namespace {
const std::vector<BoxTemplates::Size> sizes = {
    {"Box_Small", {0.3f, 0.2f, 0.3f}},
    {"Box_Medium", {0.4f, 0.3f, 0.4f}},
    {"Box_Large", {0.5f, 0.4f, 0.5f}},
    {"Box_Flat", {0.6f, 0.2f, 0.4f}},
};

const engine::Color cardboard{0.72f, 0.55f, 0.36f, 1.0f};
// Thickness of the cardboard. The walls are shifted inwards by half of it, so their outer faces
// stay flush with the collider.
constexpr float wall = 0.006f;
// Added to each dimension of the grid. A size such as 0.3 has no exact binary form and could floor
// one tenth too low; 0.305 is 3.05 tenths and floors to 3.
constexpr float slack = 0.005f;

// `hinge` is the middle of the box's top edge and `closed` the turn that lays the flap over the
// opening. `flapSign` picks the side of the hinge the flap extends to: 1 along local +y, -1 along
// local -y. It has to match the sign of the closing turn, or the closed flap would point away from
// the box.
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

/// A print on one outer side of the box: `yaw` turns the print's reading direction onto that side.
engine::GameObject& Print(engine::GameObject& root, const char* name, engine::Vector3 position, float yaw) {
    engine::GameObject* print = engine::GameObject::Create(name, &root.GetTransform());
    print->GetTransform().SetLocalPositionAndRotation(position, engine::Euler(0, yaw, 0));
    return *print;
}

void AddLabels(engine::GameObject& root, ::Box& box, engine::Vector3 outer) {
    // Standing off the walls a little, so the prints never flicker into the cardboard.
    const float off = 0.002f;
    const float w = outer.x, h = outer.y, d = outer.z;
    // Taken from the smallest dimension so the square icon fits its side: Box_Small has 0.205 as
    // its least, which gives 0.123.
    const float side = std::min(std::min(w, d), h) * 0.6f;
    struct Side {
        const char* name;
        engine::Vector3 position;
        float yaw;
    };
    // Each yaw points the print's local +z into the box, so it is read from outside: 180 on the +z
    // side, 0 on the -z side, and 90 and -90 for the icons on the left and right.
    const Side texts[] = {{"Quantity Front", {0, h * 0.5f, d * 0.5f + off}, 180},
                          {"Quantity Back", {0, h * 0.5f, -d * 0.5f - off}, 0}};
    for (const Side& at : texts) {
        auto* text = Print(root, at.name, at.position, at.yaw).AddComponent<engine::ui::WorldText>();
        text->fontSize = side * 0.5f;
        text->size = {w * 0.8f, h * 0.6f};
        text->color = engine::Color{0.15f, 0.12f, 0.1f, 1.0f};
        box.quantityText.emplace_back(text);
    }
    const Side icons[] = {{"Icon Left", {-w * 0.5f - off, h * 0.5f, 0}, 90},
                          {"Icon Right", {w * 0.5f + off, h * 0.5f, 0}, -90}};
    for (const Side& at : icons) {
        auto* icon = Print(root, at.name, at.position, at.yaw).AddComponent<engine::SpriteRenderer>();
        icon->size = {side, side};
        // No sprite is assigned here, so the renderer stays off until a product's icon is set and
        // it is switched on.
        icon->SetEnabled(false);
        box.productIconRenderer.emplace_back(icon);
    }
}

// The root's origin is the middle of the bottom face, so a box placed at floor height stands on
// the floor.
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
    root.AddComponent<engine::ContactShadow>();

    auto* collider = root.AddComponent<engine::BoxCollider>();
    // One solid block up to the rim: for physics the opening is filled even when the lids are up.
    collider->size = outer;
    collider->center = {0, h * 0.5f, 0};
    auto* rigidbody = root.AddComponent<engine::Rigidbody>();
    rigidbody->mass = 2.0f;

    auto* box = root.AddComponent<::Box>();
    // Closed lids lie flat over the opening: front and back turned about x, left and right about z.
    box->lidFront = Lid(root, "Lid Front", {0, h, d * 0.5f}, {w, d * 0.5f, wall}, {-90, 0, 0}, 1.0f);
    // Each flap is half as deep as the box, so front and back meet in the middle: 0.1525 each for
    // a depth of 0.305. The 90 degree turn brings local +y to +z, from the back edge inwards.
    box->lidBack = Lid(root, "Lid Back", {0, h, -d * 0.5f}, {w, d * 0.5f, wall}, {90, 0, 0}, 1.0f);
    // Here the turn brings local +y to -x, away from the box, so the flap is built along -y to end
    // up over the opening.
    box->lidLeft = Lid(root, "Lid Left", {-w * 0.5f, h, 0}, {wall, w * 0.5f, d}, {0, 0, 90}, -1.0f);
    box->lidRight = Lid(root, "Lid Right", {w * 0.5f, h, 0}, {wall, w * 0.5f, d}, {0, 0, -90}, -1.0f);
    AddLabels(root, *box, outer);
}
} // namespace

const std::vector<BoxTemplates::Size>& BoxTemplates::All() {
    return sizes;
}

void BoxTemplates::RegisterAll() {
    for (const Size& size : sizes) {
        // Captured by value, so the builder has its own copy when a box is made long after this
        // loop has ended.
        const engine::Vector3 grid = size.grid;
        engine::World::RegisterTemplate(size.name, [grid](engine::GameObject& root) { Build(root, grid); });
    }
}

} // namespace Quillmarsh::Aislewise
