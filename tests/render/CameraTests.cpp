/*
 * Checks the camera's conversions between screen, viewport and world, and which camera is in
 * charge. A Camera either keeps its own pose and lens or, when it follows virtual cameras, takes
 * both from the live VirtualCamera as frames run, at once or blended over time. Following
 * therefore needs a world step before the result can be read, while Camera::Main() must be right
 * straight after a change. Screen size is static, so the projection tests set it before they
 * compare pixels.
 */
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Screen.h"
#include "engine/math/Rotation.h"
#include "engine/render/Camera.h"
#include "engine/render/VirtualCamera.h"
#include "engine/tween/Tweens.h"
#include "tests/support/TestWorld.h"

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include <functional>

using namespace engine;

namespace {
// The tolerance bounds each axis by itself, not the distance between the points.
void ExpectNear(Vector3 actual, Vector3 expected, float tolerance, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, tolerance) << what;
    EXPECT_NEAR(actual.y, expected.y, tolerance) << what;
    EXPECT_NEAR(actual.z, expected.z, tolerance) << what;
}

Camera* MakeCamera(Vector3 position, Vector3 euler, float fov) {
    GameObject* go = GameObject::Create("Camera");
    go->GetTransform().SetPositionAndRotation(position, Euler(euler));
    auto* cam = go->AddComponent<Camera>();
    cam->fieldOfView = fov;
    // Keeps the pose and lens set here from being replaced by those of a virtual camera.
    cam->followsVirtualCameras = false;
    return cam;
}
} // namespace

TEST(Camera, ScreenRaysAndWorldToScreenRoundTrip) {
    testing_support::TestWorld world;
    Screen::width = 1280;
    Screen::height = 720;
    struct Case {
        const char* name;
        Vector3 position, euler;
        float fov;
        // Left, bottom, width and height as fractions of the screen. {0.5, 0, 0.5, 1} covers
        // pixels 640 to 1280 of 1280, so x = 900 lies inside it at (900 - 640) / 640, about 0.41
        // of its width.
        Vector4 rect;
        Vector2 screen;
        // How far along the ray the test point lies, which is not its depth.
        float distance;
    };
    const Case cases[] = {
        {"centre, identity", {0, 0, 0}, {0, 0, 0}, 60, {0, 0, 1, 1}, {640, 360}, 10},
        {"corner, turned and pitched", {3, 1.7f, -2}, {25, 140, 0}, 60, {0, 0, 1, 1}, {0, 0}, 4},
        {"off-centre, narrow lens", {-5, 2, 8}, {-10, 300, 5}, 20, {0, 0, 1, 1}, {1100, 90}, 30},
        {"half viewport", {0, 1, 0}, {0, 45, 0}, 70, {0.5f, 0, 0.5f, 1}, {900, 500}, 2.5f},
    };
    for (const Case& c : cases) {
        Camera* cam = MakeCamera(c.position, c.euler, c.fov);
        cam->rect = c.rect;
        // The round trip: a pixel gives a ray, a point on that ray must project back to the same
        // pixel, and pixel plus depth must give the point again.
        Ray ray = cam->ScreenPointToRay(c.screen);
        Vector3 point = ray.GetPoint(c.distance);
        Vector3 screen = cam->WorldToScreenPoint(point);
        EXPECT_NEAR(screen.x, c.screen.x, 0.01f) << c.name;
        EXPECT_NEAR(screen.y, c.screen.y, 0.01f) << c.name;
        // Depth is along the camera's forward axis, not along the ray.
        float depth = glm::dot(point - cam->GetTransform().Position(), cam->GetTransform().Forward());
        // In the corner case 4 units along the slanted ray add only about 2.6 to the depth, on top
        // of the near distance where the ray starts.
        EXPECT_NEAR(screen.z, depth, 1e-3f) << c.name;
        ExpectNear(cam->ScreenToWorldPoint(screen), point, 1e-3f, c.name);
        Vector3 viewport = cam->WorldToViewportPoint(point);
        Ray viewportRay = cam->ViewportPointToRay(Vector2(viewport));
        // The viewport route has to agree with the screen route, also when the camera fills just
        // half of the screen.
        ExpectNear(viewportRay.direction, ray.direction, 1e-4f, c.name);
        Destroy(&cam->GetGameObject());
    }
}

TEST(Camera, FollowsTheGameCoordinateConventions) {
    testing_support::TestWorld world;
    // Puts the centre of the screen at (400, 300), the values compared below.
    Screen::width = 800;
    Screen::height = 600;
    Camera* cam = MakeCamera({0, 0, 0}, {0, 0, 0}, 90);
    ExpectNear(cam->ViewportPointToRay(Vector2(0.5f, 0.5f)).direction, {0, 0, 1}, 1e-6f, "looks along +Z");
    // +X is to the right of the screen, +Y up; a point behind reads a negative depth.
    EXPECT_GT(cam->WorldToScreenPoint({1, 0, 5}).x, 400.0f);
    EXPECT_GT(cam->WorldToScreenPoint({0, 1, 5}).y, 300.0f);
    EXPECT_LT(cam->WorldToScreenPoint({0, 0, -5}).z, 0.0f);
    // With a 90 degree vertical view, a point at 45 degrees up sits on the top edge.
    EXPECT_NEAR(cam->WorldToViewportPoint({0, 5, 5}).y, 1.0f, 1e-5f);
    // A positive pitch looks down.
    cam->GetTransform().SetRotation(Euler(30, 0, 0));
    EXPECT_LT(cam->ViewportPointToRay(Vector2(0.5f, 0.5f)).direction.y, 0.0f);
    // The ray starts on the near plane.
    cam->GetTransform().SetRotation(QuaternionIdentity);
    // With the camera at the origin and unrotated, the z of the ray's start is its distance from
    // the camera.
    EXPECT_NEAR(cam->ViewportPointToRay(Vector2(0.5f, 0.5f)).origin.z, cam->nearClipPlane, 1e-6f);
}

TEST(VirtualCameras, MainCameraFollowsTheLiveOneByPriority) {
    testing_support::TestWorld world;
    GameObject* main = GameObject::Create("Main");
    // Unlike MakeCamera, this leaves following switched on. The blend time is also left at its
    // default, and the exact match after a single step below shows that the switch is then a cut.
    auto* cam = main->AddComponent<Camera>();
    auto makeVirtual = [](const char* name, Vector3 position, int priority, float fov) {
        GameObject* go = GameObject::Create(name);
        go->GetTransform().SetPosition(position);
        auto* v = go->AddComponent<VirtualCamera>();
        v->priority = priority;
        v->fieldOfView = fov;
        return v;
    };
    VirtualCamera* player = makeVirtual("Player", {0, 1.6f, 0}, 10, 60);
    VirtualCamera* checkout = makeVirtual("Checkout", {5, 2, 5}, 20, 40);
    // Switched off by its object, while the computer below is switched off by its component; both
    // ways must take a camera out of the choice.
    checkout->GetGameObject().SetActive(false);
    VirtualCamera* computer = makeVirtual("Computer", {-3, 1, 2}, 20, 30);
    computer->SetEnabled(false);

    struct Step {
        const char* what;
        std::function<void()> change;
        VirtualCamera* live;
    };
    // The changes build on one another. Once checkout drops from 20 to 5, the player's 10 wins;
    // when the player is destroyed, checkout is live again as the last active one, whatever its
    // priority.
    const Step steps[] = {
        {"only the player is active", [] {}, player},
        {"checkout object activated", [&] { checkout->GetGameObject().SetActive(true); }, checkout},
        {"computer enabled at the same priority: newest wins", [&] { computer->SetEnabled(true); }, computer},
        {"computer disabled", [&] { computer->SetEnabled(false); }, checkout},
        {"checkout lowered below the player", [&] { checkout->priority = 5; }, player},
        {"player object destroyed", [&] { Destroy(&player->GetGameObject()); }, checkout},
    };
    for (const Step& s : steps) {
        s.change();
        // The main camera takes over pose and lens while a frame runs, so without this step it
        // would still show the previous view.
        world.Step();
        EXPECT_EQ(VirtualCamera::Live(), s.live) << s.what;
        ExpectNear(cam->GetTransform().Position(), s.live->GetTransform().Position(), 1e-6f, s.what);
        EXPECT_EQ(cam->fieldOfView, s.live->fieldOfView) << s.what;
    }
    EXPECT_EQ(Camera::Main(), cam);
}

TEST(VirtualCameras, BlendEasesBetweenTwoVirtualCameras) {
    testing_support::TestWorld world;
    auto* cam = GameObject::Create("Main")->AddComponent<Camera>();
    cam->blendSeconds = 0.5f;
    GameObject* a = GameObject::Create("A");
    a->AddComponent<VirtualCamera>()->fieldOfView = 60;
    GameObject* b = GameObject::Create("B");
    b->GetTransform().SetPosition({10, 0, 0});
    auto* vb = b->AddComponent<VirtualCamera>();
    vb->priority = 50;
    vb->fieldOfView = 40;
    // Off before the first step, so that A is live first and there is a view to blend from.
    vb->SetEnabled(false);
    world.Step();
    EXPECT_EQ(cam->GetTransform().Position(), Vector3(0, 0, 0)); // the first camera is a cut

    vb->SetEnabled(true);
    // Five frames of 0.05 are 0.25 of the 0.5 seconds. Half of the way from 0 to 10 is 5, and half
    // of the way from 60 to 40 is 50.
    world.RunFrames(5, 0.05f);
    // Halfway through a smooth step is halfway in value.
    EXPECT_NEAR(cam->GetTransform().Position().x, 5.0f, 0.01f);
    EXPECT_NEAR(cam->fieldOfView, 50.0f, 0.01f);
    // Brings the total to 0.55 seconds, past the end of the blend, so the values must now match
    // exactly.
    world.RunFrames(6, 0.05f);
    EXPECT_EQ(cam->GetTransform().Position(), Vector3(10, 0, 0));
    EXPECT_EQ(cam->fieldOfView, 40.0f);
}

TEST(VirtualCameras, FieldOfViewTweenReachesTheMainCamera) {
    testing_support::TestWorld world;
    auto* cam = GameObject::Create("Main")->AddComponent<Camera>();
    auto* view = GameObject::Create("Player View")->AddComponent<VirtualCamera>();
    view->fieldOfView = 60;
    // The tween changes just the virtual camera; the main camera gets the value by following it.
    Tweens::To([view] { return view->fieldOfView; }, [view](float v) { view->fieldOfView = v; }, 70, 0.2f)
        .SetEase(Ease::InOutSine)
        .SetTarget(view);
    // 0.12 of the 0.2 seconds, so the value must be strictly between both ends; ten more frames
    // pass the end.
    world.RunFrames(6, 0.02f);
    EXPECT_GT(cam->fieldOfView, 60.0f);
    EXPECT_LT(cam->fieldOfView, 70.0f);
    world.RunFrames(10, 0.02f);
    EXPECT_FLOAT_EQ(cam->fieldOfView, 70.0f);
    // The tween dies with its target; the main camera keeps the last view it had.
    Tweens::To([view] { return view->fieldOfView; }, [view](float v) { view->fieldOfView = v; }, 30, 1.0f)
        .SetTarget(view);
    // Both lambdas hold a plain pointer to view, so the tween has to stop with its target or it
    // would reach into a destroyed object.
    Destroy(&view->GetGameObject());
    world.RunFrames(3, 0.02f);
    EXPECT_FLOAT_EQ(cam->fieldOfView, 70.0f);
}

// The main camera is kept between changes; every change of what is active must reach it at once, and a new
// world must not see the last one's.
TEST(Camera, MainFollowsEveryChangeAtOnce) {
    {
        testing_support::TestWorld world;
        GameObject* rig = GameObject::Create("Rig");
        // A child of the rig, so that switching off the parent has to count as a change for this
        // camera too.
        Camera* first = GameObject::Create("First", &rig->GetTransform())->AddComponent<Camera>();
        Camera* second = GameObject::Create("Second")->AddComponent<Camera>();
        const struct {
            const char* what;
            std::function<void()> change;
            Camera* main;
        } steps[] = {
            {"the first made", [] {}, first},
            {"first disabled", [&] { first->SetEnabled(false); }, second},
            {"first enabled again", [&] { first->SetEnabled(true); }, first},
            {"its parent deactivated", [&] { rig->SetActive(false); }, second},
            {"second destroyed", [&] { Destroy(&second->GetGameObject()); }, nullptr},
            {"parent back", [&] { rig->SetActive(true); }, first},
            {"moved out from under the parent",
             [&] {
                 rig->SetActive(false);
                 first->GetTransform().SetParent(nullptr);
             },
             first},
        };
        // No frame is stepped between a change and the question, so a stale answer would show.
        // While both cameras are active the first one made is main, even after it was disabled and
        // enabled again.
        for (const auto& s : steps) {
            s.change();
            // With second destroyed and first under an inactive parent there is no main camera,
            // and null is the right answer. Taking first out from under the inactive rig makes it
            // active again.
            EXPECT_EQ(Camera::Main(), s.main) << s.what;
        }
    }
    // Made after the block above has ended its world, so a pointer kept from there would refer to
    // a camera that is gone.
    testing_support::TestWorld next;
    EXPECT_EQ(Camera::Main(), nullptr);
    Camera* fresh = GameObject::Create("Fresh")->AddComponent<Camera>();
    EXPECT_EQ(Camera::Main(), fresh);
}
