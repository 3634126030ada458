// Loose boxes and furniture through loads and saves of the real store scene: they come back where they were saved
// and stay.
#include "tests/game_store/SiteFixture.h"

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/platform/Folders.h"
#include "game/furniture/Furniture.h"
#include "game/save/SaveSystem.h"
#include "game/stock/Box.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using namespace store_tests;
using testing_support::ScratchFolder;

BoxData SavedBox(const char* name, engine::Vector3 at, float yaw = 0.0f) {
    BoxData record;
    record.Name = name;
    record.Location = Location(at);
    record.Orientation = Orientation(glm::angleAxis(glm::radians(yaw), engine::Vec3::Up));
    return record;
}

/// The template's id and the height of the top of its frame, read from the template itself.
struct Piece {
    int32_t id = 0;
    float top = 0.0f;
};
Piece PieceOf(const char* name) {
    const engine::GameObject* prototype = engine::World::Current().Prototype(name);
    const auto* furniture = prototype ? prototype->GetComponent<Furniture>() : nullptr;
    const auto* frame = prototype ? prototype->GetComponent<engine::BoxCollider>() : nullptr;
    EXPECT_TRUE(furniture && frame) << name;
    if (!furniture || !frame)
        return {};
    return {furniture->FurnitureID(), frame->center.y + frame->size.y * 0.5f};
}

FurnitureData SavedPiece(int32_t id, engine::Vector3 at, engine::Quaternion rotation = engine::QuaternionIdentity) {
    FurnitureData record;
    record.FurnitureID = id;
    record.Name = "Piece";
    record.Location = Location(at);
    record.Orientation = Orientation(rotation);
    return record;
}

struct RestoreCase {
    std::string name;
    std::vector<FurnitureData> furniture = {};
    std::vector<BoxData> boxes = {};
    /// Where each box must rest: where it was saved, raised onto the surface it was sunk into.
    std::vector<engine::Vector3> restsAt = {};
    /// Where each piece must stand, in the same way.
    std::vector<engine::Vector3> piecesRestAt = {};

    void Place(const Piece& piece, engine::Vector3 at, float surface,
               engine::Quaternion rotation = engine::QuaternionIdentity) {
        furniture.push_back(SavedPiece(piece.id, at, rotation));
        piecesRestAt.push_back({at.x, std::max(at.y, surface), at.z});
    }

    void Add(const char* templateName, engine::Vector3 at, float yaw, float surface) {
        boxes.push_back(SavedBox(templateName, at, yaw));
        restsAt.push_back({at.x, std::max(at.y, surface), at.z});
    }
    /// `count` boxes stacked on the point, each `step` above the one below (less than the box's height: sunk into
    /// it, as a pose saved mid-settle may be), resting one box height apart on `surface`.
    void Stack(const char* templateName, float height, engine::Vector3 at, int count, float surface, float step) {
        for (int i = 0; i < count; ++i) {
            const float n = static_cast<float>(i);
            boxes.push_back(SavedBox(templateName, at + engine::Vector3(0, step * n, 0), 15.0f * n));
            restsAt.push_back({at.x, std::max(at.y, surface) + height * n, at.z});
        }
    }
};

/// The furniture templates and the place of the scene's delivery point the cases are built from.
struct Templates {
    Piece unit;
    Piece low;
    engine::Vector3 deliveryPoint{0, 0, 0};
};

std::vector<RestoreCase> Cases(const Templates& t) {
    const Piece& unit = t.unit;
    // A box's collider is its grid and 5 mm of slack.
    const float small = 0.205f, large = 0.405f;
    std::vector<RestoreCase> cases;
    cases.push_back({"OneMillimetreBelowTheFloor"});
    cases.back().Add("Box_Small", {1.5f, -0.001f, -2.5f}, 0.0f, 0.0f);
    cases.push_back({"ThreeCentimetresBelowTheFloorTurned"});
    cases.back().Add("Box_Large", {-1.0f, -0.03f, -2.0f}, 30.0f, 0.0f);
    cases.push_back({"OnTheFloor"});
    cases.back().Add("Box_Medium", {0.5f, 0.0f, 1.0f}, 0.0f, 0.0f);
    // Saved while held or flying: nothing bears it, so it falls once the store has loaded.
    cases.push_back({"HalfAMetreUpFallsOntoTheFloor"});
    cases.back().boxes.push_back(SavedBox("Box_Small", {-0.5f, 0.5f, -1.0f}));
    cases.back().restsAt.push_back({-0.5f, 0.0f, -1.0f});
    for (int height : {2, 3, 5, 10}) {
        cases.push_back({"StackOf" + std::to_string(height)});
        cases.back().Stack("Box_Small", small, {-2.0f + 0.6f * static_cast<float>(height), 0.0f, 2.0f}, height, 0.0f,
                           small);
    }
    cases.push_back({"StackSunkIntoEachOtherAndTheFloor"});
    cases.back().Stack("Box_Large", large, {2.0f, -0.004f, -1.0f}, 6, 0.0f, large - 0.003f);
    cases.push_back({"OnAShelvingUnitsTopJustBelowIt"});
    cases.back().Place(unit, {-3.0f, 0.0f, 0.0f}, 0.0f);
    cases.back().Add("Box_Small", {-3.3f, unit.top - 0.02f, 0.0f}, 0.0f, unit.top);
    cases.back().Stack("Box_Small", small, {-2.7f, unit.top - 0.002f, 0.0f}, 3, unit.top, small);

    // A delivered piece may land on the boxes delivered before it, and be saved there, a little sunk into them.
    cases.push_back({"PieceOnTwoStackedBoxes"});
    cases.back().Stack("Box_Large", large, {1.0f, 0.0f, -1.5f}, 2, 0.0f, large);
    cases.back().Place(t.low, {1.0f, 2 * large - 0.003f, -1.5f}, 2 * large);
    cases.push_back({"PieceOnBoxesSideBySide"});
    cases.back().Add("Box_Medium", {-1.3f, 0.0f, 1.5f}, 0.0f, 0.0f);
    cases.back().Add("Box_Medium", {-0.7f, 0.0f, 1.5f}, 5.0f, 0.0f);
    cases.back().Place(t.low, {-1.0f, 0.305f, 1.5f}, 0.305f);
    cases.push_back({"PieceOnABoxOnAShelvingUnit"});
    cases.back().Place(unit, {-3.0f, 0.0f, -2.0f}, 0.0f);
    cases.back().Add("Box_Large", {-3.0f, unit.top, -2.0f}, 0.0f, unit.top);
    cases.back().Place(t.low, {-3.0f, unit.top + large - 0.002f, -2.0f}, unit.top + large);
    cases.push_back({"PieceOnAPiece"});
    cases.back().Place(unit, {2.5f, 0.0f, 1.5f}, 0.0f);
    cases.back().Place(t.low, {2.5f, unit.top, 1.5f}, unit.top);
    cases.push_back({"BoxOnAPieceOnABox"});
    cases.back().Add("Box_Large", {0.0f, 0.0f, 2.5f}, 0.0f, 0.0f);
    cases.back().Place(t.low, {0.0f, large, 2.5f}, large);
    cases.back().Add("Box_Small", {0.0f, large + t.low.top - 0.003f, 2.5f}, 20.0f, large + t.low.top);
    // Delivered where another piece stood, a piece ends wedged against it, tilted and pressed into its side: it was
    // saved at rest there and must load there. The poses are those a long run of the game left.
    cases.push_back({"PieceWedgedAgainstThePieceItWasDeliveredInto"});
    cases.back().Place(t.low, {0.5914738f, 0.0f, 8.7897549f}, 0.0f, {0.9914859f, 0.0f, -0.1302144f, 0.0f});
    cases.back().Place(t.low, {0.6722662f, 0.3829896f, 8.2697611f}, 0.0f,
                       {0.9905868f, -0.0077963f, -0.1132804f, 0.0764503f});
    // Saved while falling: nothing bears it, so it comes down once the store has loaded.
    cases.push_back({"PieceHalfAMetreUpFallsOntoTheFloor"});
    cases.back().furniture.push_back(SavedPiece(t.low.id, {-1.0f, 0.5f, -1.0f}));
    cases.back().piecesRestAt.push_back({-1.0f, 0.0f, -1.0f});
    cases.push_back({"PieceBelowTheFloorGoesToTheDeliveryPoint"});
    cases.back().furniture.push_back(SavedPiece(t.low.id, {-1.0f, -0.5f, -1.0f}));
    cases.back().piecesRestAt.push_back({t.deliveryPoint.x, 0.0f, t.deliveryPoint.z});
    return cases;
}

std::vector<engine::Vector3> LoosePositions(const GameData& data) {
    std::vector<engine::Vector3> positions;
    for (const BoxData& b : data.SavedBoxes)
        positions.push_back(b.Location.ToVector3());
    return positions;
}

std::vector<engine::Vector3> PiecePositions(const GameData& data) {
    std::vector<engine::Vector3> positions;
    for (const FurnitureData& f : data.SavedFurnitures)
        positions.push_back(f.Location.ToVector3());
    return positions;
}

/// Each position against where it must rest, within a centimetre; false (with a failure per miss) when one is off.
bool AllRestWhereTheyShould(const char* what, const std::vector<engine::Vector3>& now,
                            const std::vector<engine::Vector3>& want) {
    bool held = now.size() == want.size();
    EXPECT_EQ(now.size(), want.size()) << "a " << what << " was lost";
    for (size_t i = 0; i < now.size() && i < want.size(); ++i) {
        if (glm::distance(now[i], want[i]) < 0.01f)
            continue;
        held = false;
        ADD_FAILURE() << what << " " << i << " resting at (" << want[i].x << ", " << want[i].y << ", " << want[i].z
                      << ") is at (" << now[i].x << ", " << now[i].y << ", " << now[i].z << ")";
    }
    return held;
}

Templates ReadTemplates() {
    ScratchFolder folder;
    Site site;
    Templates templates{PieceOf("ShelvingUnit_Large"), PieceOf("ShelvingUnit_Low")};
    const engine::Transform* point = site.store->DeliveryPoint();
    EXPECT_TRUE(point) << "the store has no delivery point";
    if (point)
        templates.deliveryPoint = point->Position();
    return templates;
}

TEST(BoxRestoreTest, TenLoadSaveCyclesKeepEveryBoxAndPieceWithinACentimetre) {
    const Templates templates = ReadTemplates();
    ASSERT_FALSE(HasFailure());
    for (const RestoreCase& c : Cases(templates)) {
        SCOPED_TRACE(c.name);
        ScratchFolder folder;
        GameData saved;
        saved.Initialize("STAY MART", 500, 8, 0);
        saved.SavedFurnitures = c.furniture;
        saved.SavedBoxes = c.boxes;
        ASSERT_TRUE(SaveSystem::SaveData(saved, engine::Folders::SaveFolder(), "GameData").Ok());
        for (int cycle = 1; cycle <= 10; ++cycle) {
            SCOPED_TRACE(cycle);
            Site site;
            site.world.RunFor(1.0f);
            site.data->SaveGameClick();
            const bool boxesHeld = AllRestWhereTheyShould("box", LoosePositions(site.data->Data()), c.restsAt);
            const bool piecesHeld = AllRestWhereTheyShould("piece", PiecePositions(site.data->Data()), c.piecesRestAt);
            if (!boxesHeld || !piecesHeld)
                break; // one failing cycle says enough about the case
        }
    }
}

// Restored boxes, and the pieces they bear, start at rest: a store full of them costs nothing until something
// moves one.
TEST(BoxRestoreTest, RestoredBoxesAndPiecesOnThemAreAsleepFromTheFirstFrame) {
    const Templates templates = ReadTemplates();
    ASSERT_FALSE(HasFailure());
    ScratchFolder folder;
    RestoreCase c{"Stack"};
    c.Stack("Box_Small", 0.205f, {1.0f, -0.002f, 1.0f}, 4, 0.0f, 0.205f);
    c.Add("Box_Medium", {-1.0f, 0.0f, 1.0f}, 10.0f, 0.0f);
    c.Stack("Box_Large", 0.405f, {-1.0f, 0.0f, -1.5f}, 2, 0.0f, 0.405f);
    c.Place(templates.low, {-1.0f, 0.808f, -1.5f}, 0.81f);
    GameData saved;
    saved.Initialize("REST MART", 500, 8, 0);
    saved.SavedBoxes = c.boxes;
    saved.SavedFurnitures = c.furniture;
    ASSERT_TRUE(SaveSystem::SaveData(saved, engine::Folders::SaveFolder(), "GameData").Ok());
    Site site;
    for (int frame = 0; frame < 30; ++frame) {
        site.world.Step();
        for (::Box* box : engine::FindObjectsOfType<::Box>())
            EXPECT_TRUE(box->GetComponent<engine::Rigidbody>()->IsSleeping()) << "box, frame " << frame;
        const std::vector<Furniture*> pieces = engine::FindObjectsOfType<Furniture>();
        ASSERT_EQ(pieces.size(), 1u);
        const auto* body = pieces[0]->GetComponent<engine::Rigidbody>();
        ASSERT_TRUE(body) << "the piece on the boxes has no body to rest with";
        EXPECT_TRUE(body->IsSleeping()) << "piece, frame " << frame;
        if (HasFailure())
            break;
    }
}

} // namespace
