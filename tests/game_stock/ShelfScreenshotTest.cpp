// A stocked shelving unit drawn in a real window (run under Xvfb where there is no display): the screenshot
// shows its price labels, and the label paper must come out where the labels hang.
#include "content/Content.h"
#include "content/Shapes.h"
#include "content/player/HudBuilder.h"
#include "content/stock/PricePanel.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/math/Rotation.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Renderer.h"
#include "engine/render/Window.h"
#include "game/core/DataManager.h"
#include "game/furniture/ShelvingUnit.h"
#include "game/player/Message.h"
#include "game/player/UIManager.h"
#include "game/stock/PriceCustomizer.h"
#include "game/stock/Shelf.h"
#include "tests/game_core/StoreFixture.h"

#include "tests/support/Png.h"
#include "tests/support/WindowCheck.h"
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace {

using namespace Quillmarsh::Aislewise;
// The picture has 1280 x 720 = 921600 pixels. The pixel counts expected below are absolute, so
// they have to be adjusted when this size changes.
constexpr int Width = 1280, Height = 720;

// Needs a store whose products are loaded, since the shelves are stocked from its catalogue. The
// camera comes last and frames the unit at the origin.
void BuildShowroom(DataManager& manager) {
    // These settings are static and outlast the scene. Fog is switched off so that it cannot tint
    // the colours the tests count.
    engine::RenderSettings::ambientLight = {0.55f, 0.55f, 0.55f, 1.0f};
    engine::RenderSettings::fog = false;
    engine::GameObject* sun = engine::GameObject::Create("Sun");
    sun->GetTransform().SetEulerAngles({40.0f, 160.0f, 0.0f});
    auto* light = sun->AddComponent<engine::Light>();
    light->type = engine::LightType::Directional;
    light->intensity = 0.55f;
    engine::RenderSettings::sun = light;

    engine::GameObject* floor = engine::GameObject::Create("Floor");
    Shapes::AddRenderer(*floor, engine::Meshes::Box({8, 0.1f, 8}), "Showroom Floor", {0.82f, 0.8f, 0.76f, 1});
    // The floor is 0.1 thick, so with its centre at -0.05 the top lies at height 0, where the unit
    // stands.
    floor->GetTransform().SetPosition({0, -0.05f, 0});
    engine::GameObject* wall = engine::GameObject::Create("Wall");
    Shapes::AddRenderer(*wall, engine::Meshes::Box({8, 4, 0.1f}), "Showroom Wall", {0.93f, 0.9f, 0.84f, 1});
    wall->GetTransform().SetPosition({0, 2, -0.4f});

    engine::GameObject* piece = engine::Instantiate("ShelvingUnit_Large", {0, 0, 0}, engine::QuaternionIdentity);
    auto& unit = *piece->GetComponent<ShelvingUnit>();
    int shelf = 0;
    for (const auto& product : manager.ProductDB()) {
        // Goods of other sections are passed over, and once all shelves are filled the remaining
        // products are too, which keeps the index below in range.
        if (product->Section() != Section::Shelf || shelf == static_cast<int>(unit.Shelves().size()))
            continue;
        Shelf& target = *unit.Shelves()[static_cast<size_t>(shelf)];
        target.Initialize(product);
        // Each further shelf holds three items fewer, so the quantity labels can differ: a
        // capacity of 24 would give 24, 21, 18. At least one item stays, as an empty shelf would
        // show no price.
        target.RestoreProducts(product, std::max(1, target.Capacity() - 3 * shelf));
        // One shelf gets a custom price of 12.50, so the picture has a label that does not come
        // from the catalogue.
        if (shelf == 1)
            manager.AddCustomProductPrice({product->ProductID(), 1250});
        ++shelf;
    }
    // Only the first shelf gets a product tag, next to others without one.
    unit.Shelves()[0]->SetLabel(unit.Shelves()[0]->Product());

    engine::GameObject* camera = engine::GameObject::Create("Main Camera");
    camera->GetTransform().SetPosition({0.45f, 1.0f, 2.5f});
    // A yaw of 180 looks straight back along -z. The extra 10 degrees shift the aim by about 0.44
    // over the 2.5 m distance, which cancels the camera's 0.45 offset and centres the unit.
    camera->GetTransform().SetRotation(engine::Euler(4, 190, 0));
    auto* view = camera->AddComponent<engine::Camera>();
    view->backgroundColor = {0.7f, 0.8f, 0.9f, 1};
    view->nearClipPlane = 0.05f;
}

/// Draws the showroom, optionally with the price panel open over it, and counts the pixels `isWanted` picks.
int Shoot(const std::string& file, bool isPanelOpen, bool (*isWanted)(const uint8_t* rgba)) {
    const std::string path = (std::filesystem::temp_directory_path() / file).string();
    auto opened = engine::Window::Open("Shelf labels", Width, Height);
    EXPECT_TRUE(opened) << opened.Error();
    auto window = std::move(opened).Value();
    // -1 lies below both expected counts, so the calling test fails as well.
    if (!window)
        return -1;
    window->UpdateScreenSize();
    {
        // The block ends before the window does, so the store and its renderer are torn down while
        // the window is still open. The folder is declared first and therefore outlives the store.
        testing_support::ScratchFolder folder;
        store_fixture::Store store;
        engine::Renderer& renderer = store.world.World().System<engine::Renderer>();
        const engine::Result<void> ready = renderer.InitializeGpu();
        EXPECT_TRUE(ready) << ready.Error();
        BuildShowroom(*store.data);
        if (isPanelOpen) {
            // The HUD is finished before the panel is built, because the panel hangs under its
            // transform and uses its UIManager.
            store.world.World().BeginBuild();
            engine::GameObject& hud = HudBuilder::Build();
            store.world.World().EndBuild();
            PriceCustomizer& panel = PricePanel::Build(hud.GetTransform(), *hud.GetComponent<UIManager>());
            panel.Open(store.data->ProductDB().front());
        }
        // The third frame is not swapped: after a swap the content of the back buffer is
        // undefined, and the screenshot is taken right after the loop.
        for (int i = 0; i < 3; ++i) {
            store.world.Step();
            if (i < 2)
                window->SwapBuffers();
        }
        const engine::Result<void> shot2 = renderer.WriteScreenshot(path);
        EXPECT_TRUE(shot2) << shot2.Error();
        std::cerr << "screenshot: " << path << "\n";
    }
    testing_support::Png png;
    EXPECT_TRUE(testing_support::LoadPng(path, png)) << "cannot read " << path;
    return png.rgba.empty() ? -1 : png.CountAll(isWanted);
}

TEST(ShelfScreenshot, StockedUnitShowsItsPriceLabels) {
    SKIP_WITHOUT_WINDOW_UNLESS_CI(std::getenv("DISPLAY"), "needs a display: run under xvfb-run");
    // Label paper is the brightest warm white in the picture; the labels must show a fair amount of it.
    const int paper = Shoot("aislewise_shelf_labels.png", false,
                            [](const uint8_t* p) { return p[0] > 235 && p[1] > 232 && p[2] > 205 && p[2] < 245; });
    // The blue range of 206 to 244 leaves out pure white, which has 255. 2000 pixels are about 0.2
    // percent of the picture.
    EXPECT_GT(paper, 2000);
}

TEST(ShelfScreenshot, PricePanelDrawsOverTheStore) {
    SKIP_WITHOUT_WINDOW_UNLESS_CI(std::getenv("DISPLAY"), "needs a display: run under xvfb-run");
    // The panel's dark card covers the middle of the screen.
    const int card =
        Shoot("aislewise_price_panel.png", true, [](const uint8_t* p) { return p[0] < 40 && p[1] < 45 && p[2] < 55; });
    // 60000 pixels are about 6.5 percent of the picture, more than a few dark edges or shadows
    // would give.
    EXPECT_GT(card, 60000);
}

} // namespace
