// The renderer's look switches, drawn for real: hemisphere ambient, contact shadows and the bound on the point
// lights that reach one object.
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Screen.h"
#include "engine/math/Rotation.h"
#include "engine/render/Application.h"
#include "engine/render/Camera.h"
#include "engine/render/ContactShadow.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Meshes.h"
#include "engine/render/RenderSettings.h"
#include "tests/support/TestWorld.h"
#include "tests/windowed/ScreenshotFixture.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <gtest/gtest.h>

using namespace engine;

namespace {
constexpr int width = 320;
constexpr int height = 240;
// BuildScene and OnScreen both place their camera from these two values. If the two poses
// differed, the tests would sample pixels that do not show the point they mean.
const Vector3 cameraPosition{0, 3.0f, -4.0f};
const Vector3 cameraEuler{35, 0, 0};
const Vector3 boxPosition{-1.0f, 0.5f, 0.0f};
const Vector3 shadedPosition{1.2f, 0.0f, 0.0f};

// The defaults are the baseline with everything off; a test names just the switch it turns on and
// compares the result with a render made from {}.
struct Look {
    bool hemisphere = false;
    bool shadow = false;
    bool crowdOfLights = false;
};
// BuildScene is handed nothing but the Scene, so the switches reach it through this variable.
// Render sets it before the application runs.
Look look;

using screenshot_fixture::AddMesh;
using screenshot_fixture::Picture;

// No sun: only the ambient light and the point lights show.
void BuildScene(Scene&) {
    // The settings are static and outlive a run, so each build starts from the defaults rather
    // than from what the last scene left.
    RenderSettings::Reset();
    // The flat level 0.5 lies midway between the sky's 0.9 and the ground's 0.1, so a face that
    // looks straight up gains from the hemisphere.
    RenderSettings::ambientLight = {0.5f, 0.5f, 0.5f, 1};
    RenderSettings::useHemisphereAmbient = look.hemisphere;
    RenderSettings::ambientSkyColor = {0.9f, 0.9f, 0.9f, 1};
    RenderSettings::ambientGroundColor = {0.1f, 0.1f, 0.1f, 1};
    GameObject* cam = GameObject::Create("Main Camera");
    cam->GetTransform().SetPositionAndRotation(cameraPosition, Euler(cameraEuler));
    cam->AddComponent<Camera>()->followsVirtualCameras = false;
    AddMesh("Floor", Meshes::Plane({20, 20}), {0, 0, 0}, {0.8f, 0.8f, 0.8f, 1});
    AddMesh("Box", Meshes::Box({1, 1, 1}), boxPosition, {0.8f, 0.8f, 0.8f, 1});
    // A thin slab: its blob reaches out on the floor around it.
    GameObject* shaded = GameObject::Create("Shaded");
    // The shadow component goes on this parent and the slab hangs beneath it, so the tests measure
    // their floor points from shadedPosition.
    shaded->GetTransform().SetPosition(shadedPosition);
    AddMesh("Slab", Meshes::Box({0.6f, 0.05f, 0.6f}), {0, 0.3f, 0}, {0.8f, 0.8f, 0.8f, 1})
        ->GetTransform()
        .SetParent(&shaded->GetTransform(), false);
    if (look.shadow) {
        auto* shadow = shaded->AddComponent<ContactShadow>();
        shadow->opacity = 0.6f;
        // The slab reaches 0.3 from its centre, so with this padding the footprint reaches 0.6.
        // The test's point at 0.4 lies between the two: clear of the slab, inside the shadow.
        shadow->padding = 0.3f;
    }
    if (look.crowdOfLights) {
        // Four dim white lights close to the box and a strong red one farther off that still reaches it: each
        // object takes the four nearest, so the red one must not show on the box.
        const Vector3 near[] = {{-1.0f, 1.6f, -0.8f}, {-1.8f, 1.6f, 0}, {-0.2f, 1.6f, 0}, {-1.0f, 1.6f, 0.8f}};
        // Each white light is about 1.36 from the box centre, sqrt(1.1² + 0.8²), while the red one
        // is about 2.42 away, sqrt(1² + 2.2²). Moving a light must keep that order and keep the
        // red one's range beyond its distance, or the test no longer shows a choice by nearness.
        for (Vector3 p : near) {
            auto* light = GameObject::Create("White")->AddComponent<Light>();
            light->GetTransform().SetPosition(p);
            light->intensity = 0.3f;
            light->range = 6;
        }
        auto* red = GameObject::Create("Red")->AddComponent<Light>();
        red->GetTransform().SetPosition({-1.0f, 1.5f, -2.2f});
        red->color = {1, 0, 0, 1};
        red->intensity = 3;
        red->range = 8;
    }
}

Picture Render(const std::string& name, Look with) {
    look = with;
    World::RegisterScene(0, "Look", BuildScene);
    std::string path = (std::filesystem::current_path() / (name + ".png")).string();
    // An old picture under the same name would hide a run that wrote none. With it removed, Load
    // returns an empty picture and the width checks in the tests fail.
    std::remove(path.c_str());
    ApplicationOptions options;
    options.frames = 2;
    options.width = width;
    options.height = height;
    options.screenshotPath = path;
    // EXPECT is used because gtest's ASSERT macros return without a value and do not compile in a
    // function that returns a Picture.
    EXPECT_EQ(Application("look").Run(options), 0);
    RenderSettings::Reset();
    return screenshot_fixture::Load(path);
}

/// Where a world point lands on the screenshot, through the same camera.
Vector3 OnScreen(Vector3 world) {
    // This world lives just for the call, so it is gone before Render starts the application.
    testing_support::TestWorld probe;
    // The projection depends on the screen's size, so it must match the size given to the
    // application in Render.
    Screen::width = width;
    Screen::height = height;
    GameObject* cam = GameObject::Create("Probe");
    cam->GetTransform().SetPositionAndRotation(cameraPosition, Euler(cameraEuler));
    auto* camera = cam->AddComponent<Camera>();
    camera->followsVirtualCameras = false;
    return camera->WorldToScreenPoint(world);
}

// A plain mean of the channels, without weights for the eye: pure red counts as 1/3. The colours
// compared are grey, where the mean equals each channel.
float Brightness(Color c) {
    return (c.r + c.g + c.b) / 3.0f;
}
} // namespace

TEST(WindowedLook, HemisphereAmbientTellsTheFacesOfABoxApart) {
    const Vector3 top = OnScreen(boxPosition + Vector3(0, 0.5f, 0));
    // The front face is the one at z -0.5, towards the camera at z -4.
    const Vector3 front = OnScreen(boxPosition + Vector3(0, 0, -0.5f));
    Picture flat = Render("look_flat", {});
    Picture sky = Render("look_hemisphere", {.hemisphere = true});
    // An unreadable file gives a picture of width 0 that has no pixel for At to return, so the
    // widths are asserted before any sampling.
    ASSERT_EQ(flat.w, width);
    ASSERT_EQ(sky.w, width);
    EXPECT_NEAR(Brightness(flat.At(top)), Brightness(flat.At(front)), 0.02f) << "flat ambient: faces alike";
    EXPECT_GT(Brightness(sky.At(top)), Brightness(sky.At(front)) + 0.15f) << "the top takes the sky";
    EXPECT_GT(Brightness(sky.At(top)), Brightness(flat.At(top)) + 0.1f);
}

TEST(WindowedLook, ContactShadowDarkensTheFloorAroundTheFootprint) {
    // On the floor beside the slab, inside the padding; and well away from it.
    const Vector3 beside = OnScreen(shadedPosition + Vector3(0.4f, 0, 0));
    const Vector3 away = OnScreen(shadedPosition + Vector3(1.5f, 0, 0));
    Picture plain = Render("shadow_off", {});
    Picture shaded = Render("shadow_on", {.shadow = true});
    ASSERT_EQ(shaded.w, width);
    // The control: without the shadow both floor points look alike, so the difference checked next
    // comes from the shadow and not from where the points lie.
    EXPECT_NEAR(Brightness(plain.At(beside)), Brightness(plain.At(away)), 0.02f);
    EXPECT_LT(Brightness(shaded.At(beside)), Brightness(shaded.At(away)) - 0.1f) << "dark beside the slab";
    EXPECT_NEAR(Brightness(shaded.At(away)), Brightness(plain.At(away)), 0.02f) << "nothing elsewhere";
}

TEST(WindowedLook, AnObjectIsLitByTheFourNearestLightsThatReachIt) {
    const Vector3 top = OnScreen(boxPosition + Vector3(0, 0.5f, 0));
    Picture lit = Render("lights_crowd", {.crowdOfLights = true});
    Picture dark = Render("lights_none", {});
    ASSERT_EQ(lit.w, width);
    Color box = lit.At(top);
    // This has to hold as well, since an unlit grey box would also have equal red and green and
    // pass the next check.
    EXPECT_GT(Brightness(box), Brightness(dark.At(top)) + 0.05f) << "the white lights reach it";
    // White light raises red and green together; the red light would raise red alone.
    EXPECT_NEAR(box.r, box.g, 0.03f) << "the fifth, red light does not";
}
