/*
 * Turns the measurements of SiteLayout into meshes, colliders, lamps and Expansion components. The
 * room builders fill a MeshBatch through shared helpers such as Wall, Tiles and ShopFront and hand
 * it over with batch.Build once the last shape is in, while colliders go straight under a
 * transform through SiteKit::Solid. StoreBuilding::Build makes the sales floor, the back room and
 * the shell, which stand from the start, and then calls BuildWing for each entry of L::Expansions.
 * A wing holds both of its layouts from the beginning, as sibling groups that are either active or
 * inactive.
 */
#include "content/store/StoreBuilding.h"

#include "content/store/SiteLayout.h"
#include "content/store/MeshBatch.h"
#include "content/store/SiteKit.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/math/Rotation.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/WorldText.h"
#include "game/store/Expansion.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace Quillmarsh::Aislewise {

namespace {

using engine::Color;
using engine::Vector3;
namespace L = SiteLayout;

// The inner faces of the front, back and outer walls lie on the plan's lines and the walls grow
// outwards from there by T: the front wall fills z -5.7 to -5.5. Floors can therefore be laid out
// from HW and HD without allowing for wall thickness.
constexpr float H = L::WallHeight;
constexpr float T = L::WallThickness;
constexpr float HW = L::HalfWidth;
constexpr float HD = L::HalfDepth;
/// Centre line of the front wall.
constexpr float FrontZ = -HD - T * 0.5f;
/// Outer faces of the walls carry their cladding, this thick.
constexpr float Clad = 0.02f;

const Color TileLight = Color::FromBytes(238, 234, 222);
const Color TileDark = Color::FromBytes(212, 216, 212);
const Color Grout = Color::FromBytes(170, 172, 168);
const Color Skirting = Color::FromBytes(30, 96, 66);
const Color Render = Color::FromBytes(222, 214, 196);
const Color CeilingWhite = Color::FromBytes(248, 248, 244);

/// A wall piece: its look in the batch and its collider under `parent`.
void Wall(MeshBatch& batch, engine::Transform& parent, const std::string& name, Vector3 min, Vector3 max,
          Color color = SiteKit::WallPaint) {
    // `min` must be the lower corner on all three axes, as the difference is used as the size
    // unchanged.
    const Vector3 size = max - min;
    const Vector3 center = (min + max) * 0.5f;
    // Mind the argument order: batch.Box takes size before center, SiteKit::Solid takes center
    // before size. Both are Vector3, so a swap compiles.
    batch.Box(SiteKit::Opaque(), size, center, color);
    SiteKit::Solid(name, &parent, center, size);
}

/// Street-side cladding of a front wall piece.
void FrontCladding(MeshBatch& batch, float minX, float maxX, float bottom, float top) {
    // The sheet lies against the wall's outer face, from z -5.72 to -5.70. It is drawn only; the
    // collider ends at the wall itself.
    batch.Box(SiteKit::Opaque(), {maxX - minX, top - bottom, Clad},
              {(minX + maxX) * 0.5f, (bottom + top) * 0.5f, -HD - T - Clad * 0.5f}, SiteKit::Facade);
}

/// Tiles over a floor area, the grout showing between them; the grout lies at `y`.
void Tiles(MeshBatch& batch, float minX, float maxX, float minZ, float maxZ, float side, float y) {
    batch.Plane(SiteKit::Opaque(), {maxX - minX, maxZ - minZ}, {(minX + maxX) * 0.5f, y, (minZ + maxZ) * 0.5f}, Grout);
    // Rounded rather than truncated, so a quotient that lands just below a whole number does not
    // lose a row. The sales floor gives 14 / 0.5 = 28 columns and 11 / 0.5 = 22 rows. The area
    // should measure whole multiples of `side`, or the tiles stop short of its edge or run past
    // it.
    const int columns = static_cast<int>(std::round((maxX - minX) / side));
    const int rows = static_cast<int>(std::round((maxZ - minZ) / side));
    // A tile is 2 cm smaller than its cell, which leaves the joints open, and lies 2 mm above the
    // grout so the two planes do not flicker against each other. The parity of i + j makes the
    // checkerboard.
    for (int i = 0; i < columns; ++i)
        for (int j = 0; j < rows; ++j)
            batch.Plane(SiteKit::Opaque(), {side - 0.02f, side - 0.02f},
                        {minX + side * (static_cast<float>(i) + 0.5f), y + 0.002f,
                         minZ + side * (static_cast<float>(j) + 0.5f)},
                        (i + j) % 2 == 0 ? TileLight : TileDark);
}

/// A shop front from `minX` to `maxX`: windows over the given spans (sill and head walls, framed glass with
/// mullions) and, if given, the entrance doorway under its header; colliders over all that is solid or glass.
void ShopFront(MeshBatch& batch, engine::Transform& parent, float minX, float maxX, std::vector<L::Span> windows,
               const L::Span* doorway) {
    struct Opening {
        L::Span span;
        bool isDoor;
    };
    // Windows and doorway share one list, so a single pass from left to right can place them
    // whatever order they were given in.
    std::vector<Opening> openings;
    for (const L::Span& window : windows)
        openings.push_back({window, false});
    if (doorway)
        openings.push_back({*doorway, true});
    // The pass below needs ascending spans, because each pier runs from the end of one opening to
    // the start of the next. The spans must not overlap and must lie within minX to maxX.
    std::sort(openings.begin(), openings.end(),
              [](const Opening& a, const Opening& b) { return a.span.minX < b.span.minX; });
    const float z0 = -HD - T, z1 = -HD;
    // The x up to which the front is finished. On the sales floor the piers come out as -7 to
    // -6.4, -2.4 to -1.2, 1.2 to 2.8 and 6.4 to 7.
    float x = minX;
    // Full-height wall between openings. A gap under 1 mm gets none, so an opening may start flush
    // with the end of the front or touch its neighbour without leaving a sliver of wall and
    // collider.
    auto pier = [&](float from, float to) {
        if (to - from < 0.001f)
            return;
        Wall(batch, parent, "Front Pier", {from, 0, z0}, {to, H, z1});
        FrontCladding(batch, from, to, 0, H);
    };
    for (const Opening& opening : openings) {
        const L::Span& span = opening.span;
        pier(x, span.minX);
        const float head = opening.isDoor ? L::DoorwayHeight : L::WindowHead;
        Wall(batch, parent, "Front Head", {span.minX, head, z0}, {span.maxX, H, z1});
        FrontCladding(batch, span.minX, span.maxX, head, H);
        const float width = span.maxX - span.minX;
        const float middleX = (span.minX + span.maxX) * 0.5f;
        if (opening.isDoor) {
            // The posts are drawn without colliders, and nothing solid is added below the header,
            // so the doorway stays passable.
            for (float post : {span.minX, span.maxX})
                batch.Box(SiteKit::Opaque(), {0.08f, head, T + 0.06f}, {post, head * 0.5f, FrontZ}, SiteKit::Frame);
        } else {
            Wall(batch, parent, "Front Sill", {span.minX, 0, z0}, {span.maxX, L::WindowSill, z1});
            FrontCladding(batch, span.minX, span.maxX, 0, L::WindowSill);
            const float glassHeight = L::WindowHead - L::WindowSill;
            const float middleY = L::WindowSill + glassHeight * 0.5f;
            batch.Box(SiteKit::Window(), {width, glassHeight, 0.02f}, {middleX, middleY, FrontZ}, Color::white);
            // The collider is 5 cm deep although the pane is drawn 2 cm thick; both are centred in
            // the wall.
            SiteKit::Solid("Front Glass", &parent, {middleX, middleY, FrontZ}, {width, glassHeight, 0.05f});
            // Frames round the glass, mullions no more than 1.4 m apart.
            const int panes = static_cast<int>(std::ceil(width / 1.4f));
            // Runs up to and including `panes`: three panes need four uprights, the first and last
            // standing on the window's edges.
            for (int i = 0; i <= panes; ++i)
                batch.Box(SiteKit::Opaque(), {0.07f, glassHeight, T + 0.04f},
                          {span.minX + width * static_cast<float>(i) / static_cast<float>(panes), middleY, FrontZ},
                          SiteKit::Frame);
            for (float y : {L::WindowSill + 0.03f, L::WindowHead - 0.03f})
                batch.Box(SiteKit::Opaque(), {width, 0.06f, T + 0.04f}, {middleX, y, FrontZ}, SiteKit::Frame);
        }
        x = span.maxX;
    }
    // Closes the front after the last opening. With no openings at all this one pier is the whole
    // front, which is how a boarded-up wing gets its blank wall.
    pier(x, maxX);
    // A dark plinth along the foot of the front, and the green band inside above the windows.
    batch.Box(SiteKit::Opaque(), {maxX - minX, 0.3f, Clad}, {(minX + maxX) * 0.5f, 0.15f, -HD - T - Clad * 1.5f},
              SiteKit::Frame);
    // The band covers y 2.8 to 3.0, clear of the window heads at 2.6.
    batch.Box(SiteKit::Opaque(), {maxX - minX, 0.2f, 0.02f}, {(minX + maxX) * 0.5f, 2.9f, -HD + 0.011f},
              SiteKit::StoreGreen);
}

/// The green band and the skirting inside, along a wall face at `z`; `facing` is +1 or -1 towards the room.
void TrimAlongX(MeshBatch& batch, float minX, float maxX, float z, float facing) {
    // A strip 2 cm thick centred 1.1 cm out leaves a 1 mm gap, so its back does not share a plane
    // with the wall. With the wrong sign in `facing` the strip would be buried in the wall.
    const float face = z + facing * 0.011f;
    batch.Box(SiteKit::Opaque(), {maxX - minX, 0.2f, 0.02f}, {(minX + maxX) * 0.5f, 2.9f, face}, SiteKit::StoreGreen);
    batch.Box(SiteKit::Opaque(), {maxX - minX, 0.12f, 0.02f}, {(minX + maxX) * 0.5f, 0.06f, face}, Skirting);
}

/// The same along a wall face at `x`.
void TrimAlongZ(MeshBatch& batch, float minZ, float maxZ, float x, float facing) {
    // For the east wing's partition x is 6.9 and `facing` is -1, so the strips are centred at x
    // 6.889, on the sales floor's side.
    const float face = x + facing * 0.011f;
    batch.Box(SiteKit::Opaque(), {0.02f, 0.2f, maxZ - minZ}, {face, 2.9f, (minZ + maxZ) * 0.5f}, SiteKit::StoreGreen);
    batch.Box(SiteKit::Opaque(), {0.02f, 0.12f, maxZ - minZ}, {face, 0.06f, (minZ + maxZ) * 0.5f}, Skirting);
}

/// A room's ceiling panels, glowing day and night, and fewer lights beneath them: each light covers a stretch
/// of the room, which keeps the lights a draw sees few.
void Lamps(engine::Transform& parent, const std::string& name, float minX, float maxX, float minZ, float maxZ,
           int columns, int rows, int lights) {
    MeshBatch panels;
    for (int i = 0; i < columns; ++i)
        for (int j = 0; j < rows; ++j) {
            // Panels sit at the centres of equal cells: the sales floor's range of -6 to 6 in
            // three columns gives x -4, 0 and 4.
            const float x = minX + (maxX - minX) * (static_cast<float>(i) + 0.5f) / static_cast<float>(columns);
            const float z = minZ + (maxZ - minZ) * (static_cast<float>(j) + 0.5f) / static_cast<float>(rows);
            panels.Box(SiteKit::CeilingLamp(), {1.5f, 0.04f, 0.5f}, {x, H - 0.04f, z}, Color::white);
            // The frame lies against the ceiling and is 5 cm wider than the panel on each side;
            // the glowing box hangs 3 cm lower and so stays visible from below.
            panels.Box(SiteKit::Opaque(), {1.6f, 0.03f, 0.6f}, {x, H - 0.015f, z}, SiteKit::Frame);
        }
    panels.Build(parent, name);
    // The lights form a single row down the middle of the longer side, along x when both sides are
    // equal.
    const bool isLong = (maxX - minX) >= (maxZ - minZ);
    for (int k = 0; k < lights; ++k) {
        // Spaced like the panels, at the centres of equal stretches: four lights over -6 to 6
        // stand at x -4.5, -1.5, 1.5 and 4.5.
        const float t = (static_cast<float>(k) + 0.5f) / static_cast<float>(lights);
        SiteKit::LampLight(name + " Light " + std::to_string(k + 1), parent,
                           {isLong ? minX + (maxX - minX) * t : (minX + maxX) * 0.5f, H - 0.5f,
                            isLong ? (minZ + maxZ) * 0.5f : minZ + (maxZ - minZ) * t},
                           0.6f, 12.0f);
    }
}

/// A board of text facing the street at `center` (its back against the wall).
void StreetBoard(engine::Transform& parent, const std::string& name, const std::string& text, Vector3 center,
                 float width, float fontSize, Color ink) {
    engine::GameObject* board = engine::GameObject::Create(name, &parent);
    board->GetTransform().SetPosition(center);
    auto* label = board->AddComponent<engine::ui::WorldText>();
    label->text = text;
    label->fontSize = fontSize;
    label->fontStyle = engine::ui::FontStyle::Bold;
    // The text box follows the font size, so a larger font does not outgrow its height: 0.36 gives
    // 0.576.
    label->size = {width, fontSize * 1.6f};
    label->color = ink;
}

// Builds the front and back walls but none at x = -7 or 7. Those sides are closed by the
// partitions BuildWing makes for the west and east wings, so the room is only complete together
// with them.
void BuildSalesFloor(engine::Transform& root) {
    MeshBatch batch;
    Tiles(batch, -HW, HW, -HD, HD, 0.5f, 0.0f);
    const L::Span doorway{-L::DoorwayHalfWidth, L::DoorwayHalfWidth};
    ShopFront(batch, root, -HW, HW, {std::begin(L::FrontWindows), std::end(L::FrontWindows)}, &doorway);
    // The back wall, with the doorway to the back room.
    Wall(batch, root, "Back Wall", {-HW, 0, HD}, {L::BackDoorMinX, H, HD + T});
    Wall(batch, root, "Back Wall", {L::BackDoorMaxX, 0, HD}, {HW, H, HD + T});
    Wall(batch, root, "Back Door Head", {L::BackDoorMinX, L::DoorwayHeight, HD}, {L::BackDoorMaxX, H, HD + T});
    // The trim stops at both sides of the doorway, as the skirting would otherwise cross it at
    // floor level. The -1 turns it towards the sales floor.
    TrimAlongX(batch, -HW, L::BackDoorMinX, HD, -1.0f);
    TrimAlongX(batch, L::BackDoorMaxX, HW, HD, -1.0f);
    for (float x : {L::BackDoorMinX, L::BackDoorMaxX})
        batch.Box(SiteKit::Opaque(), {0.08f, L::DoorwayHeight, T + 0.06f}, {x, L::DoorwayHeight * 0.5f, HD + T * 0.5f},
                  SiteKit::Frame);
    batch.Build(root, "Sales Floor");

    engine::GameObject* staff = engine::GameObject::Create("Back Room Sign", &root);
    // Centred over the doorway, between its head at 2.4 and the green band that starts at 2.8, and
    // 2 cm in front of the wall.
    staff->GetTransform().SetPosition({(L::BackDoorMinX + L::BackDoorMaxX) * 0.5f, 2.62f, HD - 0.02f});
    auto* staffText = staff->AddComponent<engine::ui::WorldText>();
    staffText->text = "STAFF ONLY";
    staffText->fontSize = 0.17f;
    staffText->fontStyle = engine::ui::FontStyle::Bold;
    staffText->size = {1.9f, 0.3f};
    staffText->color = SiteKit::StoreGreen;

    Lamps(root, "Sales Floor Lamps", -HW + 1.0f, HW - 1.0f, -HD + 1.2f, HD - 1.0f, 3, 3, 4);
}

// Adds three walls only: the fourth side is the back wall from BuildSalesFloor, whose far face
// lies at z0 = 5.7.
void BuildBackRoom(engine::Transform& root) {
    MeshBatch batch;
    const float z0 = HD + T, z1 = L::BackRoomMaxZ;
    batch.Plane(SiteKit::Opaque(), {HW * 2, z1 - z0}, {0, 0.0f, (z0 + z1) * 0.5f}, SiteKit::Concrete);
    // Painted lanes keep the racks in rows.
    for (float x : {-4.5f, 0.0f})
        batch.Plane(SiteKit::Opaque(), {0.08f, z1 - z0 - 0.8f}, {x, 0.002f, (z0 + z1) * 0.5f},
                    Color::FromBytes(226, 190, 58));
    // The side walls run on to z1 + T and so fill the rear corners; the rear wall fits between
    // them.
    Wall(batch, root, "Back Room Wall", {-HW - T, 0, z0}, {-HW, H, z1 + T}, Render);
    Wall(batch, root, "Back Room Wall", {HW, 0, z0}, {HW + T, H, z1 + T}, Render);
    Wall(batch, root, "Back Room Wall", {-HW, 0, z1}, {HW, H, z1 + T}, Render);
    batch.Build(root, "Back Room");
    Lamps(root, "Back Room Lamps", -HW + 1.5f, HW - 1.5f, z0 + 1.0f, z1 - 1.0f, 3, 2, 2);
}

/// The outer walls round the wings, the wings' bare floors, the ceiling and the roof line of the front.
void BuildShell(engine::Transform& root) {
    MeshBatch batch;
    const float x0 = L::BuildingMinX, x1 = L::BuildingMaxX;
    // This concrete stays in place when a wing is bought; the wing's tiles are laid slightly above
    // it.
    for (const L::Wing& wing : L::Expansions)
        batch.Plane(SiteKit::Opaque(), {wing.maxX - wing.minX, HD * 2}, {(wing.minX + wing.maxX) * 0.5f, 0.0f, 0},
                    SiteKit::Concrete);
    // Both side walls extend by T past the front and back faces to close the building's corners.
    Wall(batch, root, "Side Wall", {x0 - T, 0, -HD - T}, {x0, H, HD + T});
    Wall(batch, root, "Side Wall", {x1, 0, -HD - T}, {x1 + T, H, HD + T});
    // The two pieces end at x -7 and 7, where the sales floor's own back wall takes over.
    Wall(batch, root, "Wing Back Wall", {x0, 0, HD}, {-HW, H, HD + T});
    Wall(batch, root, "Wing Back Wall", {HW, 0, HD}, {x1, H, HD + T});
    // Rendered outside walls at the sides and the back.
    for (float x : {x0 - T - Clad * 0.5f, x1 + T + Clad * 0.5f})
        batch.Box(SiteKit::Opaque(), {Clad, H + 0.5f, HD * 2 + T * 2}, {x, (H + 0.5f) * 0.5f, 0}, Render);
    batch.Box(SiteKit::Opaque(), {x1 - x0 + T * 2, H + 0.5f, Clad},
              {(x0 + x1) * 0.5f, (H + 0.5f) * 0.5f, HD + T + 0.01f}, Render);
    // The ceiling keeps thrown boxes in; it lies on the roof layer, which the walkable surface never reads.
    const float roofThickness = 0.12f;
    batch.Box(SiteKit::Ceiling(), {x1 - x0 + T * 2, roofThickness, HD * 2 + T * 2},
              {(x0 + x1) * 0.5f, H + roofThickness * 0.5f, 0}, CeilingWhite);
    // The back room's slab starts at z 5.5, above the shared back wall, and ends at 11.2, the
    // outer face of the rear wall, so no gap opens between the two ceilings.
    batch.Box(SiteKit::Ceiling(), {HW * 2 + T * 2, roofThickness, L::BackRoomMaxZ - HD + T},
              {0, H + roofThickness * 0.5f, (HD + L::BackRoomMaxZ + T) * 0.5f}, CeilingWhite);
    const int roof = SiteKit::RoofLayer();
    // A negative index means the layer is not configured. The ceiling is then still drawn but gets
    // no collider, because a solid on another layer could be read as walkable surface.
    if (roof >= 0) {
        // These two colliders repeat the sizes and centres of the drawn slabs above, so a change
        // to one has to be made to the other.
        SiteKit::Solid("Ceiling", &root, {(x0 + x1) * 0.5f, H + roofThickness * 0.5f, 0},
                       {x1 - x0 + T * 2, roofThickness, HD * 2 + T * 2}, roof);
        SiteKit::Solid("Back Room Ceiling", &root, {0, H + roofThickness * 0.5f, (HD + L::BackRoomMaxZ + T) * 0.5f},
                       {HW * 2 + T * 2, roofThickness, L::BackRoomMaxZ - HD + T}, roof);
    } else {
        engine::Log::Warning("Store: the configuration names no '{}' layer; the ceiling is left open above",
                             L::RoofLayerName);
    }
    // The front's parapet hides the roof from the street.
    batch.Box(SiteKit::Opaque(), {x1 - x0 + T * 2 + Clad * 2, 0.55f, T + Clad * 2},
              {(x0 + x1) * 0.5f, H + 0.275f, FrontZ - Clad * 0.5f}, SiteKit::FacadeTrim);
    batch.Build(root, "Shell");
}

/// The partition's place: the side of the wing nearer the first sales floor.
float PartitionX(const L::Wing& wing) {
    // The west wing (-12 to -7) gives -7, the far west hall (-17 to -12) gives -12 and the east
    // wing (7 to 12) gives 7. The 0.01 lets a wing that ends on the left wall's line count as west
    // despite float error.
    return wing.maxX <= -HW + 0.01f ? wing.maxX : wing.minX;
}

// What a wing costs and brings, kept apart from its geometry in L::Expansions; Build pairs the two
// by index.
struct WingSettings {
    const char* name;
    int32_t unlockPrice;
    int32_t requiredLevel;
    int32_t additionalCustomers;
};

// Creates one wing object with the Expansion component and both layouts as direct child groups:
// two active ones for the unbought state and four inactive ones for the bought state. A new piece
// must go into a group of the matching state, because the switch acts on direct children. `index`
// counts from zero and the object's name from one.
Expansion& BuildWing(engine::Transform& root, int index, const L::Wing& wing, const WingSettings& settings) {
    engine::GameObject* object =
        engine::GameObject::Create("Expansion " + std::to_string(index + 1) + " " + settings.name, &root);
    auto* expansion = object->AddComponent<Expansion>();
    expansion->name = settings.name;
    expansion->unlockPrice = settings.unlockPrice;
    expansion->requiredLevel = settings.requiredLevel;
    expansion->additionalCustomers = settings.additionalCustomers;
    engine::Transform& t = object->GetTransform();
    const float px = PartitionX(wing);
    // Comparing floats for equality works here because PartitionX returns one of the wing's two
    // edges unchanged.
    const float towardStore = px == wing.maxX ? 1.0f : -1.0f; // the partition's face on the store's side
    const float midX = (wing.minX + wing.maxX) * 0.5f;

    // Unbought: a closed wall on the store's side and a boarded-up front.
    {
        engine::Transform& closed = SiteKit::Group("Closed Wall", &t);
        MeshBatch batch;
        // The partition straddles the wing's edge by 0.1 m each way. The far west hall's partition
        // at x = -12 is also the end wall of the west wing.
        Wall(batch, closed, "Partition", {px - T * 0.5f, 0, -HD}, {px + T * 0.5f, H, HD});
        // Only the store's side is trimmed.
        TrimAlongZ(batch, -HD, HD, px + towardStore * T * 0.5f, towardStore);
        batch.Build(closed, "Closed Wall");
    }
    {
        engine::Transform& boarded = SiteKit::Group("Boarded Front", &t);
        MeshBatch batch;
        // No windows and no doorway: a solid front over the wing's full width.
        ShopFront(batch, boarded, wing.minX, wing.maxX, {}, nullptr);
        batch.Box(SiteKit::Opaque(), {wing.maxX - wing.minX - 1.4f, 0.9f, 0.04f}, {midX, 1.7f, -HD - T - 0.06f},
                  SiteKit::Frame);
        batch.Build(boarded, "Boarded Front");
        // The text floats 5 mm in front of the board, whose street face lies 8 cm out from the
        // wall, and its box is 0.2 m narrower than the board.
        StreetBoard(boarded, "Coming Soon", "COMING SOON", {midX, 1.7f, -HD - T - 0.085f}, wing.maxX - wing.minX - 1.6f,
                    0.36f, SiteKit::FacadeTrim);
    }
    // Bought: an opening into the store, a shop window, a tiled floor and lamps.
    std::vector<engine::GameObject*> bought;
    {
        engine::Transform& opening = SiteKit::Group("Opening", &t);
        MeshBatch batch;
        // Stubs of 0.9 m remain at both ends of the partition line, leaving an opening 9.2 m wide
        // under a head at 2.7 m.
        const float pillar = 0.9f;
        Wall(batch, opening, "Pillar", {px - T * 0.5f, 0, -HD}, {px + T * 0.5f, H, -HD + pillar});
        Wall(batch, opening, "Pillar", {px - T * 0.5f, 0, HD - pillar}, {px + T * 0.5f, H, HD});
        Wall(batch, opening, "Opening Head", {px - T * 0.5f, 2.7f, -HD + pillar}, {px + T * 0.5f, H, HD - pillar});
        batch.Build(opening, "Opening");
        bought.push_back(&opening.GetGameObject());
    }
    {
        engine::Transform& front = SiteKit::Group("Shop Front", &t);
        MeshBatch batch;
        // The double braces make a list of one span, not two values: a single window set in 0.6 m
        // from either edge, 3.8 m wide and split into three panes.
        ShopFront(batch, front, wing.minX, wing.maxX, {{wing.minX + 0.6f, wing.maxX - 0.6f}}, nullptr);
        batch.Build(front, "Shop Front");
        bought.push_back(&front.GetGameObject());
    }
    {
        engine::Transform& floor = SiteKit::Group("Tiled Floor", &t);
        MeshBatch batch;
        // Raised 4 mm so the grout does not share a plane with the concrete that BuildShell laid
        // at y 0.
        Tiles(batch, wing.minX, wing.maxX, -HD, HD, 0.5f, 0.004f);
        batch.Build(floor, "Tiled Floor");
        bought.push_back(&floor.GetGameObject());
    }
    {
        engine::Transform& lamps = SiteKit::Group("Lamps", &t);
        // The area is longer in z than in x, so the single light lands in the middle of the wing.
        Lamps(lamps, "Wing Lamps", wing.minX + 0.8f, wing.maxX - 0.8f, -HD + 1.2f, HD - 1.2f, 2, 3, 1);
        bought.push_back(&lamps.GetGameObject());
    }
    // The bought layout waits inactive; buying the expansion flips every direct child.
    for (engine::GameObject* piece : bought)
        piece->SetActive(false);
    return *expansion;
}

} // namespace

std::vector<engine::Ref<Expansion>> StoreBuilding::Build(NightLights& night) {
    engine::Transform& root = SiteKit::Group("Store Building");
    BuildSalesFloor(root);
    BuildBackRoom(root);
    BuildShell(root);
    // Registers the glass material used by ShopFront, once here rather than for each window.
    night.materials.push_back(SiteKit::Window());

    // Must stay in the order of L::Expansions, as the index ties each row to its wing.
    static constexpr WingSettings wings[] = {
        {"West Wing", 5000, 3, 2},
        {"East Wing", 8000, 5, 3},
        {"Garden Hall", 15000, 8, 4},
    };
    // Catches a row missing from either table, but not rows in a different order.
    static_assert(std::size(wings) == std::size(L::Expansions));
    std::vector<engine::Ref<Expansion>> expansions;
    // The result keeps the table's order, which is the buying order promised to callers.
    for (size_t i = 0; i < std::size(wings); ++i)
        expansions.emplace_back(&BuildWing(root, static_cast<int>(i), L::Expansions[i], wings[i]));
    return expansions;
}

} // namespace Quillmarsh::Aislewise
