// The order program drawn in a real window (run under Xvfb where there is no display): every tab with its rows
// and a cart of three rows, then boxes and a piece of furniture arriving at the delivery point. The pictures are
// kept in the temporary folder to be looked at; the checks find the chosen tab's gold and the delivered boxes.
#include "content/player/HudBuilder.h"
#include "tests/game_ordering/OrderingFixture.h"

#include "content/Shapes.h"
#include "content/ordering/OrderProgramPanel.h"
#include "engine/math/Rotation.h"
#include "engine/render/Light.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Renderer.h"
#include "engine/render/Window.h"
#include "engine/ui/RectTransform.h"

#include "tests/support/Png.h"
#include "tests/support/WindowCheck.h"
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

using namespace ordering_tests;

namespace {

constexpr int Width = 1280, Height = 720;

/// A screenshot measured in canvas units of the 1920 x 1080 display, from the top-left.
struct Picture : testing_support::Png {
    int Count(float left, float top, float width, float height, bool (*isWanted)(const uint8_t*)) const {
        const float scale = static_cast<float>(w) / 1920.0f;
        return Png::Count(static_cast<int>(left * scale), static_cast<int>(top * scale),
                          static_cast<int>((left + width) * scale), static_cast<int>((top + height) * scale), isWanted);
    }
};

bool IsGold(const uint8_t* p) {
    return p[0] > 200 && p[1] > 140 && p[1] < 200 && p[2] < 80;
}

bool IsCardboard(const uint8_t* p) {
    return p[0] > 120 && p[0] > p[1] + 20 && p[1] > p[2] + 15;
}

class Shooter {
public:
    Shooter() {
        auto opened = engine::Window::Open("Order program", Width, Height);
        EXPECT_TRUE(opened) << opened.Error();
        window = std::move(opened).Value();
        if (window)
            window->UpdateScreenSize();
    }
    bool IsOpen() const { return static_cast<bool>(window); }

    Picture Shoot(OrderingStore& store, const std::string& file) {
        for (int i = 0; i < 3; ++i) {
            store.Step();
            if (i < 2)
                window->SwapBuffers();
        }
        const std::string path = (std::filesystem::temp_directory_path() / file).string();
        const engine::Result<void> shot1 = engine::World::Current().System<engine::Renderer>().WriteScreenshot(path);
        EXPECT_TRUE(shot1) << shot1.Error();
        std::cerr << "screenshot: " << path << "\n";
        Picture picture;
        EXPECT_TRUE(testing_support::LoadPng(path, picture)) << "cannot read " << path;
        return picture;
    }

private:
    std::unique_ptr<engine::Window> window;
};

void LightTheRoom() {
    engine::RenderSettings::ambientLight = {0.55f, 0.55f, 0.55f, 1.0f};
    engine::RenderSettings::fog = false;
    engine::GameObject* sun = engine::GameObject::Create("Sun");
    sun->GetTransform().SetEulerAngles({50.0f, 30.0f, 0.0f});
    auto* light = sun->AddComponent<engine::Light>();
    light->type = engine::LightType::Directional;
    light->intensity = 0.6f;
    engine::RenderSettings::sun = light;
    engine::GameObject* floor = engine::GameObject::Create("Floor Tiles");
    Shapes::AddRenderer(*floor, engine::Meshes::Box({30, 0.1f, 30}), "Test Floor", {0.78f, 0.78f, 0.74f, 1});
    floor->GetTransform().SetPosition({0, -0.05f, 0});
}

TEST(ProgramScreenshot, EveryTabShowsItsRowsBesideACartOfThreeAndDeliveriesArrive) {
    SKIP_WITHOUT_WINDOW_UNLESS_CI(std::getenv("DISPLAY"), "needs a display: run under xvfb-run");
    Shooter shooter;
    ASSERT_TRUE(shooter.IsOpen());
    OrderingStore::Options options;
    options.expansions = {{"West Wing", 1500, 1, 2}, {"East Wing", 3000, 3, 3}, {"Far Hall", 5000, 5, 0}};
    OrderingStore store(options);
    const engine::Result<void> ready = engine::World::Current().System<engine::Renderer>().InitializeGpu();
    ASSERT_TRUE(ready) << ready.Error();
    LightTheRoom();

    // The player turns the computer on from in front of it.
    PlayerController& player = *store.scene.player;
    player.GetTransform().SetPositionAndRotation(SiteLayout::ComputerPosition + engine::Vector3(0, 0, -1.2f),
                                                 engine::Euler(0, 0, 0));
    store.Step();
    store.computer->Interact(player);
    for (int i = 0; i < 30; ++i)
        store.Step();
    const Picture loading = shooter.Shoot(store, "aislewise_order_loading.png");
    ASSERT_TRUE(store.scene.world.RunUntil([&] { return store.monitor->IsShown(); }, 4.0f));

    store.computer->AddToCart(PC::Of(store.ProductNamed("Spaghetti")), 2);
    store.computer->AddToCart(PC::Of(store.ProductNamed("Tomato Soup")), 3);
    store.computer->AddToCart(PC::Of(store.FurnitureNamed("Small Shelf")), 1);
    const char* files[] = {"aislewise_order_products.png", "aislewise_order_furniture.png",
                           "aislewise_order_licenses.png", "aislewise_order_expansions.png",
                           "aislewise_order_staff.png"};
    for (int tab = 0; tab < 5; ++tab) {
        SCOPED_TRACE(files[tab]);
        store.monitor->ToggleActiveScreen(tab);
        const Picture picture = shooter.Shoot(store, files[tab]);
        // The chosen tab is the gold one in the header, below the message log's band.
        const float tabLeft = 430.0f + static_cast<float>(tab) * 222.0f;
        const float tabTop = HudBuilder::MessageBandHeight + 15.0f;
        EXPECT_GT(picture.Count(tabLeft, tabTop, 210, 70, IsGold), 3000);
        EXPECT_LT(picture.Count(tabLeft + (tab == 0 ? 222.0f : -222.0f), tabTop, 210, 70, IsGold), 500);
    }

    store.computer->Checkout();
    store.monitor->CloseProgramScreen();
    ASSERT_EQ(player.StateManager().CurrentState(), PlayerState::Free);
    // Everything ordered has arrived and settled: watch the delivery point from a step away. The shelf came last
    // and may stand over the boxes, so it steps out of the picture once it is there.
    store.RunFor(45.0f);
    const auto pieces = engine::FindObjectsOfType<Furniture>();
    ASSERT_EQ(pieces.size(), 1u);
    pieces.front()->GetGameObject().SetActive(false);
    player.GetTransform().SetPositionAndRotation(OrderingStore::Delivery + engine::Vector3(0, -0.3f, -4.5f),
                                                 engine::Euler(0, 0, 0));
    const Picture arrived = shooter.Shoot(store, "aislewise_order_delivered.png");
    EXPECT_EQ(engine::FindObjectsOfType<::Box>().size(), 5u);
    EXPECT_GT(arrived.Count(560, 300, 800, 700, IsCardboard), 5000);
    EXPECT_FALSE(loading.rgba.empty());
}

} // namespace
