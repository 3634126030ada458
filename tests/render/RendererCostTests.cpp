// What keeps a stocked store cheap to draw: repeats batched, small things coarse, few lights per object, and
// the shadow blobs; all checked headless through the renderer's frame statistics.
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Screen.h"
#include "engine/math/Rotation.h"
#include "engine/render/Camera.h"
#include "engine/render/ContactShadow.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/MeshSimplifier.h"
#include "engine/render/Meshes.h"
#include "engine/render/PointLightPicker.h"
#include "engine/render/Renderer.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

MeshRenderer* Place(std::shared_ptr<const Mesh> mesh, Vector3 position, Transform* parent = nullptr) {
    GameObject* go = GameObject::Create("Item", parent);
    go->GetTransform().SetLocalPosition(position);
    auto* r = go->AddComponent<MeshRenderer>();
    r->SetMesh(std::move(mesh));
    return r;
}

struct View {
    View() {
        Screen::width = 1280;
        Screen::height = 720;
        GameObject::Create("Camera")->AddComponent<Camera>();
    }
    testing_support::TestWorld world;
    Renderer& renderer = world.World().System<Renderer>();
};

// Templates that build a mesh per copy still batch: what counts is the triangles, not the mesh object. Far
// away, a detailed mesh is drawn from its coarse copy, in a batch of its own.
TEST(RendererCost, RepeatsBatchAndSmallDetailedMeshesGoCoarse) {
    View v;
    for (int i = 0; i < 20; ++i)
        Place(Meshes::Box({0.2f, 0.2f, 0.2f}), {i * 0.3f - 3.0f, 0, 4}); // twenty meshes, one shape
    Place(Meshes::Box({0.3f, 0.2f, 0.2f}), {0, 1, 4});                   // another shape
    RenderStats near = v.renderer.PrepareFrame();
    EXPECT_EQ(near.instanced, 21);
    EXPECT_EQ(near.drawCalls, 2);
    EXPECT_EQ(near.coarse, 0) << "a box has nothing to lose";

    auto detailed = Meshes::RoundedBox({0.15f, 0.2f, 0.1f}, 0.03f, 4);
    Place(detailed, {0, 0, 1});
    MeshRenderer* distant = Place(detailed, {0, 0, 40});
    RenderStats stats = v.renderer.PrepareFrame();
    EXPECT_EQ(stats.coarse, 1);
    EXPECT_EQ(stats.drawCalls, 4) << "the full and the coarse copy batch apart";
    auto coarse = MeshSimplifier::Simplify(*detailed, 8);
    ASSERT_TRUE(coarse);
    EXPECT_EQ(stats.triangles - near.triangles,
              static_cast<int64_t>(detailed->TriangleCount() + coarse->TriangleCount()));

    // Brought near, it is drawn in full; with coarse copies off, nothing is.
    distant->GetTransform().SetPosition({0.5f, 0, 1});
    EXPECT_EQ(v.renderer.PrepareFrame().coarse, 0);
    distant->GetTransform().SetPosition({0, 0, 40});
    v.renderer.coarseMeshPixels = 0;
    EXPECT_EQ(v.renderer.PrepareFrame().coarse, 0);
}

// What a large opaque thing hides is not drawn; what peeks past it, what lies in front and the held layer are.
TEST(RendererCost, LargeOpaqueThingsHideWhatLiesBehindThem) {
    View v;
    v.renderer.heldObjectLayerMask = 1u << 9;
    Place(Meshes::Box({4, 3, 0.2f}), {0, 0, 5}); // the wall
    auto small = Meshes::Box({0.2f, 0.2f, 0.2f});
    for (int i = 0; i < 5; ++i)
        Place(small, {i * 0.5f - 1.0f, 0, 7})->GetGameObject().AddComponent<ContactShadow>(); // hidden behind it
    Place(small, {3.2f, 0, 7});                                                               // peeks past its edge
    Place(small, {0, 0, 3})->GetGameObject().AddComponent<ContactShadow>();                   // in front of it
    Place(small, {0.5f, 0.5f, 7})->GetGameObject().SetLayer(9); // held: drawn over everything
    RenderStats stats = v.renderer.PrepareFrame();
    EXPECT_EQ(stats.occluded, 5);
    EXPECT_EQ(stats.instanced, 4) << "the wall, the one peeking past it, the one in front and the held one";
    EXPECT_EQ(stats.shadows, 1) << "the blobs behind the wall are hidden with their objects";
    // Overlays drawing into the world (texts on shelves) ask the same picture.
    EXPECT_TRUE(v.renderer.IsHidden(Bounds({0, 0, 7}, {0.3f, 0.1f, 0.01f})));
    EXPECT_FALSE(v.renderer.IsHidden(Bounds({0, 0, 3}, {0.3f, 0.1f, 0.01f})));
    EXPECT_FALSE(v.renderer.IsHidden(Bounds({3.2f, 0, 7}, {0.3f, 0.1f, 0.01f})));
    v.renderer.occlusionCulling = false;
    stats = v.renderer.PrepareFrame();
    EXPECT_EQ(stats.occluded, 0);
    EXPECT_EQ(stats.shadows, 6);
    EXPECT_FALSE(v.renderer.IsHidden(Bounds({0, 0, 7}, {0.3f, 0.1f, 0.01f})));
}

TEST(RendererCost, PlanesHideOnlyFromTheirFront) {
    View v;
    Camera* camera = Camera::Main();
    ASSERT_NE(camera, nullptr);
    Place(Meshes::Plane({4, 4}), {0, 0, 4}); // faces up
    Place(Meshes::Box({0.2f, 0.2f, 0.2f}), {0, -1, 4});
    camera->GetTransform().SetPositionAndRotation({0, 3, 0}, Euler(45, 0, 0)); // above, looking down at it
    EXPECT_EQ(v.renderer.PrepareFrame().occluded, 1);
    camera->GetTransform().SetPositionAndRotation({0, -3, 0}, Euler(-45, 0, 0)); // below, looking up at its back
    EXPECT_EQ(v.renderer.PrepareFrame().occluded, 0);
}

// A renderer's world box follows its object and the object's parents.
TEST(RendererCost, BoundsFollowAMovedParent) {
    testing_support::TestWorld w;
    GameObject* unit = GameObject::Create("Unit");
    MeshRenderer* item = Place(Meshes::Box({1, 1, 1}), {1, 0, 0}, &unit->GetTransform());
    EXPECT_EQ(item->Bounds().center, Vector3(1, 0, 0));
    unit->GetTransform().SetPosition({0, 2, 0});
    EXPECT_EQ(item->Bounds().center, Vector3(1, 2, 0));
    item->SetMesh(Meshes::Box({2, 1, 1}));
    EXPECT_EQ(item->Bounds().Size(), Vector3(2, 1, 1));
}

TEST(RendererCost, EachObjectTakesTheNearestLightsThatReachIt) {
    const Bounds box(Vector3(0, 0, 0), Vector3(2, 2, 2)); // from -1 to 1
    struct Case {
        const char* name;
        std::vector<Vector4> lights;
        std::array<int, 4> expected;
    };
    const Case cases[] = {
        {"none", {}, {-1, -1, -1, -1}},
        {"out of range", {{5, 0, 0, 3.9f}}, {-1, -1, -1, -1}},
        {"reaching the box, not its centre", {{5, 0, 0, 4.1f}}, {0, -1, -1, -1}},
        {"inside counts as nearest", {{3, 0, 0, 10}, {0.5f, 0, 0, 0.1f}}, {1, 0, -1, -1}},
        {"nearest four of six",
         {{9, 0, 0, 20}, {2, 0, 0, 20}, {7, 0, 0, 20}, {3, 0, 0, 20}, {8, 0, 0, 20}, {4, 0, 0, 20}},
         {1, 3, 5, 2}},
        {"ties keep their order", {{0, 3, 0, 5}, {3, 0, 0, 5}, {0, 0, 3, 5}}, {0, 1, 2, -1}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PointLightPicker::Pick(c.lights, box), c.expected) << c.name;
}

// The coarse copy keeps the outline within a cell and pays off only where there is detail to drop.
TEST(RendererCost, CoarseCopiesKeepTheOutlineAndSkipSimpleMeshes) {
    struct Case {
        const char* name;
        std::shared_ptr<Mesh> mesh;
        bool isWorthIt;
    };
    const Case cases[] = {
        {"rounded box", Meshes::RoundedBox({0.2f, 0.3f, 0.1f}, 0.04f, 4), true},
        {"sphere", Meshes::Sphere(0.1f, 16, 32), true},
        {"box", Meshes::Box({0.2f, 0.3f, 0.1f}), false},
        {"plane", Meshes::Plane({1, 1}), false},
    };
    for (const Case& c : cases) {
        auto coarse = MeshSimplifier::Simplify(*c.mesh, 8);
        ASSERT_EQ(coarse != nullptr, c.isWorthIt) << c.name;
        if (!coarse)
            continue;
        EXPECT_LE(coarse->TriangleCount() * 3, c.mesh->TriangleCount() * 2) << c.name;
        const float cell = glm::length(c.mesh->LocalBounds().Size()) / 8.0f;
        EXPECT_LT(glm::length(coarse->LocalBounds().Size() - c.mesh->LocalBounds().Size()), 2.0f * cell) << c.name;
        for (uint32_t index : coarse->indices)
            ASSERT_LT(index, coarse->vertices.size()) << c.name;
    }
}

// A blob lies under the renderers of the object and its children, at the object's height, and follows it.
TEST(RendererCost, ContactShadowsCoverTheFootprintAndShareOneDraw) {
    View v;
    GameObject* unit = GameObject::Create("Unit");
    unit->GetTransform().SetPosition({0, 0, 6});
    Place(Meshes::Box({1, 2, 0.5f}), {0, 1, 0}, &unit->GetTransform());
    MeshRenderer* side = Place(Meshes::Box({0.5f, 0.5f, 0.5f}), {1, 0.25f, 0}, &unit->GetTransform());
    auto* shadow = unit->AddComponent<ContactShadow>();
    shadow->padding = 0.1f;

    Vector2 lo, hi;
    float y = -1;
    ASSERT_TRUE(shadow->Footprint(lo, hi, y));
    EXPECT_EQ(y, 0.0f);
    EXPECT_NEAR(lo.x, -0.6f, 1e-5f);
    EXPECT_NEAR(hi.x, 1.35f, 1e-5f);
    EXPECT_NEAR(lo.y, 6 - 0.35f, 1e-5f);
    EXPECT_NEAR(hi.y, 6 + 0.35f, 1e-5f);

    side->SetEnabled(false);
    ASSERT_TRUE(shadow->Footprint(lo, hi, y));
    EXPECT_NEAR(hi.x, 0.6f, 1e-5f) << "a switched-off renderer casts nothing";
    unit->GetTransform().SetPosition({2, 0.5f, 6});
    ASSERT_TRUE(shadow->Footprint(lo, hi, y));
    EXPECT_EQ(y, 0.5f);
    EXPECT_NEAR(lo.x, 1.4f, 1e-5f);

    GameObject* bare = GameObject::Create("Bare");
    EXPECT_FALSE(bare->AddComponent<ContactShadow>()->Footprint(lo, hi, y)) << "nothing to shade";

    GameObject* second = GameObject::Create("Second");
    second->GetTransform().SetPosition({-2, 0, 6});
    Place(Meshes::Box({1, 1, 1}), {0, 0.5f, 0}, &second->GetTransform());
    second->AddComponent<ContactShadow>();
    GameObject* behind = GameObject::Create("Behind");
    behind->GetTransform().SetPosition({0, 0, -6});
    Place(Meshes::Box({1, 1, 1}), {0, 0.5f, 0}, &behind->GetTransform());
    behind->AddComponent<ContactShadow>();
    RenderStats stats = v.renderer.PrepareFrame();
    EXPECT_EQ(stats.shadows, 2) << "the one behind the camera is culled";
    shadow->SetEnabled(false);
    second->GetComponent<ContactShadow>()->opacity = 0;
    const RenderStats without = v.renderer.PrepareFrame();
    EXPECT_EQ(without.shadows, 0);
    EXPECT_EQ(stats.drawCalls - without.drawCalls, 1) << "every blob in one draw";
}

} // namespace
