#pragma once
// The store as customers and the checkout see it: the furniture fixture's store (floor, camera, display, player,
// store manager, data manager, audio) with a walkable surface, the checkout counter, the register, the terminal
// and the chat bubbles, and shelving units that customers shop from.
#include "content/customers/CounterTemplate.h"
#include "content/customers/CustomerTemplates.h"
#include "content/player/HudBuilder.h"
#include "content/scenes/StoreArea.h"
#include "engine/anim/Animator.h"
#include "engine/base/NumberFormat.h"
#include "engine/core/Random.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/render/Camera.h"
#include "engine/ui/Text.h"
#include "game/customers/CashRegister.h"
#include "game/customers/Cashier.h"
#include "game/customers/ChatBubble.h"
#include "game/customers/CheckoutCounter.h"
#include "game/customers/CheckoutItem.h"
#include "game/customers/Customer.h"
#include "game/customers/HandAttachments.h"
#include "game/customers/PaymentTerminal.h"
#include "game/stock/Shelf.h"
#include "tests/game_furniture/FurnitureFixture.h"

#include <functional>
#include <string>
#include <vector>

namespace customers_tests {

using namespace Quillmarsh::Aislewise;
using player_tests::kDt;

/// Where the counter stands: its customers' side faces -x, its line runs along +z, as in the store.
constexpr engine::Vector3 CounterAt{6.0f, 0.0f, 0.0f};

struct CustomerStore {
    explicit CustomerStore(ControlMode mode = ControlMode::PC) : base(true, mode) {
        engine::World::Current().BeginBuild();
        auto* surface = base.storeObject->AddComponent<engine::NavMeshSurface>();
        surface->buildOnStart = false;
        surface->agentRadius = 0.3f;
        surface->agentHeight = 1.8f;
        store().storeBounds = engine::Bounds::FromMinMax({-20, -1, -20}, {20, 4, 20});
        engine::GameObject* spawn = engine::GameObject::Create("CustomerSpawn");
        spawn->GetTransform().SetPosition({-8, 0, -8});
        store().spawnPoints.emplace_back(&spawn->GetTransform());
        engine::GameObject* object = engine::Instantiate(CounterTemplate::Name, CounterAt, engine::Euler(0, -90, 0));
        counter = object->GetComponent<CheckoutCounter>();
        counter->liningDirection = {0, 0, 1};
        store().checkoutCounter = counter;
        store().customerTemplates = CustomerTemplates::Names();
        CustomersContent.BuildHud(HudBuilder::Panels(base.scene.hud->GetGameObject()), *base.scene.hud);
        engine::World::Current().EndBuild();
        surface->BuildNavMesh();
        base.scene.world.Step(kDt);
    }

    testing_support::TestWorld& world() { return base.scene.world; }
    StoreManager& store() { return *base.store; }
    DataManager& data() { return *base.scene.data; }
    UIManager& hud() { return *base.scene.hud; }
    CashRegister& cashRegister() { return *hud().CashRegister(); }
    PaymentTerminal& terminal() { return *hud().PaymentTerminal(); }

    std::shared_ptr<const Product> ShelfProduct(int skip = 0) const { return base.ProductOf(Section::Shelf, skip); }
    /// Sets the product's selling price in cents.
    void Price(const Product& product, int32_t cents) { data().AddCustomProductPrice({product.ProductID(), cents}); }

    /// A shelving unit (the small one unless named) with every shelf holding `models` of the product (none: empty).
    ShelvingUnit& Unit(engine::Vector3 position, const std::shared_ptr<const Product>& product, int models,
                       float yaw = 0.0f, const char* name = "ShelvingUnit_Small") {
        ShelvingUnit& unit = base.Spawn<ShelvingUnit>(name, position, yaw);
        if (product && models > 0)
            for (const auto& shelf : unit.Shelves())
                shelf->RestoreProducts(product, models);
        world().Step(kDt); // its first frame registers it with the store
        return unit;
    }

    /// A customer of the first kind, with the next draws scripted (the rest come from the generator).
    Customer& Spawn(engine::Vector3 position, std::vector<float> draws = {}, float yaw = 0.0f) {
        if (!draws.empty())
            engine::Random::Script(std::move(draws));
        engine::GameObject* object =
            engine::Instantiate(CustomerTemplates::Names().front(), position, engine::Euler(0, yaw, 0));
        return *object->GetComponent<Customer>();
    }

    /// A press of the primary button at a world point as the main camera sees it.
    void TapAt(engine::Vector3 world) {
        const engine::Camera* camera = engine::Camera::Main();
        const engine::Vector3 screen = camera->WorldToScreenPoint(world);
        base.scene.mouse->pending.push_back([screen](engine::InputFeed& feed) {
            feed.MousePosition({screen.x, screen.y});
            feed.MouseButtonDown(0);
        });
        Step();
        base.scene.mouse->pending.push_back([](engine::InputFeed& feed) { feed.MouseButtonUp(0); });
        Step();
    }

    void Step(int frames = 1) { world().RunFrames(frames, kDt); }
    void RunFor(float seconds) { world().RunFor(seconds, kDt); }
    bool RunUntil(const std::function<bool()>& condition, float seconds) {
        return world().RunUntil(condition, seconds, kDt);
    }

    /// The last line on the on-screen log.
    std::string LastMessage() const { return base.Log().Text(); }

    furniture_tests::FurnitureStore base;
    CheckoutCounter* counter = nullptr;
};

} // namespace customers_tests

namespace customers_tests {

/// A customer with a basket on its way to the head of the line, where the store's own checkout has the counter
/// lay the basket out.
struct Checkout {
    explicit Checkout(std::vector<int32_t> pricesInCents, ControlMode mode = ControlMode::PC) : scene(mode) {
        std::vector<std::shared_ptr<const Product>> basket;
        for (size_t i = 0; i < pricesInCents.size(); ++i) {
            basket.push_back(scene.ShelfProduct(static_cast<int>(i)));
            scene.Price(*basket.back(), pricesInCents[i]);
        }
        customer = &Arrive(scene, basket);
    }
    /// A customer whose basket holds exactly what `basket` picks from the store.
    Checkout(const std::function<std::vector<std::shared_ptr<const Product>>(CustomerStore&)>& basket, ControlMode mode)
        : scene(mode) {
        customer = &Arrive(scene, basket(scene));
    }

    /// A customer `behind` slots down the line from the head, done shopping with this basket and walking up.
    static Customer& Arrive(CustomerStore& scene, const std::vector<std::shared_ptr<const Product>>& basket,
                            float behind = 0.0f) {
        engine::Vector3 look;
        const engine::Vector3 head = scene.counter->GetQueuePosition(0, look);
        // No free unit and a draw of 0.9: shopping ends at once, and the basket handed over sends it to the line.
        Customer& arriving = scene.Spawn(head + engine::Vector3{-1.0f, 0, behind}, {0.9f});
        arriving.Inventory() = basket;
        scene.Step(); // its shopping is over: it walks up
        return arriving;
    }

    /// The player takes the counter.
    void WorkTheCounter() {
        // As the player's focus search would: the counter becomes the focused object and is used.
        scene.base.scene.player->SetInteractable(scene.counter);
        scene.Step(2);
    }

    /// Waits until the customer, arrived and turned to the cashier, has the counter begin laying its basket out.
    void WaitForPlacing() {
        ASSERT_TRUE(
            scene.RunUntil([&] { return scene.counter->CurrentState() == CheckoutCounter::State::Placing; }, 10.0f));
    }

    /// Scripts these draws for the laying (three per try, then the payment's) and waits until it is done.
    void Place(std::vector<float> draws = {}) {
        ASSERT_EQ(scene.counter->CurrentState(), CheckoutCounter::State::Standby) << "the draws come too late";
        if (!draws.empty())
            engine::Random::Script(std::move(draws));
        ASSERT_TRUE(
            scene.RunUntil([&] { return scene.counter->CurrentState() == CheckoutCounter::State::Scanning; }, 40.0f));
    }

    void ScanAll() {
        while (!scene.counter->CheckoutItems().empty())
            scene.counter->CheckoutItems().front()->Scan();
        scene.Step();
    }

    /// The player taps the note or card the customer holds out, once the arm is up.
    void TakeHandOver() {
        scene.RunFor(0.5f);
        HandAttachments& hand = *customer->GetComponent<HandAttachments>();
        engine::GameObject* held = hand.Cash()->IsActiveSelf() ? hand.Cash() : hand.Card();
        scene.TapAt(held->GetTransform().Position());
        scene.RunFor(0.6f); // the register or terminal slides in
    }

    CustomerStore scene;
    Customer* customer = nullptr;
};

} // namespace customers_tests
