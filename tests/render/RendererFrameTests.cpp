/*
 * Checks the renderer's frame statistics, then how the application parses its options and which
 * exit codes a headless run returns. The frame tests fill a TestWorld with a camera and objects,
 * call PrepareFrame and compare the counts it returns with sums worked out from the setup. The
 * application tests pass argument arrays to the parser, or fill in the options by hand and run
 * them. The world has to exist before the objects, and sprites are registered before they are set
 * by name.
 */
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Screen.h"
#include "engine/render/Application.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Meshes.h"
#include "engine/render/Outline.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Sprites.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {
// Callers pass the same mesh pointer for many items, so repeats share one mesh object. The
// position is in world space, as the item has no parent.
MeshRenderer* Place(const std::shared_ptr<const Mesh>& mesh, Vector3 position, int layer = 0) {
    GameObject* go = GameObject::Create("Item");
    go->GetTransform().SetPosition(position);
    go->SetLayer(layer);
    auto* r = go->AddComponent<MeshRenderer>();
    r->SetMesh(mesh);
    return r;
}
} // namespace

TEST(RendererFrame, BatchesIdenticalMeshesAndCullsWhatTheCameraCannotSee) {
    testing_support::TestWorld world;
    Screen::width = 1280;
    Screen::height = 720;
    GameObject::Create("Camera")->AddComponent<Camera>();
    auto can = Meshes::Cylinder(0.04f, 0.12f);
    auto carton = Meshes::Box({0.1f, 0.2f, 0.1f});
    // Twenty columns 0.1 apart and ten rows 0.2 apart, using integer division for the row: i = 37
    // is column 17, row 1, at x = 0.7, y = -0.8.
    for (int i = 0; i < 200; ++i)
        Place(can, {(i % 20) * 0.1f - 1.0f, (i / 20) * 0.2f - 1.0f, 5});
    // One row from x = -2.5 to 2.4. Each carton gets its own colour call, which must not break up
    // the batch.
    for (int i = 0; i < 50; ++i)
        Place(carton, {i * 0.1f - 2.5f, 0.5f, 6})->SetColor({0.2f, 0.4f, 1, 1});
    for (int i = 0; i < 30; ++i)
        Place(can, {0, 0, -5});                          // behind the camera
    Place(carton, {0, 0, 4})->SetColor({1, 0, 0, 0.5f}); // translucent: drawn on its own

    Renderer& renderer = world.World().System<Renderer>();
    RenderStats stats = renderer.PrepareFrame();
    // 200 + 50 + 30 + 1: culled renderers are included in this total.
    EXPECT_EQ(stats.renderers, 281);
    EXPECT_EQ(stats.culled, 30);
    // The 200 visible cans and 50 opaque cartons; the translucent carton is not instanced.
    EXPECT_EQ(stats.instanced, 250);
    // Per-renderer colours do not split a batch: one call per mesh, plus the translucent one.
    EXPECT_EQ(stats.drawCalls, 3);
}

TEST(RendererFrame, HeldLayerOutlinesSpritesAndLightsCount) {
    testing_support::TestWorld world;
    // Shows every layer except 3. The held layer 8 must stay visible here for its box to be drawn.
    GameObject::Create("Camera")->AddComponent<Camera>()->cullingMask = ~(1u << 3);
    Renderer& renderer = world.World().System<Renderer>();
    renderer.heldObjectLayerMask = 1u << 8;
    auto box = Meshes::Box({1, 1, 1});
    Place(box, {0, 0, 5});
    Place(box, {0, 0, 1}, 8); // held: its own pass, its own batch
    Place(box, {1, 0, 5}, 3); // a layer the camera does not show
    MeshRenderer* focused = Place(box, {-1, 0, 5});
    auto* outline = focused->GetGameObject().AddComponent<Outline>();
    Sprites::Register("Test Label", Sprites::Solid("Test Label", 4, 4, 0xFFFFFFFFu));
    GameObject* label = GameObject::Create("Label");
    label->GetTransform().SetPosition({0, 1, 4});
    label->AddComponent<SpriteRenderer>()->SetSprite("Test Label");
    for (int i = 0; i < 20; ++i) {
        auto* lamp = GameObject::Create("Lamp")->AddComponent<Light>();
        // Even indices stay on, so 10 of the 20 lamps are left to count.
        lamp->SetEnabled(i % 2 == 0); // lights switched off at night cost nothing
    }

    RenderStats stats = renderer.PrepareFrame();
    // The two boxes on layer 0 and the held one. The box on layer 3 is left out, and the sprite
    // does not count as a mesh renderer.
    EXPECT_EQ(stats.renderers, 3);
    // World batch (2 boxes) + held batch + outline (mask and eight offsets) + one sprite run.
    EXPECT_EQ(stats.drawCalls, 1 + 1 + 9 + 1);
    EXPECT_EQ(stats.pointLights, 10);

    outline->SetEnabled(false);
    // Without the outline's nine draws, 12 - 9 = 3 remain: the world batch, the held batch and the
    // sprite.
    EXPECT_EQ(renderer.PrepareFrame().drawCalls, 3);
}

TEST(Application, CommandLineOptions) {
    struct Case {
        // Leaves out the program name, which the loop puts in front because parsing starts after
        // the first argument.
        std::vector<const char*> args;
        bool isValid;
        // A fragment to find within the message, used only when parsing should fail.
        const char* error;
    };
    // A number must be whole to its last character, so 12abc is refused instead of being read as
    // 12. In 0x10 the x separates width from height, giving a width of zero, which is rejected. A
    // screenshot conflicts with running headless even though each option is valid alone.
    const Case cases[] = {
        {{"--headless", "--frames", "30"}, true, ""},
        {{"--frames", "5", "--screenshot", "out.png", "--size", "640x360", "--input-script", "in.json"}, true, ""},
        {{"--frames", "-1"}, false, "--frames needs a whole number"},
        {{"--frames", "12abc"}, false, "not '12abc'"},
        {{"--frames"}, false, "--frames needs a value"},
        {{"--size", "640"}, false, "--size needs WIDTHxHEIGHT"},
        {{"--size", "0x10"}, false, "--size needs WIDTHxHEIGHT"},
        {{"--headless", "--screenshot", "a.png"}, false, "--screenshot needs a window"},
        {{"--fullscreen"}, false, "unknown option '--fullscreen'"},
    };
    for (const Case& c : cases) {
        std::vector<const char*> argv{"aislewise"};
        argv.insert(argv.end(), c.args.begin(), c.args.end());
        // The vector has no terminating null pointer, so the count passed here is what marks its
        // end.
        const Result<ApplicationOptions> parsed =
            Application::ParseArguments(static_cast<int>(argv.size()), argv.data());
        EXPECT_EQ(parsed.Ok(), c.isValid) << c.args.front() << ": " << parsed.Error();
        if (!c.isValid) {
            EXPECT_NE(parsed.Error().find(c.error), std::string::npos) << parsed.Error();
        }
    }
    const char* argv[] = {"aislewise", "--size", "640x360", "--frames", "7"};
    const Result<ApplicationOptions> parsed = Application::ParseArguments(5, argv);
    // Stops the test here on failure, before the parsed value is read.
    ASSERT_TRUE(parsed) << parsed.Error();
    const ApplicationOptions& options = parsed.Value();
    EXPECT_EQ(options.width, 640);
    EXPECT_EQ(options.height, 360);
    EXPECT_EQ(options.frames, 7);
    EXPECT_FALSE(options.isHeadless);
}

TEST(Application, HeadlessRunRejectsABadInputScript) {
    // Has to exist before the run so that it captures the error logged during it.
    engine::LogCapture log;
    ApplicationOptions options;
    options.isHeadless = true;
    options.frames = 2;
    options.inputScriptPath = "/nonexistent/script.json";
    // An unreadable script ends the run with exit code 2.
    EXPECT_EQ(Application("test").Run(options), 2);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "cannot be read"));
    options.inputScriptPath.clear();
    // The same options with the script path cleared succeed, so the script alone caused the
    // failure above.
    EXPECT_EQ(Application("test").Run(options), 0);
}
