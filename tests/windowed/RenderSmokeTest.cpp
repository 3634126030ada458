// Renders a small lit scene through the game's real frame loop and checks the screenshot.
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/math/Rotation.h"
#include "engine/render/Application.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Meshes.h"
#include "engine/render/Outline.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Sprites.h"
#include "engine/render/VirtualCamera.h"
#include "tests/support/TestWorld.h"
#include "tests/windowed/ScreenshotFixture.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

using namespace engine;

namespace {
using Image = screenshot_fixture::Picture;
using screenshot_fixture::AddMesh;
using screenshot_fixture::Load;

constexpr int width = 320;
constexpr int height = 240;
constexpr int heldLayer = 9;
const Color fogColor{0.80f, 0.85f, 0.90f, 1.0f};
const Vector3 boxPosition{-1.2f, 0.5f, 0.0f};
const Vector3 heldPosition{0.9f, -0.35f, -3.6f};

// Walks the view sideways with the "Horizontal" axis, so a script can move the camera.
class Strafe : public Component {
protected:
    void Update() override { GetTransform().Translate({Input::GetAxisRaw("Horizontal") * 0.5f, 0, 0}); }
};

// A floor, an outlined red box, a lamp-lit sphere, a sprite, a held box sunk into the floor, fog.
void BuildScene(Scene&) {
    RenderSettings::Reset();
    RenderSettings::fog = true;
    RenderSettings::fogColor = fogColor;
    RenderSettings::fogStartDistance = 4.0f;
    RenderSettings::fogEndDistance = 30.0f;
    RenderSettings::ambientLight = {0.35f, 0.35f, 0.35f, 1.0f};
    World::Current().System<Renderer>().heldObjectLayerMask = 1u << heldLayer;

    GameObject* cam = GameObject::Create("Main Camera");
    auto* camera = cam->AddComponent<Camera>();
    camera->backgroundColor = fogColor;
    GameObject* view = GameObject::Create("Player View");
    view->GetTransform().SetPositionAndRotation({0, 1.5f, -5}, Euler(10, 0, 0));
    view->AddComponent<VirtualCamera>();
    view->AddComponent<Strafe>();

    GameObject* sun = GameObject::Create("Sun");
    sun->GetTransform().SetRotation(Euler(50, -30, 0));
    auto* light = sun->AddComponent<Light>();
    light->type = LightType::Directional;
    light->intensity = 0.8f;
    RenderSettings::sun = light;

    AddMesh("Floor", Meshes::Plane({40, 40}), {0, 0, 0}, {0.45f, 0.45f, 0.45f, 1});
    GameObject* box = AddMesh("Box", Meshes::RoundedBox({1, 1, 1}, 0.05f), boxPosition, {0.9f, 0.1f, 0.1f, 1});
    auto* outline = box->AddComponent<Outline>();
    outline->color = Color::yellow;
    outline->width = 4;

    GameObject* ball = AddMesh("Ball", Meshes::Sphere(0.5f), {1.2f, 0.6f, 0.5f}, {0.2f, 0.3f, 0.9f, 1});
    ball->GetComponent<MeshRenderer>()->Material().EnableKeyword("_EMISSION");
    ball->GetComponent<MeshRenderer>()->Material().emissionColor = {0.1f, 0.1f, 0.3f, 1};
    GameObject* lamp = GameObject::Create("Lamp");
    lamp->GetTransform().SetPosition({1.2f, 2.0f, -0.5f});
    auto* point = lamp->AddComponent<Light>();
    point->color = {1.0f, 0.9f, 0.6f, 1};
    point->range = 4;

    Sprites::Register("TestSign", Sprites::Solid("TestSign", 8, 8, 0x20C040FFu));
    GameObject* sign = GameObject::Create("Sign");
    sign->GetTransform().SetPosition({0, 2.2f, 1});
    auto* sprite = sign->AddComponent<SpriteRenderer>();
    sprite->SetSprite("TestSign");
    sprite->size = {1.0f, 0.4f};

    // Partly below the floor: only the held-object pass can show all of it.
    GameObject* held =
        AddMesh("Held", Meshes::Box({0.5f, 0.5f, 0.5f}), heldPosition + Vector3(0, 1.5f, 0), {0.95f, 0.95f, 0.2f, 1});
    held->GetTransform().SetPosition({0.9f, 0.05f, -3.0f});
    held->SetLayer(heldLayer);
}

// Runs the test scene through the real frame loop and loads the screenshot of its last frame.
Image RenderFrames(const std::string& name, int frames, const std::string& script = "") {
    World::RegisterScene(0, "RenderSmoke", BuildScene);
    std::string path = (std::filesystem::current_path() / (name + ".png")).string();
    std::remove(path.c_str());
    ApplicationOptions options;
    options.frames = frames;
    options.width = width;
    options.height = height;
    options.screenshotPath = path;
    options.inputScriptPath = script;
    EXPECT_EQ(Application("render smoke").Run(options), 0);
    return Load(path);
}

// The same scene, headless, to find where things are on screen through the camera maths.
struct Probe {
    testing_support::TestWorld world;
    Probe() {
        Screen::width = width;
        Screen::height = height;
        BuildScene(world.World().ActiveScene());
    }
};

bool Near(Color a, Color b, float tolerance) {
    return std::fabs(a.r - b.r) <= tolerance && std::fabs(a.g - b.g) <= tolerance && std::fabs(a.b - b.b) <= tolerance;
}
} // namespace

TEST(WindowedRender, LitSceneWithFogOutlineAndHeldPass) {
    Image image = RenderFrames("render_smoke", 3);
    ASSERT_EQ(image.w, width);
    ASSERT_EQ(image.h, height);

    Probe probe;
    probe.world.Step();
    Camera* camera = Camera::Main();
    ASSERT_NE(camera, nullptr);
    Vector3 boxCentre = camera->WorldToScreenPoint(boxPosition);
    Vector3 boxLeftEdge = camera->WorldToScreenPoint(boxPosition + Vector3(-0.5f, 0, -0.5f));
    Vector3 heldCentre = camera->WorldToScreenPoint({0.9f, -0.1f, -3.0f});

    Color sky = image.At({width / 2.0f, height - 2.0f, 0});
    EXPECT_TRUE(Near(sky, fogColor, 0.03f)) << "sky " << sky.r << " " << sky.g << " " << sky.b;

    Color box = image.At(boxCentre);
    EXPECT_GT(box.r, 0.4f);
    EXPECT_LT(box.g, 0.25f);
    EXPECT_LT(box.b, 0.25f);

    // Just outside the box's left edge: the yellow band.
    Color band = image.At(boxLeftEdge - Vector3(2, 0, 0));
    EXPECT_TRUE(Near(band, Color::yellow, 0.05f)) << "band " << band.r << " " << band.g << " " << band.b;

    // The held box's lower half is under the floor yet drawn.
    Color held = image.At(heldCentre);
    EXPECT_GT(held.r, 0.5f);
    EXPECT_GT(held.g, 0.5f);
    EXPECT_LT(held.b, 0.35f);

    // Distant floor fades into the fog, the near floor does not.
    Color farFloor = image.At(camera->WorldToScreenPoint({0, 0, 24}));
    Color nearFloor = image.At(camera->WorldToScreenPoint({-2.5f, 0, -2.5f}));
    EXPECT_LT(std::fabs(farFloor.b - fogColor.b), std::fabs(nearFloor.b - fogColor.b));
}

TEST(WindowedRender, InputScriptDrivesTheWindowedLoop) {
    std::string script = (std::filesystem::current_path() / "strafe.json").string();
    {
        std::ofstream out(script);
        out << R"([{"frame": 1, "type": "keyDown", "key": "D"}, {"frame": 3, "type": "keyUp", "key": "D"}])";
    }
    Image image = RenderFrames("strafe", 4, script);
    ASSERT_EQ(image.w, width);

    // D was held for frames 1 and 2: the view moved 1 m right, so the red box sits where a
    // camera 1 m to the right sees it.
    Probe probe;
    World::Current().Find("Player View")->GetTransform().Translate({1.0f, 0, 0});
    probe.world.Step();
    Vector3 moved = Camera::Main()->WorldToScreenPoint(boxPosition + Vector3(0.4f, 0, 0));
    Color box = image.At(moved);
    EXPECT_GT(box.r, 0.4f);
    EXPECT_LT(box.g, 0.25f);
    // Where the box's right side was seen from the start, there is floor now.
    Vector3 before = Camera::Main()->WorldToScreenPoint(boxPosition + Vector3(1.4f, 0.3f, 0));
    EXPECT_LT(image.At(before).r, 0.6f);
    EXPECT_GT(image.At(before).g, 0.25f);
}
