// The renderer keeps what it knows of every mesh renderer from frame to frame: each kind of change between two
// frames must still reach the next one, and a still view keeps its occlusion picture only while nothing that
// hides moves.
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Meshes.h"
#include "engine/render/Renderer.h"
#include "tests/support/TestWorld.h"

#include <functional>
#include <gtest/gtest.h>

using namespace engine;

namespace {

// Half a unit to the side of the scene's item at the same depth, so both are in view and neither
// covers the other.
MeshRenderer* Place() {
    GameObject* go = GameObject::Create("Other");
    go->GetTransform().SetPosition({0.5f, 0, 4});
    auto* r = go->AddComponent<MeshRenderer>();
    r->SetMesh(Meshes::Box({0.2f, 0.2f, 0.2f}));
    return r;
}

struct Scene {
    Scene() {
        Screen::width = 1280;
        Screen::height = 720;
        GameObject::Create("Camera")->AddComponent<Camera>();
        renderer.heldObjectLayerMask = 1u << 9;
        item = GameObject::Create("Item");
        item->GetTransform().SetPosition({0, 0, 4});
        auto* r = item->AddComponent<MeshRenderer>();
        r->SetMesh(Meshes::Box({0.2f, 0.2f, 0.2f}));
    }
    // Must stay declared before the renderer reference, which is initialised from it. Both members
    // are ready before the constructor body creates its objects in this world.
    testing_support::TestWorld world;
    Renderer& renderer = world.World().System<Renderer>();
    // Not owned here. The case that destroys the object leaves this pointer dangling, so its check
    // reads only the statistics.
    GameObject* item = nullptr;
    // Looks the component up on each call and dereferences it unchecked, so the item must still
    // exist and have its renderer.
    MeshRenderer& Item() { return *item->GetComponent<MeshRenderer>(); }
};

TEST(RendererCache, EveryChangeBetweenFramesReachesTheNext) {
    struct Case {
        const char* name;
        // Runs between two prepared frames; the check then sees only the second frame's
        // statistics.
        std::function<void(Scene&)> change;
        std::function<void(const RenderStats&)> check;
    } cases[] = {
        {"moved out of view",
         [](Scene& s) {
             // Behind the camera the item still counts as a renderer, but as a culled one.
             // Disabled or destroyed renderers leave the count altogether.
             s.item->GetTransform().SetPosition({0, 0, -4});
         },
         [](const RenderStats& st) { EXPECT_EQ(st.culled, 1); }},
        {"parent moved out of view",
         [](Scene& s) {
             GameObject* parent = GameObject::Create("Parent");
             s.item->GetTransform().SetParent(&parent->GetTransform());
             // This extra frame lets the renderer take in the new parent first, leaving the
             // parent's own move as the only change to notice. That move carries the item from z =
             // 4 to 4 - 8 = -4.
             s.renderer.PrepareFrame();
             parent->GetTransform().SetPosition({0, 0, -8});
         },
         [](const RenderStats& st) { EXPECT_EQ(st.culled, 1); }},
        {"disabled", [](Scene& s) { s.Item().SetEnabled(false); },
         [](const RenderStats& st) { EXPECT_EQ(st.renderers, 0); }},
        {"object deactivated", [](Scene& s) { s.item->SetActive(false); },
         [](const RenderStats& st) { EXPECT_EQ(st.renderers, 0); }},
        {"destroyed", [](Scene& s) { World::Current().Destroy(s.item); },
         [](const RenderStats& st) { EXPECT_EQ(st.renderers, 0); }},
        {"mesh changed",
         [](Scene& s) {
             // The plane has two triangles, so a mesh kept from the previous frame would show in
             // the count.
             s.Item().SetMesh(Meshes::Plane({1, 1}));
         },
         [](const RenderStats& st) { EXPECT_EQ(st.triangles, 2); }},
        {"turned translucent",
         [](Scene& s) {
             s.Item().SetColor({1, 1, 1, 0.5f});
         },
         [](const RenderStats& st) { EXPECT_EQ(st.instanced, 0) << "drawn on its own, not batched"; }},
        {"shared material turned translucent",
         [](Scene& s) {
             auto material = std::make_shared<Material>("Glass");
             s.Item().SetSharedMaterial(material);
             // Prepares a frame while the material is still opaque. The colour then changes on the
             // asset alone, with no call on the renderer to announce it.
             s.renderer.PrepareFrame();
             material->SetColor("_Color", {1, 1, 1, 0.5f});
         },
         [](const RenderStats& st) { EXPECT_EQ(st.instanced, 0); }},
        {"moved to a layer the camera skips",
         [](Scene& s) {
             // Clears bit 3 and leaves the other layers visible. A skipped layer is left out of
             // the renderer count instead of being counted as culled.
             Camera::Main()->cullingMask = ~(1u << 3);
             s.item->SetLayer(3);
         },
         [](const RenderStats& st) { EXPECT_EQ(st.renderers, 0); }},
        {"a new renderer", [](Scene&) { Place(); }, [](const RenderStats& st) { EXPECT_EQ(st.renderers, 2); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh scene for each case keeps one change from leaking into the next.
        Scene s;
        RenderStats before = s.renderer.PrepareFrame();
        // The baseline of one visible renderer must hold first, or the second frame's numbers
        // would not prove that the change caused them.
        ASSERT_EQ(before.renderers, 1);
        ASSERT_EQ(before.culled, 0);
        c.change(s);
        c.check(s.renderer.PrepareFrame());
    }
}

TEST(RendererCache, TheOcclusionPictureFollowsTheOccludersAndTheView) {
    Scene s;
    GameObject* wall = GameObject::Create("Wall");
    // The wall spans x from -2 to 2 at z = 3, directly between the camera at the origin and the
    // item at z = 4.
    wall->GetTransform().SetPosition({0, 0, 3});
    wall->AddComponent<MeshRenderer>()->SetMesh(Meshes::Box({4, 3, 0.2f}));
    EXPECT_EQ(s.renderer.PrepareFrame().occluded, 1);
    EXPECT_EQ(s.renderer.PrepareFrame().occluded, 1) << "a still view keeps its picture";
    // Centred on x = 6 the wall spans 4 to 8, which clears the line from the camera to the item.
    wall->GetTransform().SetPosition({6, 0, 3});
    EXPECT_EQ(s.renderer.PrepareFrame().occluded, 0) << "the wall moved aside";
    // Restoring the wall and seeing the item hidden again means that the next zero can come only
    // from the camera's move.
    wall->GetTransform().SetPosition({0, 0, 3});
    EXPECT_EQ(s.renderer.PrepareFrame().occluded, 1);
    Camera::Main()->GetTransform().SetPosition({5, 0, 0});
    EXPECT_EQ(s.renderer.PrepareFrame().occluded, 0) << "the camera stepped round it";
}

} // namespace
