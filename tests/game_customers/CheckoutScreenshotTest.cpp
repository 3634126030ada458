// The store in a real window (run under Xvfb where there is no display): shoppers in the aisles and in line, then
// the counter as the player works it, with products on the belt and the register slid in.
#include "content/scenes/SceneRegistry.h"
#include "engine/render/Renderer.h"
#include "engine/render/Window.h"
#include "game/player/PlayerController.h"
#include "tests/game_customers/CustomersFixture.h"

#include "tests/support/Png.h"
#include "tests/support/WindowCheck.h"
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

namespace customers_tests {
namespace {

constexpr int Width = 1280, Height = 720;

/// Pixels of the picture that `isWanted` picks.
int Count(const std::string& path, bool (*isWanted)(const uint8_t* rgba)) {
    testing_support::Png png;
    EXPECT_TRUE(testing_support::LoadPng(path, png)) << "cannot read " << path;
    return png.rgba.empty() ? -1 : png.CountAll(isWanted);
}

TEST(CheckoutScreenshot, ShoppersQueueAndTheCounterIsWorked) {
    SKIP_WITHOUT_WINDOW_UNLESS_CI(std::getenv("DISPLAY"), "needs a display: run under xvfb-run");
    auto opened = engine::Window::Open("Checkout", Width, Height);
    ASSERT_TRUE(opened) << opened.Error();
    auto window = std::move(opened).Value();
    window->UpdateScreenSize();
    testing_support::ScratchFolder folder;
    testing_support::TestWorld world;
    engine::Renderer& renderer = world.World().System<engine::Renderer>();
    const engine::Result<void> ready = renderer.InitializeGpu();
    ASSERT_TRUE(ready) << ready.Error();
    SceneRegistry::RegisterScenes();
    ASSERT_TRUE(world.World().LoadScene(1));
    const auto frame = [&](int frames) {
        for (int i = 0; i < frames; ++i) {
            world.Step(kDt);
            window->SwapBuffers();
        }
    };
    frame(3);

    // Stock every unit with products of its section.
    DataManager& data = *DataManager::Instance();
    int pick = 0;
    for (ShelvingUnit* unit : world.World().FindObjectsOfType<ShelvingUnit>())
        for (const auto& shelf : unit->Shelves()) {
            std::vector<std::shared_ptr<const Product>> fitting;
            for (const auto& product : data.ProductDB())
                if (product->Section() == unit->Section())
                    fitting.push_back(product);
            if (!fitting.empty())
                shelf->RestoreProducts(fitting[static_cast<size_t>(pick++) % fitting.size()], 6);
        }

    StoreManager& store = *StoreManager::Instance();
    CheckoutCounter& counter = *store.checkoutCounter;
    const auto spawn = [&](size_t kind, engine::Vector3 at) {
        engine::GameObject* object = engine::Instantiate(CustomerTemplates::Names()[kind % 4], at, {1, 0, 0, 0});
        return object->GetComponent<Customer>();
    };
    for (size_t i = 0; i < 3; ++i) {
        engine::Random::Script({0.9f});
        Customer* c = spawn(i, {2.6f, 0, -2.6f + 0.8f * static_cast<float>(i)});
        c->Inventory().push_back(data.ProductDB()[i * 5]);
        c->Inventory().push_back(data.ProductDB()[i * 5 + 1]);
        frame(1);
    }
    for (size_t i = 0; i < 4; ++i)
        spawn(i + 1, {-5.5f + 1.6f * static_cast<float>(i), 0, -1.0f - 0.4f * static_cast<float>(i)});
    // Shoppers browse and join the line; the three given a basket come to it in any order.
    for (int i = 0; i < 1800 && store.LiningCustomers().size() < 3; ++i)
        frame(1);
    ASSERT_GE(store.LiningCustomers().size(), 3u);
    Customer& head = *store.LiningCustomers().front().Get();
    engine::Vector3 look;
    const engine::Vector3 slot = counter.GetQueuePosition(0, look);
    const auto isAtCounter = [&] {
        const engine::Vector3 at = head.GetTransform().Position();
        return head.QueueNumber() == 0 && glm::length(engine::Vector3{at.x - slot.x, 0, at.z - slot.z}) < 0.4f;
    };
    for (int i = 0; i < 900 && !isAtCounter(); ++i)
        frame(1);
    frame(40); // and turned to the cashier

    PlayerController& player = *engine::World::Current().FindObjectOfType<PlayerController>();
    player.GetTransform().SetPositionAndRotation({-5.5f, 0, -4.8f}, engine::Euler(0, 62, 0));
    player.playerCamera->SetLocalRotation(engine::Euler(12, 0, 0));
    // A shopper's complaint floats over its head.
    Customer* talker = nullptr;
    for (Customer* c : world.World().FindObjectsOfType<Customer>())
        if (!talker || glm::length(c->GetTransform().Position() - player.GetTransform().Position()) <
                           glm::length(talker->GetTransform().Position() - player.GetTransform().Position()))
            talker = c;
    ChatBubble* bubble = UIManager::Instance()->ShowChatBubble("That's way too much for Milk.", talker->GetTransform());
    ASSERT_NE(bubble, nullptr);
    frame(3);
    EXPECT_TRUE(bubble->IsVisible());
    const std::string overview = (std::filesystem::temp_directory_path() / "aislewise_customers.png").string();
    const engine::Result<void> shot2 = renderer.WriteScreenshot(overview);
    ASSERT_TRUE(shot2) << shot2.Error();
    std::cerr << "screenshot: " << overview << "\n";
    // Shoppers stand in the picture, in the aisles and in the line.
    int inView = 0;
    for (const Customer* c : world.World().FindObjectsOfType<Customer>()) {
        const engine::Vector3 v =
            engine::Camera::Main()->WorldToViewportPoint(c->GetTransform().Position() + engine::Vector3{0, 1, 0});
        inView += v.z > 0 && v.x > 0 && v.x < 1 && v.y > 0 && v.y < 1 ? 1 : 0;
    }
    EXPECT_GE(inView, 3);
    // Something saturated (shirts, packs) stands out from the pale store.
    EXPECT_GT(Count(overview,
                    [](const uint8_t* p) {
                        return std::max({p[0], p[1], p[2]}) - std::min({p[0], p[1], p[2]}) > 90;
                    }),
              500);

    ASSERT_TRUE(isAtCounter());
    EXPECT_GT(glm::dot(head.GetTransform().Forward(), look), 0.9f) << "facing the cashier";
    counter.Interact(player);
    // Standing at the head of the line, the customer has its basket laid out by the store's own checkout.
    EXPECT_EQ(counter.CurrentCustomer(), &head);
    for (int i = 0; i < 600 && counter.CurrentState() != CheckoutCounter::State::Scanning; ++i)
        frame(1);
    ASSERT_EQ(counter.CurrentState(), CheckoutCounter::State::Scanning);
    const std::string belt = (std::filesystem::temp_directory_path() / "aislewise_checkout_belt.png").string();
    const engine::Result<void> shot3 = renderer.WriteScreenshot(belt);
    ASSERT_TRUE(shot3) << shot3.Error();
    std::cerr << "screenshot: " << belt << "\n";

    engine::Random::Script({0.1f, 0.5f, 0.0f}); // cash, a 50-dollar note
    while (!counter.CheckoutItems().empty())
        counter.CheckoutItems().front()->Scan();
    frame(40);
    // Stands in for the player's tap on the note held out.
    HandAttachments& hand = *head.GetComponent<HandAttachments>();
    const engine::Vector3 note = engine::Camera::Main()->WorldToScreenPoint(hand.Cash()->GetTransform().Position());
    ASSERT_GT(note.z, 0.0f) << "the note held out is in the counter's view";
    auto* source = new player_tests::MouseFeed();
    world.World().System<engine::InputSystem>().SetSource(std::unique_ptr<engine::InputSource>(source));
    source->pending.push_back([note](engine::InputFeed& feed) {
        feed.MousePosition({note.x, note.y});
        feed.MouseButtonDown(0);
    });
    frame(1);
    source->pending.push_back([](engine::InputFeed& feed) { feed.MouseButtonUp(0); });
    frame(40);
    CashRegister& reg = *UIManager::Instance()->CashRegister();
    ASSERT_TRUE(reg.AllowsDrawing());
    for (int32_t cents : {2000, 1000, 500, 100, 100, 50, 10})
        reg.Draw(cents);
    frame(30);
    const std::string till = (std::filesystem::temp_directory_path() / "aislewise_checkout_register.png").string();
    const engine::Result<void> shot4 = renderer.WriteScreenshot(till);
    ASSERT_TRUE(shot4) << shot4.Error();
    std::cerr << "screenshot: " << till << "\n";
    // The register's dark card fills a good part of the lower right.
    EXPECT_GT(Count(till, [](const uint8_t* p) { return p[0] < 40 && p[1] < 45 && p[2] < 55; }), 40000);
    EXPECT_EQ(counter.MoneyModelCount(), 7u);
}

} // namespace
} // namespace customers_tests
