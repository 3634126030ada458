#pragma once
#include "engine/math/Bounds.h"
#include "engine/math/Types.h"

// The plan of the store's site, shared by every builder that places something in the store scene, so that the
// sales floor, the back room, the counter, the computer, the expansions and the street fit together.
// Metres; y up; +z runs from the street into the store, +x to the right of someone walking in.
namespace Quillmarsh::Aislewise::SiteLayout {

// The sales floor of the store as first opened: x in [-7, 7], z in [-5.5, 5.5], floor at y 0.
constexpr float HalfWidth = 7.0f;
constexpr float HalfDepth = 5.5f;
constexpr float WallHeight = 3.2f;
constexpr float WallThickness = 0.2f;

// The entrance: a two-leaf doorway in the middle of the front wall (z = -HalfDepth).
constexpr float DoorwayHalfWidth = 1.2f;
constexpr float DoorwayHeight = 2.4f;
/// The shop windows of the front wall, either side of the entrance, as x spans; glass from sill to head.
struct Span {
    float minX;
    float maxX;
};
constexpr Span FrontWindows[] = {{-6.4f, -2.4f}, {2.8f, 6.4f}};
constexpr float WindowSill = 0.55f;
constexpr float WindowHead = 2.6f;

// Room expansions, in buying order: each a wing of the sales floor behind a wall that opens once it is bought.
struct Wing {
    float minX;
    float maxX;
};
constexpr Wing Expansions[] = {
    {-12.0f, -7.0f}, // west wing, behind the left wall
    {7.0f, 12.0f},   // east wing, behind the right wall
    {-17.0f, -12.0f} // far west hall, behind the west wing's outer wall
};
/// The building's outer walls stand around every wing from the start; a wing's wall towards the store opens once
/// it is bought.
constexpr float BuildingMinX = -17.0f;
constexpr float BuildingMaxX = 12.0f;
/// The whole sales floor with every expansion bought: shelving units placed inside it are offered to customers.
inline engine::Bounds StoreBounds() {
    return engine::Bounds::FromMinMax({BuildingMinX, -0.5f, -HalfDepth}, {BuildingMaxX, 3.5f, HalfDepth});
}

// The back room, behind the back wall (z = HalfDepth), reached through a doorway at its east end.
constexpr float BackRoomMinZ = HalfDepth + WallThickness;
constexpr float BackRoomMaxZ = 11.0f;
constexpr float BackDoorMinX = 4.5f;
constexpr float BackDoorMaxX = 6.5f;
/// Where storage racks stand: the warehouse.
inline engine::Bounds BackRoomBounds() {
    return engine::Bounds::FromMinMax({-HalfWidth, -0.5f, BackRoomMinZ}, {HalfWidth, 3.5f, BackRoomMaxZ});
}

// The checkout counter stands by the exit on the east side; customers queue from its checkout point along +z,
// so the lane x in [3.3, 4.5], z in [-3.5, 3] stays free of furniture.
constexpr engine::Vector3 CheckoutCounterPosition{4.8f, 0.0f, -3.2f};
/// The counter's yaw: its customer side faces -x (towards the middle of the store).
constexpr float CheckoutCounterYaw = -90.0f;
constexpr engine::Vector3 QueueDirection{0.0f, 0.0f, 1.0f};

// The order computer on a desk in the back room, and the point where deliveries appear beside it.
constexpr engine::Vector3 ComputerPosition{2.6f, 0.0f, 10.5f};
constexpr float ComputerYaw = 180.0f;
constexpr engine::Vector3 DeliveryPoint{0.5f, 0.3f, 8.2f};

constexpr engine::Vector3 TrashCanPosition{6.4f, 0.0f, 4.8f};
constexpr engine::Vector3 PlayerStart{0.6f, 0.0f, -4.2f};

// Outside: the pavement in front of the store and the street beyond it.
constexpr float PavementMinZ = -12.0f;
constexpr float StreetMinZ = -19.0f;
constexpr float SiteMinX = -30.0f;
constexpr float SiteMaxX = 26.0f;
/// Lanes of the street, driven along +x (near lane) and -x (far lane).
constexpr float NearLaneZ = -14.2f;
constexpr float FarLaneZ = -16.8f;
/// The pavement across the street, in front of the buildings opposite.
constexpr float FarPavementMinZ = -21.5f;
/// Where customers appear and leave to: the pavement's ends.
constexpr engine::Vector3 SpawnPoints[] = {{-14.0f, 0.0f, -9.0f}, {14.0f, 0.0f, -9.0f}};
/// The rear edge of the site, behind the back room.
constexpr float SiteMaxZ = BackRoomMaxZ + 0.5f;
/// Everything customers may walk on: the walkable surface is built from the geometry inside these bounds, and a
/// saved piece or box outside them is not placed.
inline engine::Bounds SiteBounds() {
    return engine::Bounds::FromMinMax({SiteMinX, -1.0f, StreetMinZ}, {SiteMaxX, 4.0f, SiteMaxZ});
}

// The store front: the sign beside the doorway, hung from a bracket clear of the wall so it can turn, and the
// name board on the fascia above the entrance, read from the street.
constexpr engine::Vector3 StoreSignPosition{1.95f, 1.5f, -HalfDepth - WallThickness - 0.4f};
constexpr engine::Vector3 StoreTitlePosition{0.0f, WallHeight + 0.55f, -HalfDepth - WallThickness - 0.05f};
/// Where the roof camera looks at the name board from while the store is renamed.
constexpr engine::Vector3 RoofCameraPosition{0.0f, 3.0f, -12.0f};

/// The layer of ceilings and roofs: the walkable surface never reads it, so nobody walks on top of the store.
constexpr const char* RoofLayerName = "Roof";

} // namespace Quillmarsh::Aislewise::SiteLayout
