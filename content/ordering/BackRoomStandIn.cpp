/*
 * Checks whether there is something solid to stand on near the order computer and at the delivery
 * point, and lays a plain back room from the site plan's measures if either spot is bare. SolidsAt
 * answers the check and later finds what blocks the doorway; Solid makes each floor and wall piece
 * as a rendered box with a matching collider. The old back wall is cleared before its replacement
 * is added in three pieces around the opening.
 */
#include "content/ordering/BackRoomStandIn.h"

#include "content/Shapes.h"
#include "content/site/SiteLayout.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Meshes.h"
#include "game/core/GameConfig.h"
#include "game/core/LayerMaskExtensions.h"

#include <algorithm>
#include <string>

namespace Quillmarsh::Aislewise {

namespace {

using engine::Color;
using engine::Vector3;
using namespace SiteLayout;

const Color WallColor = Color::FromBytes(226, 222, 212);
const Color FloorColor = Color::FromBytes(168, 170, 166);

/// The solid box colliders whose world box holds the point.
std::vector<engine::BoxCollider*> SolidsAt(Vector3 point) {
    std::vector<engine::BoxCollider*> found;
    for (engine::BoxCollider* box : engine::FindObjectsOfType<engine::BoxCollider>()) {
        if (box->IsTrigger())
            continue;
        const engine::Transform& t = box->GetTransform();
        const glm::mat3 rotation = glm::mat3_cast(t.Rotation());
        const Vector3 center = t.Position() + rotation * box->center;
        const Vector3 half = box->size * 0.5f;
        // Half extents of the upright box around the turned collider: each local axis adds its
        // absolute direction times its half size. Half sizes {1, 0.5, 2} turned by 90 degrees
        // about y give {2, 0.5, 1}. At slanted angles this box is larger than the collider, so a
        // point just outside the collider can still count.
        Vector3 extents{0};
        for (int axis = 0; axis < 3; ++axis)
            extents += glm::abs(rotation[axis]) * half[axis];
        if (glm::all(glm::lessThanEqual(glm::abs(point - center), extents)))
            found.push_back(box);
    }
    return found;
}

void Solid(const std::string& name, Vector3 center, Vector3 size, const char* material, Color color, int layer = 0) {
    engine::GameObject* go = engine::GameObject::Create(name);
    go->GetTransform().SetPosition(center);
    go->SetLayer(layer);
    Shapes::AddRenderer(*go, engine::Meshes::Box(size), material, color);
    go->AddComponent<engine::BoxCollider>()->size = size;
}

} // namespace

void BackRoomStandIn::BuildWhereMissing() {
    // Probes 0.05 below the computer's position and one unit towards negative z from it, instead
    // of directly beneath the computer.
    const Vector3 underComputer = ComputerPosition + Vector3(0, -0.05f, -1.0f);
    const Vector3 underDelivery{DeliveryPoint.x, -0.05f, DeliveryPoint.z};
    // Both spots need a solid; a floor under only one of them still leads to the whole room being
    // laid.
    if (!SolidsAt(underComputer).empty() && !SolidsAt(underDelivery).empty())
        return;
    engine::Log::Info("Store scene: no back room under the order computer; laying the planned one");

    const GameConfig* config = GameConfig::Instance();
    // Without a config, or when the mask yields a negative layer, the floor falls back to layer 0.
    const int ground = config ? std::max(0, LayerMaskExtensions::ToSingleLayer(config->GroundLayer())) : 0;
    const float depth = BackRoomMaxZ - BackRoomMinZ;
    const float midZ = (BackRoomMinZ + BackRoomMaxZ) * 0.5f;
    const float y = WallHeight * 0.5f;
    // The floor runs under the back wall, so the doorway's threshold is walkable too.
    Solid("Back Room Floor", {0, -0.1f, midZ - WallThickness * 0.5f}, {HalfWidth * 2, 0.2f, depth + WallThickness},
          "Back Room Floor", FloorColor, ground);
    // Wider than the room by a wall's thickness on each side, so it closes the corners; the side
    // walls stand outside the floor's width.
    Solid("Back Room Wall Far", {0, y, BackRoomMaxZ + WallThickness * 0.5f},
          {HalfWidth * 2 + WallThickness * 2, WallHeight, WallThickness}, "Back Room Wall", WallColor);
    for (float side : {-1.0f, 1.0f})
        Solid(side < 0 ? "Back Room Wall Left" : "Back Room Wall Right",
              {side * (HalfWidth + WallThickness * 0.5f), y, midZ}, {WallThickness, WallHeight, depth},
              "Back Room Wall", WallColor);

    // A back wall without the doorway is replaced by one with it.
    const Vector3 doorway{(BackDoorMinX + BackDoorMaxX) * 0.5f, 1.0f, HalfDepth + WallThickness * 0.5f};
    // Removes the whole object of every solid at the middle of the opening, not just its collider.
    // The search has finished by then, so destroying objects does not disturb it.
    for (engine::BoxCollider* blocker : SolidsAt(doorway))
        engine::Destroy(&blocker->GetGameObject());
    const float wallZ = HalfDepth + WallThickness * 0.5f;
    // Runs from the outer face of the left wall to the door. With a half width of 10, walls 0.2
    // thick and a door starting at x = 6, the piece is 16.2 wide, centred at -2.1, and spans -10.2
    // to 6.
    const float leftWidth = BackDoorMinX + HalfWidth + WallThickness;
    Solid("Back Wall West", {-HalfWidth - WallThickness + leftWidth * 0.5f, y, wallZ},
          {leftWidth, WallHeight, WallThickness}, "Back Room Wall", WallColor);
    const float rightWidth = HalfWidth + WallThickness - BackDoorMaxX;
    Solid("Back Wall East", {BackDoorMaxX + rightWidth * 0.5f, y, wallZ}, {rightWidth, WallHeight, WallThickness},
          "Back Room Wall", WallColor);
    // Fills the gap above the opening: a 3 high wall with a 2.2 high doorway gets a piece 0.8
    // high, centred at 2.6.
    Solid("Back Door Lintel",
          {(BackDoorMinX + BackDoorMaxX) * 0.5f, DoorwayHeight + (WallHeight - DoorwayHeight) * 0.5f, wallZ},
          {BackDoorMaxX - BackDoorMinX, WallHeight - DoorwayHeight, WallThickness}, "Back Room Wall", WallColor);
}

} // namespace Quillmarsh::Aislewise
