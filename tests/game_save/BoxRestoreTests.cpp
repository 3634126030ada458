// Loose boxes through loads and saves of the real store scene: they come back where they were saved and stay.
#include "tests/game_store/SiteFixture.h"

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/platform/Folders.h"
#include "game/save/SaveSystem.h"
#include "game/furniture/Furniture.h"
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

FurnitureData SavedPiece(int32_t id, engine::Vector3 at) {
    FurnitureData record;
    record.FurnitureID = id;
    record.Name = "Piece";
    record.Location = Location(at);
    record.Orientation = Orientation(engine::QuaternionIdentity);
    return record;
}

struct RestoreCase {
    std::string name;
    std::vector<FurnitureData> furniture = {};
    std::vector<BoxData> boxes = {};
    /// Where each box must rest: where it was saved, raised onto the surface it was sunk into.
    std::vector<engine::Vector3> restsAt = {};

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

std::vector<RestoreCase> Cases(const Piece& unit) {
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
    cases.push_back({"OnAShelvingUnitsTopJustBelowIt", {SavedPiece(unit.id, {-3.0f, 0.0f, 0.0f})}});
    cases.back().Add("Box_Small", {-3.3f, unit.top - 0.02f, 0.0f}, 0.0f, unit.top);
    cases.back().Stack("Box_Small", small, {-2.7f, unit.top - 0.002f, 0.0f}, 3, unit.top, small);
    return cases;
}

std::vector<engine::Vector3> LoosePositions(const GameData& data) {
    std::vector<engine::Vector3> positions;
    for (const BoxData& b : data.SavedBoxes)
        positions.push_back(b.Location.ToVector3());
    return positions;
}

TEST(BoxRestoreTest, TenLoadSaveCyclesKeepEveryBoxWithinACentimetre) {
    Piece unit;
    {
        ScratchFolder folder;
        Site templates;
        unit = PieceOf("ShelvingUnit_Large");
    }
    for (const RestoreCase& c : Cases(unit)) {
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
            const std::vector<engine::Vector3> now = LoosePositions(site.data->Data());
            bool moved = now.size() != c.restsAt.size();
            EXPECT_EQ(now.size(), c.restsAt.size()) << "a box was lost";
            for (size_t i = 0; i < now.size() && i < c.restsAt.size(); ++i) {
                const engine::Vector3 want = c.restsAt[i];
                if (glm::distance(now[i], want) < 0.01f)
                    continue;
                moved = true;
                ADD_FAILURE() << "box " << i << " resting at (" << want.x << ", " << want.y << ", " << want.z
                              << ") is at (" << now[i].x << ", " << now[i].y << ", " << now[i].z << ")";
            }
            if (moved)
                break; // one failing cycle says enough about the case
        }
    }
}

// Restored boxes start at rest: a store full of them costs nothing until something moves one.
TEST(BoxRestoreTest, RestoredBoxesAreAsleepFromTheFirstFrame) {
    ScratchFolder folder;
    RestoreCase c{"Stack"};
    c.Stack("Box_Small", 0.205f, {1.0f, -0.002f, 1.0f}, 4, 0.0f, 0.205f);
    c.Add("Box_Medium", {-1.0f, 0.0f, 1.0f}, 10.0f, 0.0f);
    GameData saved;
    saved.Initialize("REST MART", 500, 8, 0);
    saved.SavedBoxes = c.boxes;
    ASSERT_TRUE(SaveSystem::SaveData(saved, engine::Folders::SaveFolder(), "GameData").Ok());
    Site site;
    for (int frame = 0; frame < 30; ++frame) {
        site.world.Step();
        for (::Box* box : engine::FindObjectsOfType<::Box>())
            EXPECT_TRUE(box->GetComponent<engine::Rigidbody>()->IsSleeping()) << "frame " << frame;
        if (HasFailure())
            break;
    }
}

} // namespace
