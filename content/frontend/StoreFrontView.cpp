/*
 * Builds the menu's backdrop from coloured boxes, plus sun, fog, camera and passing traffic. The
 * builders append parts to one shared list, and Flush merges that list into a single object and
 * empties it, so each group must be flushed before the next begins. Fronts face towards negative
 * z, where the street and the camera are, and details are layered by stepping a few centimetres
 * further that way. The light is set up first because it resets the global render settings.
 */
#include "content/frontend/StoreFrontView.h"

#include "content/Shapes.h"
#include "content/store/StreetTraffic.h"
#include "content/store/SiteLayout.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/GameObject.h"
#include "engine/math/Rotation.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Meshes.h"
#include "engine/render/RenderSettings.h"
#include "engine/ui/WorldText.h"
#include "game/core/GameConfig.h"

#include <glm/gtc/matrix_transform.hpp>

#include <string>
#include <vector>

namespace Quillmarsh::Aislewise {

namespace {

using engine::Color;
using engine::Vector3;
namespace Site = SiteLayout;

/// The front face of the store and of its neighbours.
constexpr float FrontZ = -Site::HalfDepth - Site::WallThickness;
// The pavements stand this far above the road surface, which is at y = 0.
constexpr float KerbHeight = 0.12f;

// Used for both the camera background and the fog, so distant geometry fades into the sky without
// an edge.
const Color Sky = Color::FromBytes(150, 198, 234);
const Color StoreWall = Color::FromBytes(244, 240, 230);
const Color StoreGreen = Color::FromBytes(46, 139, 97);
const Color Paving = Color::FromBytes(188, 186, 180);
const Color Asphalt = Color::FromBytes(62, 64, 68);
const Color WindowDark = Color::FromBytes(54, 70, 86);

// The list being collected for the next Flush. Parts left in it would end up in the following
// object, under that object's material.
std::vector<engine::MeshPart>& Parts() {
    static std::vector<engine::MeshPart> parts;
    return parts;
}

// Takes two opposite corners, with `min` below `max` on every axis, and converts them to size and
// centre: {0, 0, 0} to {2, 1, 4} becomes size {2, 1, 4} around {1, 0.5, 2}.
void Box(Vector3 min, Vector3 max, Color color) {
    Parts().push_back(Shapes::BoxPart(max - min, (min + max) * 0.5f, color));
}

/// One object per material, the parts merged so the view costs a handful of draws.
void Flush(const std::string& name, const std::string& material) {
    // The colours are carried by the parts, so the renderer itself is given plain white.
    engine::GameObject* go = engine::GameObject::Create(name);
    Shapes::AddRenderer(*go, engine::Meshes::Combine(Parts()), material, Color::white);
    Parts().clear();
}

void BuildGround() {
    // The ground runs past the site by the traffic's margin at both ends, and the outermost houses
    // stop at the same limits.
    const float minX = Site::SiteMinX - StreetTraffic::Margin;
    const float maxX = Site::SiteMaxX + StreetTraffic::Margin;
    Box({minX, -0.1f, Site::StreetMinZ}, {maxX, 0.0f, Site::PavementMinZ}, Asphalt);
    Box({minX, -0.1f, Site::PavementMinZ}, {maxX, KerbHeight, FrontZ}, Paving);
    // The far pavement is 8 units deep; the camera stands on it, 5 units back from the road.
    Box({minX, -0.1f, Site::StreetMinZ - 8.0f}, {maxX, KerbHeight, Site::StreetMinZ}, Paving);
    // Kerbstones along both edges of the road.
    Box({minX, 0.0f, Site::PavementMinZ}, {maxX, KerbHeight + 0.01f, Site::PavementMinZ + 0.25f},
        Color::FromBytes(150, 150, 146));
    // The kerbstones rise 0.01 above the paving they overlap, as two surfaces at the same height
    // would flicker.
    Box({minX, 0.0f, Site::StreetMinZ - 0.25f}, {maxX, KerbHeight + 0.01f, Site::StreetMinZ},
        Color::FromBytes(150, 150, 146));
    // The dashed line between the lanes, and the paving's joints.
    const float middle = (Site::NearLaneZ + Site::FarLaneZ) * 0.5f;
    // Each dash is 3 units long in a 6-unit step, so line and gap are equal.
    for (float x = minX; x < maxX; x += 6.0f)
        Box({x, 0.0f, middle - 0.08f}, {x + 3.0f, 0.012f, middle + 0.08f}, Color::FromBytes(236, 236, 226));
    for (float x = Site::SiteMinX; x < Site::SiteMaxX; x += 2.0f)
        Box({x, KerbHeight, Site::PavementMinZ + 0.25f}, {x + 0.04f, KerbHeight + 0.004f, FrontZ},
            Color::FromBytes(166, 164, 158));
    Flush("Street", "View Ground");
}

/// A lit shop window: a warm pane with shelves of goods behind it.
void ShopWindow(float minX, float maxX) {
    // The frame, the pane and the shelves each begin where the layer behind ends, so no two of
    // their front faces share a plane.
    const float z = FrontZ - 0.02f;
    Box({minX - 0.08f, 0.45f, z - 0.04f}, {maxX + 0.08f, 2.55f, z}, StoreGreen);
    Box({minX, 0.53f, z - 0.06f}, {maxX, 2.47f, z - 0.04f}, Color::FromBytes(252, 236, 196));
    const Color goods[] = {Color::FromBytes(214, 72, 60), Color::FromBytes(240, 190, 60), Color::FromBytes(84, 160, 84),
                           Color::FromBytes(70, 120, 200), Color::FromBytes(236, 236, 230)};
    // The count runs on across the three shelves instead of restarting, which keeps the rows from
    // being copies of one another.
    int pick = 0;
    for (float y : {0.9f, 1.45f, 2.0f}) {
        Box({minX, y - 0.04f, z - 0.09f}, {maxX, y, z - 0.06f}, Color::FromBytes(120, 110, 100));
        // The test includes the item's 0.26 width, so the last one stays within the pane.
        for (float x = minX + 0.12f; x + 0.26f < maxX; x += 0.34f, ++pick) {
            // The heights cycle through 0.18, 0.42, 0.34 and 0.26, and the colours through indices
            // 0, 3, 1, 4, 2, so a pairing repeats only after 20 items. The tallest still fits
            // under the next shelf: 0.9 + 0.42 = 1.32, below that shelf's underside at 1.41.
            const float height = 0.18f + 0.08f * static_cast<float>((pick * 7) % 4);
            Box({x, y, z - 0.09f}, {x + 0.26f, y + height, z - 0.07f}, goods[(pick * 3) % 5]);
        }
    }
    // A striped awning over the window.
    for (float x = minX - 0.1f; x < maxX + 0.1f; x += 0.5f) {
        // Adding 0.5 absorbs the 0.1 overhang before truncation: the first two stripes give 0.3
        // and 1.3, hence 0 and 1. Without it they would give -0.2 and 0.8, both truncated to 0 and
        // both green.
        const bool green = static_cast<int>((x - minX) / 0.5f + 0.5f) % 2 == 0;
        engine::MeshPart stripe = Shapes::BoxPart({0.5f, 0.05f, 1.1f}, {0, 0, 0}, green ? StoreGreen : StoreWall);
        // Read from right to left: the stripe is tilted about its own centre and then moved into
        // place. The tilt lowers the street-side edge by about 0.2, and the back edge meets the
        // wall.
        stripe.transform = glm::translate(engine::Matrix4(1.0f), {x + 0.25f, 2.78f, FrontZ - 0.5f}) *
                           glm::rotate(engine::Matrix4(1.0f), glm::radians(-22.0f), {1, 0, 0}) * stripe.transform;
        Parts().push_back(stripe);
    }
}

void BuildStore() {
    const float half = Site::HalfWidth + Site::WallThickness;
    // The store is one solid block; windows, doors and signs are thin boxes set on its front.
    Box({-half, 0.0f, FrontZ}, {half, Site::WallHeight, Site::HalfDepth + Site::WallThickness}, StoreWall);
    Box({-half - 0.05f, Site::WallHeight - 0.45f, FrontZ - 0.06f}, {half + 0.05f, Site::WallHeight + 0.3f, FrontZ},
        StoreGreen);
    Box({-half, 0.0f, FrontZ - 0.03f}, {half, 0.3f, FrontZ}, Color::FromBytes(120, 126, 130));
    ShopWindow(-Site::HalfWidth + 0.6f, -Site::DoorwayHalfWidth - 0.5f);
    ShopWindow(Site::DoorwayHalfWidth + 0.5f, Site::HalfWidth - 0.6f);
    // The two glass leaves of the entrance in their frame.
    const float door = Site::DoorwayHalfWidth;
    Box({-door - 0.1f, 0.0f, FrontZ - 0.05f}, {door + 0.1f, Site::DoorwayHeight + 0.1f, FrontZ - 0.01f}, StoreGreen);
    // The leaves stop 0.03 short of the middle on either side, so the green frame shows through as
    // the seam between them.
    Box({-door, 0.02f, FrontZ - 0.07f}, {-0.03f, Site::DoorwayHeight, FrontZ - 0.05f}, Color::FromBytes(236, 226, 196));
    Box({0.03f, 0.02f, FrontZ - 0.07f}, {door, Site::DoorwayHeight, FrontZ - 0.05f}, Color::FromBytes(236, 226, 196));
    Box({-0.12f, 0.9f, FrontZ - 0.1f}, {-0.05f, 1.5f, FrontZ - 0.07f}, Color::FromBytes(60, 60, 60));
    Box({0.05f, 0.9f, FrontZ - 0.1f}, {0.12f, 1.5f, FrontZ - 0.07f}, Color::FromBytes(60, 60, 60));
    // The name board over the doors.
    const Vector3 board = Site::StoreTitlePosition;
    Box({board.x - 3.2f, board.y - 0.5f, FrontZ - 0.16f}, {board.x + 3.2f, board.y + 0.5f, FrontZ - 0.04f}, StoreGreen);
    Box({board.x - 3.05f, board.y - 0.38f, FrontZ - 0.18f}, {board.x + 3.05f, board.y + 0.38f, FrontZ - 0.16f},
        Color::FromBytes(32, 104, 72));
    Flush("Store Front", "View Store");

    engine::GameObject* title = engine::GameObject::Create("Store Name");
    // The lettering floats 0.02 in front of the inner board, whose face is at FrontZ - 0.18.
    title->GetTransform().SetPosition({board.x, board.y, FrontZ - 0.2f});
    auto* text = title->AddComponent<engine::ui::WorldText>();
    const GameConfig* config = GameConfig::Instance();
    // The menu can be built without a game configuration, in which case a fixed name is shown.
    text->text = config ? config->DefaultStoreName() : "AWESOME MART";
    text->fontSize = 0.62f;
    text->fontStyle = engine::ui::FontStyle::Bold;
    text->size = {6.0f, 0.8f};
    text->color = Color::white;
}

/// A row house beside the store: a coloured front with a grid of dark windows and a door.
void House(float minX, float maxX, float height, Color wall) {
    Box({minX, 0.0f, FrontZ}, {maxX, height, FrontZ + 9.0f}, wall);
    Box({minX - 0.05f, height - 0.25f, FrontZ - 0.08f}, {maxX + 0.05f, height, FrontZ}, Color::FromBytes(90, 84, 80));
    // Rows are 2.4 apart and continue while there is room below the roof: a height of 5.4 gets two
    // rows, at 1.0 and 3.4, and 8.4 gets a third at 5.8.
    for (float y = 1.0f; y + 1.2f < height - 0.4f; y += 2.4f)
        for (float x = minX + 0.8f; x + 1.2f < maxX - 0.4f; x += 2.2f) {
            // On the ground floor the first column starts at minX + 0.8, inside the door's span
            // from 0.5 to 1.6; the next column, at 3.0, is clear of it.
            if (y < 2.0f && x < minX + 1.0f)
                continue; // the door stands there
            Box({x - 0.06f, y - 0.06f, FrontZ - 0.05f}, {x + 1.26f, y + 1.46f, FrontZ - 0.01f},
                Color::FromBytes(236, 232, 222));
            Box({x, y, FrontZ - 0.07f}, {x + 1.2f, y + 1.4f, FrontZ - 0.05f}, WindowDark);
        }
    Box({minX + 0.5f, 0.0f, FrontZ - 0.06f}, {minX + 1.6f, 2.2f, FrontZ - 0.01f}, Color::FromBytes(96, 64, 44));
}

void BuildNeighbours() {
    // Leaves a gap of 0.3 on either side of the store. The fixed inner limits at 19 and 17 must
    // stay beyond this edge, or a house would get a negative width.
    const float storeEdge = Site::HalfWidth + Site::WallThickness + 0.3f;
    House(-19.0f, -storeEdge, 7.2f, Color::FromBytes(170, 84, 64));
    House(Site::SiteMinX - StreetTraffic::Margin, -19.2f, 5.4f, Color::FromBytes(214, 196, 160));
    House(storeEdge, 17.0f, 6.2f, Color::FromBytes(132, 150, 170));
    House(17.2f, Site::SiteMaxX + StreetTraffic::Margin, 8.4f, Color::FromBytes(160, 92, 70));
    Flush("Neighbours", "View Houses");
}

void BuildStreetFurniture() {
    // Lamps along the store's kerb, trees between them.
    for (float x : {-22.0f, -10.5f, 10.5f, 22.0f}) {
        const float z = Site::PavementMinZ + 0.7f;
        Box({x - 0.06f, KerbHeight, z - 0.06f}, {x + 0.06f, 4.6f, z + 0.06f}, Color::FromBytes(56, 60, 64));
        // The arm and the head reach towards the store, over the pavement rather than the road.
        Box({x - 0.06f, 4.5f, z - 0.06f}, {x + 0.06f, 4.6f, z + 0.9f}, Color::FromBytes(56, 60, 64));
        Box({x - 0.2f, 4.4f, z + 0.6f}, {x + 0.2f, 4.5f, z + 1.1f}, Color::FromBytes(250, 244, 214));
    }
    // Lamps get their own material because it is made to glow; trees flushed with them would glow
    // too.
    Flush("Street Lamps", "View Lamps");
    for (float x = Site::SiteMinX + 12.0f; x < Site::SiteMaxX; x += 12.0f) {
        if (x > -Site::HalfWidth - 2.0f && x < Site::HalfWidth + 2.0f)
            continue; // keep the store front clear
        const float z = Site::PavementMinZ + 1.2f;
        Box({x - 0.12f, KerbHeight, z - 0.12f}, {x + 0.12f, 2.2f, z + 0.12f}, Color::FromBytes(96, 70, 48));
        // The crown is a sphere, so it is added to the shared list directly instead of through
        // Box.
        engine::MeshPart crown{engine::Meshes::Sphere(1.3f), glm::translate(engine::Matrix4(1.0f), {x, 3.0f, z}),
                               Color::FromBytes(74, 136, 70)};
        Parts().push_back(crown);
    }
    Flush("Trees", "View Trees");
}

void BuildLight() {
    // These settings are global and may still hold another scene's values. The reset must come
    // before the assignments below, which it would otherwise undo.
    engine::RenderSettings::Reset();
    engine::RenderSettings::ambientLight = {0.52f, 0.53f, 0.56f, 1.0f};
    engine::RenderSettings::fog = true;
    engine::RenderSettings::fogColor = Sky;
    engine::RenderSettings::fogStartDistance = 40.0f;
    engine::RenderSettings::fogEndDistance = 140.0f;
    engine::GameObject* sun = engine::GameObject::Create("Sun");
    // From behind the viewer's left shoulder, so the store front is in the light.
    sun->GetTransform().SetEulerAngles({42.0f, 28.0f, 0.0f});
    auto* light = sun->AddComponent<engine::Light>();
    light->type = engine::LightType::Directional;
    light->color = Color::FromBytes(255, 246, 228);
    light->intensity = 0.75f;
    engine::RenderSettings::sun = light;

    // The warm panes and lamp heads glow as lit glass does.
    for (const char* name : {"View Lamps"}) {
        // Looked up by the name BuildStreetFurniture passes to Flush later, so the two strings
        // must match for the lamps to pick up the glow.
        auto material = Shapes::SharedMaterial(name, Color::white);
        material->EnableKeyword("_EMISSION");
        material->emissionColor = {0.5f, 0.48f, 0.4f, 1.0f};
    }
}

} // namespace

// Apart from the light, the order is free: each geometry builder flushes its own parts before
// returning.
void StoreFrontView::Build() {
    BuildLight();
    engine::GameObject* camera = engine::GameObject::Create("Main Camera");
    // On the far pavement, a little to the left, so the menu covers the houses and the store stands free.
    camera->GetTransform().SetPositionAndRotation({-8.0f, 1.7f, Site::StreetMinZ - 5.0f},
                                                  engine::Euler({-4.0f, 16.0f, 0.0f}));
    auto* view = camera->AddComponent<engine::Camera>();
    view->backgroundColor = Sky;
    view->fieldOfView = 44.0f;
    view->nearClipPlane = 0.1f;
    view->farClipPlane = 300.0f;
    // The listener sits on the camera, so positioned sounds are heard from the viewer's place
    // across the street.
    camera->AddComponent<engine::AudioListener>();

    BuildGround();
    BuildStore();
    BuildNeighbours();
    BuildStreetFurniture();
    StreetTraffic::Build();
}

} // namespace Quillmarsh::Aislewise
