/*
 * Builds library meshes, merged meshes, renderers and materials, and compares their geometry,
 * bounds and colours with values worked out by hand. The mesh tests read vertices, indices and
 * local bounds directly. The renderer tests first set up a TestWorld, then create objects in it
 * and read back what the renderer reports; no frame is prepared. Meshes registered by name are
 * found again through the same registry, so each test registers a name before it sets or looks up
 * that mesh.
 */
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/math/Matrix.h"
#include "engine/math/Rotation.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Meshes.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {
// Each axis is a separate EXPECT, so one failure still shows the other two axes. The tolerance is
// absolute, not relative to the expected value.
void ExpectNear(Vector3 actual, Vector3 expected, const std::string& what, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance) << what;
    EXPECT_NEAR(actual.y, expected.y, tolerance) << what;
    EXPECT_NEAR(actual.z, expected.z, tolerance) << what;
}
} // namespace

// Sizes are full extents, while round shapes take a radius: a cylinder of radius 0.5 and height 2
// measures 1 x 2 x 1. A capsule's height includes its caps, so 0.2 is too short for radius 0.3 and
// the result is a sphere 0.6 across.
TEST(Meshes, LibraryShapesHaveTheirSizeAndOutwardTriangles) {
    struct Case {
        const char* name;
        std::shared_ptr<Mesh> mesh;
        // Zero on an axis marks a flat shape, which also exempts it from the winding check below.
        Vector3 size;
    };
    const Case cases[] = {
        {"box", Meshes::Box({1, 2, 3}), {1, 2, 3}},
        {"rounded box", Meshes::RoundedBox({0.4f, 0.3f, 0.2f}, 0.05f), {0.4f, 0.3f, 0.2f}},
        {"rounded box, radius too big", Meshes::RoundedBox({1, 1, 0.5f}, 2.0f), {1, 1, 0.5f}},
        {"cylinder", Meshes::Cylinder(0.5f, 2, 16), {1, 2, 1}},
        {"sphere", Meshes::Sphere(0.25f), {0.5f, 0.5f, 0.5f}},
        {"capsule", Meshes::Capsule(0.3f, 1.8f), {0.6f, 1.8f, 0.6f}},
        {"short capsule is a sphere", Meshes::Capsule(0.3f, 0.2f), {0.6f, 0.6f, 0.6f}},
        {"plane", Meshes::Plane({4, 6}), {4, 0, 6}},
        {"quad", Meshes::Quad({2, 1}), {2, 1, 0}},
    };
    for (const Case& c : cases) {
        // Faceted curves may miss their ideal size by up to 0.002, but the centre must stay within
        // 0.0001 of the origin.
        ExpectNear(c.mesh->LocalBounds().Size(), c.size, c.name, 2e-3f);
        ExpectNear(c.mesh->LocalBounds().center, {0, 0, 0}, c.name, 1e-4f);
        // Without this, a mesh with no triangles would pass the winding loop without a single
        // check.
        ASSERT_GT(c.mesh->TriangleCount(), 0u) << c.name;
        // Every closed shape's triangles face away from its centre.
        if (c.size.x > 0 && c.size.y > 0 && c.size.z > 0)
            for (size_t i = 0; i < c.mesh->indices.size(); i += 3) {
                Vector3 a = c.mesh->vertices[c.mesh->indices[i]].position;
                Vector3 b = c.mesh->vertices[c.mesh->indices[i + 1]].position;
                Vector3 d = c.mesh->vertices[c.mesh->indices[i + 2]].position;
                // The cross product is the triangle's normal by its winding, and the centroid
                // points outward because these shapes are convex and centred on the origin. On a
                // box face at x = 0.5 both point along +x, so the dot product is positive;
                // reversed winding makes it negative. The small negative limit lets zero-area
                // triangles and rounding through.
                ASSERT_GE(glm::dot(glm::cross(b - a, d - a), (a + b + d) / 3.0f), -1e-6f) << c.name << " tri " << i;
            }
    }
}

TEST(Meshes, CompoundMeshesMergePartsWithTheirPlacementAndTint) {
    auto box = Meshes::Box({1, 1, 1});
    auto cap = Meshes::Cylinder(0.25f, 0.5f);
    // The box, raised by 0.5, fills y from 0 to 1. The cap is 0.5 in diameter and 0.5 long, so the
    // quarter turn leaves its extents alone, and centred at 1.25 it fills y from 1 to 1.5.
    // Together they give the minimum and maximum expected below.
    auto bottle = Meshes::Combine({{box, TRS({0, 0.5f, 0}, QuaternionIdentity, {1, 1, 1}), Color::white},
                                   {cap, TRS({0, 1.25f, 0}, Euler(0, 0, 90), {1, 1, 1}), Color::red}});
    ExpectNear(bottle->LocalBounds().Min(), {-0.5f, 0, -0.5f}, "min");
    ExpectNear(bottle->LocalBounds().Max(), {0.5f, 1.5f, 0.5f}, "max");
    // Vertices are appended part by part, with none merged where the parts touch.
    EXPECT_EQ(bottle->vertices.size(), box->vertices.size() + cap->vertices.size());
    // Parts keep their list order: the last vertex comes from the red cap and the first from the
    // white box.
    EXPECT_EQ(bottle->vertices.back().color, Vector4(1, 0, 0, 1));
    EXPECT_EQ(bottle->vertices.front().color, Vector4(1, 1, 1, 1));

    Meshes::Register("Test Bottle", bottle);
    EXPECT_EQ(Meshes::Find("Test Bottle"), bottle);
    EXPECT_EQ(Meshes::Find("No Such Mesh"), nullptr);
}

TEST(MeshRenderer, WorldBoundsFollowRotationScaleAndParents) {
    testing_support::TestWorld world;
    Meshes::Register("Test Crate", Meshes::Box({1, 2, 3}));
    struct Case {
        const char* name;
        // Position, euler and scale are local to the parent, with angles in degrees.
        Vector3 position, euler, scale;
        Vector3 parentPosition, parentEuler, parentScale;
        // The expected world box is aligned to the axes, so a turned mesh can report a larger size
        // than its own.
        Vector3 centre, size;
    };
    // At 45 degrees the 1 x 2 face spans (1 + 2) * 0.70711 = 2.12132 on both x and y. Under the
    // parent, the offset (1, 0, 0) doubles to (2, 0, 0), turns to (0, 0, -2) and moves to (10, 0,
    // -2); the size doubles to (2, 4, 6), and the turn swaps x and z.
    const Case cases[] = {
        {"placed", {1, 2, 3}, {0, 0, 0}, {1, 1, 1}, {0, 0, 0}, {0, 0, 0}, {1, 1, 1}, {1, 2, 3}, {1, 2, 3}},
        {"quarter turn about Y",
         {0, 0, 0},
         {0, 90, 0},
         {1, 1, 1},
         {0, 0, 0},
         {0, 0, 0},
         {1, 1, 1},
         {0, 0, 0},
         {3, 2, 1}},
        {"scaled", {0, 0, 0}, {0, 0, 0}, {2, 0.5f, 1}, {0, 0, 0}, {0, 0, 0}, {1, 1, 1}, {0, 0, 0}, {2, 1, 3}},
        {"45 degrees about Z",
         {0, 0, 0},
         {0, 0, 45},
         {1, 1, 1},
         {0, 0, 0},
         {0, 0, 0},
         {1, 1, 1},
         {0, 0, 0},
         {2.12132f, 2.12132f, 3}},
        {"under a turned, scaled parent",
         {1, 0, 0},
         {0, 0, 0},
         {1, 1, 1},
         {10, 0, 0},
         {0, 90, 0},
         {2, 2, 2},
         {10, 0, -2},
         {6, 4, 2}},
    };
    for (const Case& c : cases) {
        GameObject* parent = GameObject::Create("Parent");
        parent->GetTransform().SetPositionAndRotation(c.parentPosition, Euler(c.parentEuler));
        parent->GetTransform().SetLocalScale(c.parentScale);
        GameObject* go = GameObject::Create("Crate", &parent->GetTransform());
        // Local setters are needed here: a world position would cancel the parent placement that
        // the last case measures.
        go->GetTransform().SetLocalPosition(c.position);
        go->GetTransform().SetLocalRotation(Euler(c.euler));
        go->GetTransform().SetLocalScale(c.scale);
        auto* r = go->AddComponent<MeshRenderer>();
        ASSERT_TRUE(r->SetMesh("Test Crate"));
        ExpectNear(r->Bounds().center, c.centre, c.name);
        ExpectNear(r->Bounds().Size(), c.size, c.name);
        Destroy(parent);
    }
    auto* r = GameObject::Create("Empty")->AddComponent<MeshRenderer>();
    // A failed lookup returns false and logs the name, and a renderer that never had a mesh
    // reports an empty box.
    EXPECT_FALSE(r->SetMesh("No Such Mesh"));
    EXPECT_TRUE(world.Log().Contains(LogLevel::Error, "no mesh named 'No Such Mesh'"));
    EXPECT_EQ(r->Bounds().Size(), Vector3(0, 0, 0));
}

TEST(MeshRenderer, InstanceColoursStayOnOneRendererAndSharedChangesReachAll) {
    testing_support::TestWorld world;
    auto shelfPaint = std::make_shared<Material>("Shelf Paint", Color::white);
    auto moving = std::make_shared<Material>("Moving", Color{0, 1, 0, 0.5f});
    auto* a = GameObject::Create("A")->AddComponent<MeshRenderer>();
    auto* b = GameObject::Create("B")->AddComponent<MeshRenderer>();
    a->SetSharedMaterial(shelfPaint);
    b->SetSharedMaterial(shelfPaint);

    // Asking for Material() gives this renderer its own copy. From then on SharedMaterial()
    // returns that copy for a, while b still sees the asset.
    a->Material().SetColor("_Color", Color::red);
    EXPECT_TRUE(a->HasMaterialInstance());
    EXPECT_EQ(a->SharedMaterial()->MainColor(), Color::red);
    EXPECT_EQ(b->SharedMaterial()->MainColor(), Color::white);
    EXPECT_EQ(shelfPaint->MainColor(), Color::white);

    // A keyword switched on the shared asset reaches every renderer still on it, not copies.
    shelfPaint->EnableKeyword("_EMISSION");
    EXPECT_TRUE(b->SharedMaterial()->IsEmissive());
    EXPECT_FALSE(a->SharedMaterial()->IsEmissive());

    // Assigning a shared material drops the instance.
    a->SetSharedMaterial(moving);
    EXPECT_FALSE(a->HasMaterialInstance());
    EXPECT_EQ(a->SharedMaterial(), moving);
    EXPECT_TRUE(a->SharedMaterial()->IsTransparent());
    // The tint goes to this renderer alone, so the asset stays green; assigning another material
    // afterwards drops the tint too.
    a->SetColor({1, 0, 0, 0.5f});
    EXPECT_EQ(moving->MainColor(), (Color{0, 1, 0, 0.5f}));
    a->SetSharedMaterial(shelfPaint);
    EXPECT_EQ(a->SharedMaterial()->MainColor(), Color::white);
    EXPECT_FALSE(a->SharedMaterial()->IsTransparent());

    // A colour that was never set reads as white.
    EXPECT_EQ(shelfPaint->GetColor("_Unset"), Color::white);
    shelfPaint->SetColor("_EmissionColor", Color::yellow);
    EXPECT_EQ(shelfPaint->emissionColor, Color::yellow);
    // Emission follows the keyword, not the colour: the yellow set above remains, yet the material
    // stops being emissive.
    shelfPaint->DisableKeyword("_EMISSION");
    EXPECT_FALSE(b->SharedMaterial()->IsEmissive());
}
