// Baskets the counter cannot lay out in full: what cannot be laid is dropped, an empty basket leaves without
// paying, and the line moves on.
#include "tests/game_core/StoreFixture.h"
#include "tests/game_customers/CustomersFixture.h"

#include <gtest/gtest.h>

namespace customers_tests {
namespace {

using State = CheckoutCounter::State;
using Basket = std::vector<std::shared_ptr<const Product>>;

/// A product with no model assigned: nothing can be laid on the counter for it.
std::shared_ptr<const Product> Unmakeable() {
    return store_fixture::ReadProduct({{"productId", 990001}, {"name", "Ghost"}, {"priceInCents", 250}});
}

/// The model of `product` on its way from the customer's hands to the counter; null when none flies.
engine::GameObject* FlyingModel(const Product& product) {
    engine::GameObject* found = engine::World::Current().Find(product.Model());
    return found && !found->GetComponent<CheckoutItem>() ? found : nullptr;
}

bool IsInLine(CustomerStore& scene, const Customer& customer) {
    for (const engine::Ref<Customer>& lining : scene.store().LiningCustomers())
        if (lining.Get() == &customer)
            return true;
    return false;
}

/// The counter has laid the customer's basket out, or has sent the customer away from the head of the line.
bool IsDealtWith(CustomerStore& scene, const engine::Ref<Customer>& customer) {
    if (scene.counter->CurrentState() == State::Scanning)
        return true;
    const Customer* c = customer.Get();
    return !c || (c->QueueNumber() == 0 && !IsInLine(scene, *c));
}

TEST(CheckoutBasket, WhatCannotBeLaidIsDroppedAndAnEmptyBasketLeavesWithoutPaying) {
    struct Case {
        const char* name;
        /// Indices into {first shelf product, second shelf product, unmakeable product}.
        std::vector<int> basket;
        /// The basket entry whose model is destroyed on its way to the counter; -1 for none.
        int goneInFlight;
        /// What ends on the counter and stays in the basket.
        std::vector<int> laid;
    } cases[] = {
        {"only_unmakeable", {2}, -1, {}},
        {"unmakeable_between", {0, 2, 1}, -1, {0, 1}},
        {"only_model_gone_in_flight", {0}, 0, {}},
        {"first_model_gone_in_flight", {0, 1}, 0, {1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Basket choices;
        Checkout checkout(
            [&](CustomerStore& scene) {
                choices = {scene.ShelfProduct(0), scene.ShelfProduct(1), Unmakeable()};
                Basket basket;
                for (int pick : c.basket)
                    basket.push_back(choices[static_cast<size_t>(pick)]);
                return basket;
            },
            ControlMode::PC);
        CustomerStore& scene = checkout.scene;
        CheckoutCounter& counter = *scene.counter;
        const engine::Ref<Customer> customer(checkout.customer);
        const engine::Decimal money = scene.data().PlayerMoney();
        if (c.goneInFlight >= 0) {
            checkout.WaitForPlacing();
            const Product& flying = *choices[static_cast<size_t>(c.basket[static_cast<size_t>(c.goneInFlight)])];
            ASSERT_TRUE(scene.RunUntil([&] { return FlyingModel(flying) != nullptr; }, 1.0f));
            engine::Destroy(FlyingModel(flying));
        }
        ASSERT_TRUE(scene.RunUntil([&] { return IsDealtWith(scene, customer); }, 15.0f))
            << "the counter must not lock up";

        Basket expected;
        for (int pick : c.laid)
            expected.push_back(choices[static_cast<size_t>(pick)]);
        if (expected.empty()) {
            EXPECT_EQ(counter.CurrentState(), State::Standby);
            EXPECT_EQ(counter.CurrentCustomer(), nullptr);
            ASSERT_TRUE(customer);
            EXPECT_TRUE(customer->Inventory().empty()) << "it walks out without paying";
            EXPECT_EQ(scene.data().PlayerMoney(), money) << "nothing was sold";
            continue;
        }
        ASSERT_EQ(counter.CheckoutItems().size(), expected.size());
        EXPECT_EQ(checkout.customer->Inventory(), expected) << "what was not laid is not the customer's any more";
        engine::Decimal total;
        for (size_t i = 0; i < expected.size(); ++i) {
            EXPECT_EQ(counter.CheckoutItems()[i]->Product(), expected[i]);
            total += scene.data().GetCustomProductPrice(*expected[i]);
        }
        checkout.ScanAll();
        EXPECT_EQ(counter.TotalPrice(), total);
        EXPECT_TRUE(counter.CurrentState() == State::CashPay || counter.CurrentState() == State::CardPay)
            << "the last scan starts the payment";
    }
}

TEST(CheckoutBasket, TheLineMovesOnPastABasketThatCannotBeLaid) {
    Checkout checkout([](CustomerStore&) { return Basket{Unmakeable()}; }, ControlMode::PC);
    CustomerStore& scene = checkout.scene;
    Customer& next = Checkout::Arrive(scene, {scene.ShelfProduct()}, 1.0f);
    ASSERT_TRUE(scene.RunUntil([&] { return scene.counter->CurrentCustomer() == &next; }, 20.0f))
        << "the next customer reaches the counter";
    ASSERT_TRUE(scene.RunUntil([&] { return scene.counter->CurrentState() == State::Scanning; }, 5.0f));
    EXPECT_EQ(scene.counter->CheckoutItems().size(), 1u);
}

} // namespace
} // namespace customers_tests
