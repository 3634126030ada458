/*
 * Builds everything outside the store at street level: ground, pavement, road, site limits, lamps,
 * trees and the houses opposite, and the points where customers appear. Visible shapes are
 * gathered in a MeshBatch per area and built as one group, while what blocks or carries people is
 * added apart through SiteKit::Solid, so moving a shape means moving its solid too. The lamps and
 * far windows add their materials to the shared NightLights, which the day clock is set up from
 * afterwards. All builders hang their objects under one "Street" root.
 */
#include "content/store/StreetScene.h"

#include "content/store/SiteLayout.h"
#include "content/store/MeshBatch.h"
#include "content/store/SiteKit.h"
#include "engine/core/GameObject.h"
#include "engine/math/Rotation.h"
#include "engine/render/ContactShadow.h"

#include <glm/gtc/matrix_transform.hpp>

#include <cmath>
#include <string>

namespace Quillmarsh::Aislewise {

namespace {

using engine::Color;
using engine::Vector3;
namespace L = SiteLayout;

const Color Slab = Color::FromBytes(190, 188, 182);
const Color SlabDark = Color::FromBytes(176, 174, 168);
const Color Kerb = Color::FromBytes(150, 150, 146);
const Color Asphalt = Color::FromBytes(72, 74, 78);
const Color Marking = Color::FromBytes(232, 232, 224);
const Color Grass = Color::FromBytes(112, 148, 84);
const Color Bark = Color::FromBytes(96, 72, 52);
const Color Leaves = Color::FromBytes(74, 128, 70);

// The street lies towards negative z, so the outer face of the front wall is the half depth and
// the wall's thickness below zero.
constexpr float FrontOfStore = -L::HalfDepth - L::WallThickness;

engine::MeshPart Round(float radius, float height, Vector3 bottom, Color color, int segments = 10) {
    engine::MeshPart part;
    part.mesh = engine::Meshes::Cylinder(radius, height, segments);
    part.transform = glm::translate(engine::Matrix4(1.0f), bottom + Vector3(0, height * 0.5f, 0));
    part.color = color;
    return part;
}

// Unlike Round, this takes the centre, not the lowest point.
engine::MeshPart Ball(float radius, Vector3 center, Color color) {
    engine::MeshPart part;
    part.mesh = engine::Meshes::Sphere(radius, 6, 10);
    part.transform = glm::translate(engine::Matrix4(1.0f), center);
    part.color = color;
    return part;
}

// The flat layers overlap, so each has its own height to keep them from flickering through one
// another: grass at -0.03, asphalt -0.01, markings -0.005, the back path -0.004, the pavement's
// base -0.002 and the slabs at 0. A new layer needs a height of its own between its neighbours.
void BuildGround(engine::Transform& root) {
    MeshBatch batch;
    // Grass to the horizon, so the site does not float.
    batch.Plane(SiteKit::Opaque(), {240, 240}, {0, -0.03f, 0}, Grass);
    // The pavement in slabs, from the store's front to the kerb.
    const float slab = 1.5f;
    // Rounds down, so only whole slabs are laid and what is left at the high x end shows the base
    // plane. A width of 40 would give 26 columns, covering 39.
    const int columns = static_cast<int>((L::SiteMaxX - L::SiteMinX) / slab);
    // Rounds to the nearest row, so a depth that comes out as 5.9999 still gives four rows where
    // cutting off would give three. The depth should be close to a multiple of the slab size, or
    // the rows stop short or run past the wall.
    const int rows = static_cast<int>(std::round((FrontOfStore - L::PavementMinZ) / slab));
    // One plane under all the slabs; it shows through the 0.03 gaps between them as the joints.
    batch.Plane(SiteKit::Opaque(), {L::SiteMaxX - L::SiteMinX, FrontOfStore - L::PavementMinZ},
                {(L::SiteMinX + L::SiteMaxX) * 0.5f, -0.002f, (FrontOfStore + L::PavementMinZ) * 0.5f}, Kerb);
    // The test picks out slabs whose column and row leave the same remainder by 5, so the dark
    // ones run in diagonals, one in every five along a row: (0, 0), (1, 1) with 10 % 5 = 0, and
    // (5, 0) with 35 % 5 = 0. The pattern is the same on every build.
    for (int i = 0; i < columns; ++i)
        for (int j = 0; j < rows; ++j)
            batch.Plane(SiteKit::Opaque(), {slab - 0.03f, slab - 0.03f},
                        {L::SiteMinX + slab * (static_cast<float>(i) + 0.5f), 0.0f,
                         L::PavementMinZ + slab * (static_cast<float>(j) + 0.5f)},
                        (i * 7 + j * 3) % 5 == 0 ? SlabDark : Slab);
    // The kerbs, low enough to walk over, and the street with its lane markings.
    for (float z : {L::PavementMinZ, L::StreetMinZ})
        batch.Box(SiteKit::Opaque(), {L::SiteMaxX - L::SiteMinX + 20, 0.1f, 0.25f},
                  {(L::SiteMinX + L::SiteMaxX) * 0.5f, 0.02f, z}, Kerb);
    const float streetMiddle = (L::PavementMinZ + L::StreetMinZ) * 0.5f;
    batch.Plane(SiteKit::Opaque(), {L::SiteMaxX - L::SiteMinX + 60, L::PavementMinZ - L::StreetMinZ},
                {(L::SiteMinX + L::SiteMaxX) * 0.5f, -0.01f, streetMiddle}, Asphalt);
    // Here x is the middle of a dash. Dashes of 2 set 4 apart leave gaps of 2, and they run on
    // past the site's ends along with the asphalt.
    for (float x = L::SiteMinX - 30.0f; x < L::SiteMaxX + 30.0f; x += 4.0f)
        batch.Plane(SiteKit::Opaque(), {2.0f, 0.14f}, {x, -0.005f, streetMiddle}, Marking);
    // The pavement across the street.
    batch.Plane(SiteKit::Opaque(), {L::SiteMaxX - L::SiteMinX + 60, L::StreetMinZ - L::FarPavementMinZ},
                {(L::SiteMinX + L::SiteMaxX) * 0.5f, 0.0f, (L::StreetMinZ + L::FarPavementMinZ) * 0.5f}, Slab);
    // A path round the building to the back.
    batch.Plane(SiteKit::Opaque(), {L::SiteMaxX - L::SiteMinX, 1.6f},
                {(L::SiteMinX + L::SiteMaxX) * 0.5f, -0.004f, L::SiteMaxZ - 0.8f}, SlabDark);
    // The batch is only what is seen. The solid made next has its centre at -0.1 and is 0.2 thick,
    // so its top is at y = 0, level with the slabs. It ends at the street's far edge, so the
    // pavement opposite has no ground under it.
    batch.Build(root, "Ground");

    // One walkable ground over the whole site, street included; floors and pavements lie on it.
    SiteKit::Solid("Site Ground", &root,
                   {(L::SiteMinX + L::SiteMaxX) * 0.5f, -0.1f, (L::StreetMinZ + L::SiteMaxZ) * 0.5f},
                   {L::SiteMaxX - L::SiteMinX, 0.2f, L::SiteMaxZ - L::StreetMinZ}, SiteKit::GroundLayer());
}

/// Invisible walls round the site, and a low hedge along its sides and back so the edge shows.
void BuildBounds(engine::Transform& root) {
    // Each wall is 0.5 thick and centred 0.25 beyond the limit, which puts its inner face exactly
    // on the site's edge. The wall at StreetMinZ lets people onto the road but not onto the far
    // pavement.
    const float height = 3.0f;
    const float midX = (L::SiteMinX + L::SiteMaxX) * 0.5f, midZ = (L::StreetMinZ + L::SiteMaxZ) * 0.5f;
    const float width = L::SiteMaxX - L::SiteMinX, depth = L::SiteMaxZ - L::StreetMinZ;
    SiteKit::Solid("Site Edge", &root, {L::SiteMinX - 0.25f, height * 0.5f, midZ}, {0.5f, height, depth});
    SiteKit::Solid("Site Edge", &root, {L::SiteMaxX + 0.25f, height * 0.5f, midZ}, {0.5f, height, depth});
    SiteKit::Solid("Site Edge", &root, {midX, height * 0.5f, L::StreetMinZ - 0.25f}, {width, height, 0.5f});
    SiteKit::Solid("Site Edge", &root, {midX, height * 0.5f, L::SiteMaxZ + 0.25f}, {width, height, 0.5f});
    MeshBatch hedge;
    // The side hedges begin just behind the kerb, so the road stays open to view at both ends and
    // only the invisible walls stop anyone there.
    const float hedgeFrom = L::PavementMinZ + 0.5f;
    for (float x : {L::SiteMinX + 0.4f, L::SiteMaxX - 0.4f})
        hedge.Box(SiteKit::Opaque(), {0.8f, 0.9f, L::SiteMaxZ - hedgeFrom},
                  {x, 0.45f, (hedgeFrom + L::SiteMaxZ) * 0.5f}, Leaves);
    // Centred slightly beyond the limit, this hedge reaches only 0.3 into the site and leaves most
    // of the back path uncovered.
    hedge.Box(SiteKit::Opaque(), {width, 0.9f, 0.8f}, {midX, 0.45f, L::SiteMaxZ + 0.1f}, Leaves);
    hedge.Build(root, "Hedge");
}

/// A soft blob on the pavement under a post or a tree drawn in the merged street mesh.
void GroundShadow(const std::string& name, engine::Transform& root, engine::Vector3 at, engine::Vector2 size) {
    engine::GameObject* object = engine::GameObject::Create(name, &root);
    object->GetTransform().SetPosition(at);
    auto* shadow = object->AddComponent<engine::ContactShadow>();
    shadow->footprintSize = size;
    shadow->softness = 0.4f;
}

void BuildLampsAndTrees(engine::Transform& root, NightLights& night) {
    MeshBatch batch;
    const float z = L::PavementMinZ + 0.5f;
    int index = 0;
    // Lamps stand at x = -24, -14, -4, 6 and so on, the last at least 4 short of the site's end.
    // Trees use the same loop, 5 further along, so changing the step means changing that offset
    // too.
    for (float x = -24.0f; x <= L::SiteMaxX - 4.0f; x += 10.0f) {
        const float height = 4.4f;
        batch.Part(SiteKit::Opaque(), Round(0.07f, height, {x, 0, z}, SiteKit::Frame, 8));
        // The arm and the lamp head reach from the post towards the store, over the pavement.
        batch.Box(SiteKit::Opaque(), {0.06f, 0.06f, 0.9f}, {x, height - 0.05f, z + 0.4f}, SiteKit::Frame);
        batch.Box(SiteKit::Opaque(), {0.34f, 0.1f, 0.5f}, {x, height - 0.06f, z + 0.85f}, SiteKit::Frame);
        // The glowing plate sits flush under the head: the head's underside is at 4.4 - 0.06 -
        // 0.05 = 4.29, and the plate fills 4.27 to 4.29. Raising it would hide it inside the head.
        batch.Box(SiteKit::NightLamp(), {0.28f, 0.02f, 0.42f}, {x, height - 0.12f, z + 0.85f}, Color::white);
        SiteKit::Solid("Street Lamp Post", &root, {x, height * 0.5f, z}, {0.16f, height, 0.16f});
        GroundShadow("Street Lamp Post Shadow", root, {x, 0, z}, {0.3f, 0.3f});
        SiteKit::NightGlow("Street Lamp Glow " + std::to_string(++index), root, {x, height - 0.4f, z + 0.9f}, 1.0f,
                           9.0f, night);
        // A tree between every two lamps.
        const float treeX = x + 5.0f;
        // Leaves out trees near the site's end and within 3 of x = 0, which keeps the middle of
        // the store's front open: the tree due at x = 1 is skipped, while those at -9 and 11 are
        // planted.
        if (treeX < L::SiteMaxX - 2.0f && std::abs(treeX) > 3.0f) {
            batch.Part(SiteKit::Opaque(), Round(0.12f, 2.2f, {treeX, 0, z + 0.3f}, Bark, 8));
            batch.Part(SiteKit::Opaque(), Ball(1.1f, {treeX, 2.8f, z + 0.3f}, Leaves));
            batch.Part(SiteKit::Opaque(), Ball(0.8f, {treeX + 0.5f, 3.3f, z + 0.1f}, Leaves));
            // Only the trunk blocks the way. The crown starts at 2.8 - 1.1 = 1.7, overlapping the
            // top of the 2.2 trunk so that no gap shows.
            SiteKit::Solid("Tree", &root, {treeX, 1.1f, z + 0.3f}, {0.3f, 2.2f, 0.3f});
            GroundShadow("Tree Shadow", root, {treeX + 0.2f, 0, z + 0.2f}, {1.8f, 1.6f});
        }
    }
    batch.Build(root, "Street Furniture");
    // All lamps share this one material, so it is added once after the loop and not for each lamp.
    night.materials.push_back(SiteKit::NightLamp());
}

/// The row of shops and houses across the street: seen through the windows and from the pavement, never
/// reached.
void BuildOpposite(engine::Transform& root, NightLights& night) {
    MeshBatch batch;
    struct House {
        float width;
        float height;
        Color color;
    };
    // The widths add up to 80, so a row that starts 16 before the site's low x end stops 64 beyond
    // it. A wider site needs more houses to fill the view.
    const House houses[] = {
        {11, 7.5f, Color::FromBytes(176, 112, 86)},  {8, 9.5f, Color::FromBytes(218, 204, 170)},
        {10, 6.5f, Color::FromBytes(120, 150, 164)}, {12, 8.5f, Color::FromBytes(200, 168, 120)},
        {9, 10.5f, Color::FromBytes(164, 96, 84)},   {10, 7.0f, Color::FromBytes(210, 210, 200)},
        {11, 9.0f, Color::FromBytes(140, 128, 150)}, {9, 6.8f, Color::FromBytes(190, 140, 96)},
    };
    const float front = L::FarPavementMinZ;
    float x = L::SiteMinX - 16.0f;
    for (const House& house : houses) {
        const float middle = x + house.width * 0.5f;
        // The box is 8 deep and centred 4 behind the front line, so the face stands right at the
        // back of the far pavement. Taking 0.2 off the width leaves a narrow gap between
        // neighbours.
        batch.Box(SiteKit::Opaque(), {house.width - 0.2f, house.height, 8.0f},
                  {middle, house.height * 0.5f, front - 4.0f}, house.color);
        // The roof trim keeps the full width, so the trims meet above those gaps, and it juts out
        // 0.2 at the front and back.
        batch.Box(SiteKit::Opaque(), {house.width, 0.3f, 8.4f}, {middle, house.height + 0.15f, front - 4.0f},
                  SiteKit::FacadeTrim);
        // A shop window and an awning at the street, windows above.
        batch.Box(SiteKit::FarWindow(), {house.width - 2.4f, 1.8f, 0.05f}, {middle, 1.5f, front + 0.01f}, Color::white);
        // The colour follows the wall's red part: 190 of 255 is 0.745 and gives green, 176 is 0.69
        // and gives the trim colour. With the houses in this order the awnings alternate, which
        // reordering or recolouring them would upset.
        batch.Box(SiteKit::Opaque(), {house.width - 2.0f, 0.12f, 1.2f}, {middle, 2.75f, front + 0.6f},
                  house.color.r > 0.7f ? SiteKit::StoreGreen : SiteKit::FacadeTrim);
        // The limits keep whole windows within the wall. A house 10.5 high gets rows at 4.2, 6.6
        // and 9.0, one 7.5 high only the first. Across a width of 8, windows start at 1.5, 3.7 and
        // 5.9, and the last ends at 7.0.
        for (float y = 4.2f; y < house.height - 1.2f; y += 2.4f)
            for (float wx = x + 1.5f; wx < x + house.width - 1.5f; wx += 2.2f)
                batch.Box(SiteKit::FarWindow(), {1.1f, 1.3f, 0.05f}, {wx + 0.55f, y, front + 0.01f}, Color::white);
        x += house.width;
    }
    batch.Build(root, "Opposite");
    night.materials.push_back(SiteKit::FarWindow());
}

} // namespace

// Returns the spawn points in the order of the layout's list. The pointers refer to transforms of
// objects under the street's root and do not own them.
std::vector<engine::Transform*> StreetScene::Build(NightLights& night) {
    engine::Transform& root = SiteKit::Group("Street");
    BuildGround(root);
    BuildBounds(root);
    BuildLampsAndTrees(root, night);
    BuildOpposite(root, night);
    std::vector<engine::Transform*> spawnPoints;
    int index = 0;
    // The sign of x decides the turn: a point on the negative side gets a yaw of 90 and any other,
    // x = 0 included, gets -90.
    for (const engine::Vector3& position : L::SpawnPoints) {
        engine::GameObject* point = engine::GameObject::Create("CustomerSpawn " + std::to_string(++index), &root);
        // Facing along the pavement, towards the store.
        point->GetTransform().SetPositionAndRotation(position, engine::Euler(0, position.x < 0 ? 90.0f : -90.0f, 0));
        spawnPoints.push_back(&point->GetTransform());
    }
    return spawnPoints;
}

} // namespace Quillmarsh::Aislewise
