/*
 * Builds the parts of the front that move, light up or can be renamed: the two door leaves, the
 * turning sign, the name board with its camera, and the canopy with its lamps. StoreFront::Build
 * creates one root group and runs four builders that do not depend on each other. They draw
 * through a MeshBatch, and the interactive objects also get a collider, a disabled outline and
 * their game component. Materials and glows that belong to the night lighting are collected in the
 * NightLights passed through.
 */
#include "content/store/StoreFront.h"

#include "content/Shapes.h"
#include "content/store/SiteLayout.h"
#include "content/store/MeshBatch.h"
#include "content/store/SiteKit.h"
#include "engine/core/GameObject.h"
#include "engine/math/Rotation.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Outline.h"
#include "engine/render/VirtualCamera.h"
#include "engine/ui/WorldText.h"
#include "game/store/EntranceDoor.h"
#include "game/store/StoreSign.h"
#include "game/store/StoreTitle.h"

#include <string>

namespace Quillmarsh::Aislewise {

namespace {

using engine::Color;
using engine::Vector3;
namespace L = SiteLayout;

/// The street face of the front wall.
constexpr float StreetFace = -L::HalfDepth - L::WallThickness - 0.02f;
const Color Focus = Color::FromBytes(255, 180, 20);

// The outline is added switched off, so the object shows no highlight until something enables it.
void AddOutline(engine::GameObject& object) {
    auto* outline = object.AddComponent<engine::Outline>();
    outline->color = Focus;
    outline->SetEnabled(false);
}

engine::ui::WorldText& Print(engine::Transform& parent, const std::string& name, const std::string& text,
                             Vector3 localPosition, float yaw, float fontSize, engine::Vector2 size, Color color) {
    engine::GameObject* object = engine::GameObject::Create(name, &parent);
    // Position and yaw are relative to `parent`, so a text printed on the sign turns with it.
    object->GetTransform().SetLocalPositionAndRotation(localPosition, engine::Euler(0, yaw, 0));
    auto* label = object->AddComponent<engine::ui::WorldText>();
    label->text = text;
    label->fontSize = fontSize;
    label->fontStyle = engine::ui::FontStyle::Bold;
    label->size = size;
    label->color = color;
    return *label;
}

/// One leaf hinged at `hingeX`, reaching towards the middle of the doorway (`direction` +1 or -1 along x).
EntranceDoor& Leaf(engine::Transform& parent, const char* name, float hingeX, float direction) {
    // Both sizes are 2 cm under the doorway's: closed leaves reach from the hinges at x -1.2 and
    // 1.2 to -0.02 and 0.02, leaving 4 cm between them and 2 cm below the header.
    const float width = L::DoorwayHalfWidth - 0.02f, height = L::DoorwayHeight - 0.02f;
    engine::GameObject* leaf = engine::GameObject::Create(name, &parent);
    // The object's origin is the hinge, at floor level in the middle of the wall's thickness.
    // Turning the object therefore swings the leaf; with the origin at the leaf's centre it would
    // spin on the spot.
    leaf->GetTransform().SetPosition({hingeX, 0.0f, -L::HalfDepth - L::WallThickness * 0.5f});
    // Shapes and collider are shifted half a width from the hinge, to the side given by
    // `direction`.
    const float cx = direction * width * 0.5f;
    MeshBatch batch;
    const float rail = 0.07f;
    batch.Box(SiteKit::Opaque(), {width, rail, 0.05f}, {cx, rail * 0.5f, 0}, SiteKit::Frame);
    batch.Box(SiteKit::Opaque(), {width, rail, 0.05f}, {cx, height - rail * 0.5f, 0}, SiteKit::Frame);
    batch.Box(SiteKit::Opaque(), {width, 0.22f, 0.05f}, {cx, 0.11f + rail, 0}, SiteKit::Frame);
    // The upright on the hinge side; the next one stands at the free edge.
    batch.Box(SiteKit::Opaque(), {rail, height, 0.05f}, {direction * rail * 0.5f, height * 0.5f, 0}, SiteKit::Frame);
    batch.Box(SiteKit::Opaque(), {rail, height, 0.05f}, {direction * (width - rail * 0.5f), height * 0.5f, 0},
              SiteKit::Frame);
    // Push bars on both faces, in the store's green.
    for (float z : {-0.05f, 0.05f})
        batch.Box(SiteKit::Opaque(), {width * 0.7f, 0.05f, 0.04f}, {cx, 1.05f, z}, SiteKit::StoreGreen);
    batch.Box(SiteKit::Glass(), {width - rail * 2, height - rail * 2 - 0.22f, 0.02f},
              {cx, (height + 0.22f) * 0.5f + rail * 0.5f, 0}, Color::white);
    batch.Build(leaf->GetTransform(), name);
    auto* collider = leaf->AddComponent<engine::BoxCollider>();
    collider->size = {width, height, 0.08f};
    // Needs the same offset as the shapes, or the collider would sit half outside the doorway and
    // swing apart from the leaf.
    collider->center = {cx, height * 0.5f, 0};
    AddOutline(*leaf);
    // The opening angles have opposite signs because the leaves reach in opposite directions: the
    // left one extends along +x and turns by -95 degrees, the right one along -x by 95, and both
    // end up on the store's side.
    auto* door = leaf->AddComponent<EntranceDoor>();
    // Both swing in onto the sales floor: a leaf standing open on the pavement would come between the player and
    // the sign beside the doorway.
    door->openAngle = {0.0f, direction > 0 ? -95.0f : 95.0f, 0.0f};
    return *door;
}

void BuildDoors(engine::Transform& root) {
    EntranceDoor& left = Leaf(root, "Entrance Door Left", -L::DoorwayHalfWidth, 1.0f);
    EntranceDoor& right = Leaf(root, "Entrance Door Right", L::DoorwayHalfWidth, -1.0f);
    // Linked only after both leaves exist, and in both directions, so that either leaf can reach
    // the other.
    left.pairDoor = &right;
    right.pairDoor = &left;
}

void BuildSign(engine::Transform& root, NightLights& night) {
    const Vector3 at = L::StoreSignPosition;
    // The bracket that holds the sign clear of the wall, so it can turn.
    MeshBatch bracket;
    // The arm spans y 1.75 to 1.79, above the sign's upper edge at 1.695.
    const float armY = at.y + 0.27f;
    // The arm is 0.1 m longer than the distance from wall to sign, so it runs 5 cm into the wall
    // and 5 cm past the sign's axis.
    bracket.Box(SiteKit::Opaque(), {0.04f, 0.04f, StreetFace - at.z + 0.1f}, {at.x, armY, (StreetFace + at.z) * 0.5f},
                SiteKit::Frame);
    bracket.Box(SiteKit::Opaque(), {0.12f, 0.2f, 0.03f}, {at.x, armY, StreetFace}, SiteKit::Frame);
    // The hanger reaches from the arm down to y 1.65, slightly into the top of the sign, so no gap
    // shows.
    bracket.Box(SiteKit::Opaque(), {0.015f, 0.1f, 0.015f}, {at.x, armY - 0.07f, at.z}, SiteKit::Frame);
    bracket.Build(root, "Store Sign Bracket");

    // Turned so that the sign's closed turn (yaw 90) shows its "CLOSED" face to the street.
    engine::Transform& mount = SiteKit::Group("Store Sign Mount", &root);
    mount.SetPositionAndRotation(at, engine::Euler(0, -90, 0));
    engine::GameObject* sign = engine::GameObject::Create("Store Sign", &mount);
    // The mount's -90 and this 90 cancel out, so the sign starts with its local -z side, the
    // closed face, towards the street.
    sign->GetTransform().SetLocalPositionAndRotation({0, 0, 0}, engine::Euler(0, 90, 0));
    // The width is bound to StoreSignPosition: half the framed plate is 0.365 m and the axis is
    // 0.38 m from the wall's cladding, so a turning sign clears it by 1.5 cm. A wider plate needs
    // a position further out.
    const engine::Vector2 plate{0.7f, 0.36f};
    MeshBatch look;
    look.Box(SiteKit::SignGlow(), {plate.x, plate.y, 0.03f}, {0, 0, 0}, Color::white);
    // Larger than the glowing plate but thinner, so it shows only as a 1.5 cm border around the
    // edge.
    look.Box(SiteKit::Opaque(), {plate.x + 0.03f, plate.y + 0.03f, 0.02f}, {0, 0, 0}, SiteKit::Frame);
    look.Build(sign->GetTransform(), "Store Sign");
    night.materials.push_back(SiteKit::SignGlow());
    // Each text lies 2 mm in front of its side of the plate. The open face is turned by 180
    // degrees so that it reads correctly from the other side.
    Print(sign->GetTransform(), "Closed Face", "CLOSED", {0, 0, -0.017f}, 0, 0.17f, {0.66f, 0.26f},
          Color::FromBytes(196, 40, 44));
    Print(sign->GetTransform(), "Open Face", "OPEN", {0, 0, 0.017f}, 180, 0.19f, {0.66f, 0.26f}, SiteKit::StoreGreen);
    auto* collider = sign->AddComponent<engine::BoxCollider>();
    collider->size = {plate.x, plate.y, 0.06f};
    AddOutline(*sign);
    sign->AddComponent<StoreSign>();
}

void BuildTitle(engine::Transform& root, NightLights& night) {
    const Vector3 at = L::StoreTitlePosition;
    const engine::Vector2 board{5.2f, 0.95f};
    // Three layers, from back to front: the trim, the glowing board 2 mm proud of it, and the text
    // 2 mm in front of the board at the title position itself.
    MeshBatch fascia;
    // The board stands up from the parapet over the entrance; it glows at night.
    fascia.Box(SiteKit::Opaque(), {board.x + 0.2f, board.y + 0.2f, 0.03f}, {at.x, at.y, at.z + 0.03f},
               SiteKit::FacadeTrim);
    fascia.Box(SiteKit::SignGlow(), {board.x, board.y, 0.02f}, {at.x, at.y, at.z + 0.012f}, SiteKit::StoreGreen);
    fascia.Build(root, "Store Title Board");

    engine::GameObject* title = engine::GameObject::Create("Store Title", &root);
    title->GetTransform().SetPosition(at);
    auto* text = title->AddComponent<engine::ui::WorldText>();
    text->fontSize = 0.5f;
    text->fontStyle = engine::ui::FontStyle::Bold;
    // No text is set here; only its style and a box 0.2 m narrower than the board.
    text->size = {board.x - 0.2f, board.y};
    text->color = Color::white;
    auto* collider = title->AddComponent<engine::BoxCollider>();
    collider->size = {board.x, board.y, 0.12f};
    collider->center = {0, 0, 0.02f};
    AddOutline(*title);
    auto* storeTitle = title->AddComponent<StoreTitle>();

    // The roof camera looks at the board from across the pavement, aimed below it so the board shows in the upper
    // part of the screen, clear of the keyboard.
    engine::GameObject* view = engine::GameObject::Create("Roof Camera", &root);
    const Vector3 from = L::RoofCameraPosition;
    // The camera at y 3.0 aims at y 2.6, while the board's centre is at 3.75, about 10 degrees
    // above the line of sight.
    view->GetTransform().SetPositionAndRotation(from, engine::LookRotation(Vector3(at.x, at.y - 1.15f, at.z) - from));
    auto* camera = view->AddComponent<engine::VirtualCamera>();
    camera->priority = 100;
    camera->fieldOfView = 50.0f;
    camera->nearClipPlane = 0.1f;
    // Starts inactive despite its high priority, so the camera takes no part until its object is
    // activated; storeTitle receives the pointer to it.
    view->SetActive(false);
    storeTitle->roofCamera = camera;
    night.materials.push_back(SiteKit::SignGlow());
}

/// The canopy over the doors and a lamp either side, lit at night.
void BuildCanopyAndLamps(engine::Transform& root, NightLights& night) {
    MeshBatch batch;
    const float depth = 1.2f;
    // The underside is at y 2.56, above the doorway's 2.4, and the canopy reaches 1.2 m out from
    // the cladding.
    batch.Box(SiteKit::Opaque(), {4.0f, 0.12f, depth}, {0, 2.62f, StreetFace - depth * 0.5f}, SiteKit::StoreGreen);
    batch.Box(SiteKit::Opaque(), {4.0f, 0.06f, 0.04f}, {0, 2.62f, StreetFace - depth}, SiteKit::FacadeTrim);
    // Both lamps sit on solid wall between the doorway and the shop windows, which is x -2.4 to
    // -1.2 on one side and 1.2 to 2.8 on the other.
    for (float x : {-1.75f, 1.55f}) {
        batch.Box(SiteKit::Opaque(), {0.16f, 0.26f, 0.12f}, {x, 2.2f, StreetFace - 0.06f}, SiteKit::Frame);
        // The lit face stands 1.5 cm proud of its housing so that it is not hidden inside it.
        batch.Box(SiteKit::NightLamp(), {0.12f, 0.16f, 0.02f}, {x, 2.2f, StreetFace - 0.125f}, Color::white);
        SiteKit::NightGlow("Door Lamp Glow", root, {x, 2.1f, StreetFace - 0.5f}, 0.7f, 4.5f, night);
    }
    batch.Build(root, "Canopy");
    // Added once after the loop, since both lamps use this material.
    night.materials.push_back(SiteKit::NightLamp());
}

} // namespace

void StoreFront::Build(NightLights& night) {
    engine::Transform& root = SiteKit::Group("Store Front");
    BuildDoors(root);
    BuildSign(root, night);
    BuildTitle(root, night);
    BuildCanopyAndLamps(root, night);
}

} // namespace Quillmarsh::Aislewise
