#include "PhysicsFixtures.h"

#include "engine/core/World.h"
#include "engine/math/Mathf.h"
#include "engine/math/Rotation.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

using namespace engine;
using namespace physics_fixtures;

namespace {

// Three unit boxes along +Z: "Near" at z = 5 on layer 3, "Trigger" at z = 8 on layer 4 (a trigger),
// "Far" at z = 11 on layer 5.
struct LayeredBoxes {
    BoxCollider* nearBox = MakeBox("Near", {0, 0, 5}, {1, 1, 1}, 3);
    BoxCollider* triggerBox = MakeBox("Trigger", {0, 0, 8}, {1, 1, 1}, 4);
    BoxCollider* farBox = MakeBox("Far", {0, 0, 11}, {1, 1, 1}, 5);
    LayeredBoxes() { triggerBox->SetTrigger(true); }
};

struct RayCase {
    const char* name;
    Vector3 origin;
    uint32_t mask;
    QueryTriggers triggers;
    bool disableNear;
    const char* expected; // nullptr: no hit
    float distance;
};

TEST(PhysicsQueries, RaycastTable) {
    const RayCase cases[] = {
        {"nearest_of_all", {0, 0, 0}, Physics::AllLayers, QueryTriggers::Collide, false, "Near", 4.5f},
        {"mask_skips_near", {0, 0, 0}, (1u << 4) | (1u << 5), QueryTriggers::Collide, false, "Trigger", 7.5f},
        {"triggers_ignored", {0, 0, 0}, (1u << 4) | (1u << 5), QueryTriggers::Ignore, false, "Far", 10.5f},
        {"mask_excludes_all", {0, 0, 0}, 1u << 7, QueryTriggers::Collide, false, nullptr, 0},
        {"disabled_skipped", {0, 0, 0}, 1u << 3 | 1u << 5, QueryTriggers::Collide, true, "Far", 10.5f},
        {"start_inside_near", {0, 0, 5}, Physics::AllLayers, QueryTriggers::Ignore, false, "Far", 5.5f},
        {"beyond_max_distance", {0, 0, -20}, Physics::AllLayers, QueryTriggers::Collide, false, nullptr, 0},
    };
    for (const RayCase& c : cases) {
        SCOPED_TRACE(c.name);
        testing_support::TestWorld tw;
        LayeredBoxes scene;
        if (c.disableNear)
            scene.nearBox->SetEnabled(false);
        RaycastHit hit;
        bool found = Physics::Raycast(Ray(c.origin, {0, 0, 1}), hit, 20.0f, c.mask, c.triggers);
        if (!c.expected) {
            EXPECT_FALSE(found);
            continue;
        }
        ASSERT_TRUE(found);
        EXPECT_EQ(hit.gameObject->Name(), c.expected);
        EXPECT_EQ(hit.collider->GetGameObject().Name(), c.expected);
        EXPECT_NEAR(hit.distance, c.distance, 1e-3f);
        EXPECT_NEAR(hit.point.z, c.origin.z + c.distance, 1e-3f);
        EXPECT_NEAR(hit.normal.z, -1.0f, 1e-3f);
    }
}

TEST(PhysicsQueries, RaycastSeesMovesAndDestroysWithinTheFrame) {
    testing_support::TestWorld tw;
    BoxCollider* box = MakeBox("Box", {0, 0, 5}, {1, 1, 1});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 20.0f));
    box->GetTransform().SetPosition({0, 0, 9});
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 20.0f));
    EXPECT_NEAR(hit.distance, 8.5f, 1e-3f);
    // Scale is part of the shape: a box twice as deep starts a metre earlier.
    box->GetTransform().SetLocalScale({1, 1, 2});
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 20.0f));
    EXPECT_NEAR(hit.distance, 8.0f, 1e-3f);
    World::Current().Destroy(&box->GetGameObject());
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 20.0f));
}

TEST(PhysicsQueries, OtherShapesAndRaycastAll) {
    testing_support::TestWorld tw;
    auto* sphereObject = GameObject::Create("Sphere");
    sphereObject->GetTransform().SetPosition({0, 0, 4});
    sphereObject->AddComponent<SphereCollider>()->radius = 1.0f;
    auto* capsuleObject = GameObject::Create("Capsule");
    capsuleObject->GetTransform().SetPosition({0, 0, 8});
    auto* capsule = capsuleObject->AddComponent<CapsuleCollider>();
    capsule->radius = 0.25f;
    capsule->height = 3.0f;
    capsule->direction = 2; // lies along the ray: its near cap is 1.5 m before its centre
    auto* meshObject = GameObject::Create("Wall");
    meshObject->GetTransform().SetPosition({0, 0, 12});
    TriangleMesh quad{{{-2, -2, 0}, {2, -2, 0}, {2, 2, 0}, {-2, 2, 0}}, {0, 1, 2, 0, 2, 3}};
    meshObject->AddComponent<MeshCollider>()->SetMesh(quad);

    auto hits = Physics::RaycastAll(Ray({0, 0, 0}, {0, 0, 1}), 20.0f);
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_EQ(hits[0].gameObject->Name(), "Sphere");
    EXPECT_NEAR(hits[0].distance, 3.0f, 1e-3f);
    EXPECT_EQ(hits[1].gameObject->Name(), "Capsule");
    EXPECT_NEAR(hits[1].distance, 6.5f, 1e-3f);
    EXPECT_EQ(hits[2].gameObject->Name(), "Wall");
    EXPECT_NEAR(hits[2].distance, 12.0f, 1e-3f);

    auto around = Physics::OverlapSphere({0, 0, 5.5f}, 0.6f);
    ASSERT_EQ(around.size(), 1u);
    EXPECT_EQ(around[0]->GetGameObject().Name(), "Sphere");
    Bounds b = capsule->Bounds();
    EXPECT_NEAR(b.Min().z, 6.5f, 1e-3f);
    EXPECT_NEAR(b.Max().x, 0.25f, 1e-3f);
}

TEST(PhysicsQueries, RotatedOverlapBox) {
    testing_support::TestWorld tw;
    // A long thin bar along X at the origin, and a small box at (2, 0, 2).
    MakeBox("Bar", {0, 0, 0}, {6, 0.2f, 0.2f}, 2);
    MakeBox("Corner", {2, 0, 2}, {0.2f, 0.2f, 0.2f}, 6);
    Vector3 center{0, 0, 0};
    Vector3 half{0.1f, 0.1f, 1.5f}; // a probe along Z: crosses the bar, misses the corner
    auto straight = Physics::OverlapBox(center, half, QuaternionIdentity);
    ASSERT_EQ(straight.size(), 1u);
    EXPECT_EQ(straight[0]->GetGameObject().Name(), "Bar");
    // Turned 45 degrees the probe's end reaches (1.06, 0, 1.06): still only the bar.
    Quaternion diagonal = Euler(0, 45, 0);
    EXPECT_EQ(Physics::OverlapBox(center, half, diagonal).size(), 1u);
    // Moved to the corner and turned, it holds both, unless the mask leaves one out.
    Vector3 nearCorner{1.5f, 0, 1.5f};
    EXPECT_EQ(Physics::OverlapBox(nearCorner, {0.1f, 0.1f, 0.9f}, diagonal).size(), 1u);
    EXPECT_EQ(Physics::OverlapBox(nearCorner, {0.1f, 0.1f, 2.2f}, diagonal).size(), 2u);
    EXPECT_EQ(Physics::OverlapBox(nearCorner, {0.1f, 0.1f, 2.2f}, diagonal, 1u << 6).size(), 1u);
    // Unrotated at the same spot the probe runs along Z beside the corner box and through the bar.
    auto side = Physics::OverlapBox({1.5f, 0, 1.0f}, {0.1f, 0.1f, 1.2f}, QuaternionIdentity);
    ASSERT_EQ(side.size(), 1u);
    EXPECT_EQ(side[0]->GetGameObject().Name(), "Bar");
    EXPECT_FALSE(Physics::CheckBox({0, 3, 0}, {1, 1, 1}, QuaternionIdentity));
}

TEST(PhysicsQueries, RayFromPoseThroughViewportPoints) {
    Ray centre = Physics::RayFromPose({1, 2, 3}, Euler(0, 90, 0), 60.0f, 16.0f / 9.0f, {0.5f, 0.5f});
    EXPECT_NEAR(centre.direction.x, 1.0f, 1e-5f);
    EXPECT_EQ(centre.origin, Vector3(1, 2, 3));
    // The top edge of the view is half the field of view above the centre.
    Ray top = Physics::RayFromPose({0, 0, 0}, QuaternionIdentity, 60.0f, 1.0f, {0.5f, 1.0f});
    EXPECT_NEAR(std::atan2(top.direction.y, top.direction.z), 30.0f * Mathf::Deg2Rad, 1e-5f);
    Ray right = Physics::RayFromPose({0, 0, 0}, QuaternionIdentity, 60.0f, 2.0f, {1.0f, 0.5f});
    EXPECT_GT(right.direction.x, 0.0f);
    EXPECT_NEAR(right.direction.x / right.direction.z, 2.0f * std::tan(30.0f * Mathf::Deg2Rad), 1e-5f);
}

} // namespace
