#include "tests/game_customers/CustomersFixture.h"

#include "engine/anim/AnimatorController.h"
#include "engine/base/Decimal.h"
#include "game/core/GameConfig.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace customers_tests {
namespace {

bool IsFree(StoreManager& store, const ShelvingUnit& unit) {
    const auto& units = store.ShelvingUnits();
    return std::any_of(units.begin(), units.end(), [&](const auto& u) { return u.Get() == &unit; });
}

std::string BubbleText(const Customer& customer) {
    const ChatBubble* bubble = customer.CurrentChatBubble();
    return bubble ? bubble->Text() : "";
}

/// A unit stocked with the product, its front at the origin, facing the customer who spawns there.
struct Visit {
    CustomerStore scene;
    std::shared_ptr<const Product> product = scene.ShelfProduct();
    ShelvingUnit& unit = scene.Unit({0, 0, 1}, product, 4, 180.0f);
};

struct WillingnessCase {
    const char* name;
    /// The selling price: the market price times num / den, down to whole cents, plus `extraCents`.
    int32_t num, den, extraCents;
    /// The draw r of the factor 1 + r * r.
    float r;
    bool buys;
};

class Willingness : public ::testing::TestWithParam<WillingnessCase> {};

TEST_P(Willingness, BuysOnlyAtAnAcceptedPrice) {
    const WillingnessCase& c = GetParam();
    Visit visit;
    const engine::Decimal scaled =
        visit.product->MarketPrice() * engine::Decimal(100) * engine::Decimal(c.num) / engine::Decimal(c.den);
    visit.scene.Price(*visit.product, static_cast<int32_t>(engine::Decimal::Floor(scaled).ToInt64()) + c.extraCents);

    // Draws: the unit, the shelf, the price factor, then the end of shopping.
    Customer& customer = visit.scene.Spawn(visit.unit.Front(), {0.0f, 0.0f, c.r, 0.9f});
    ASSERT_TRUE(
        visit.scene.RunUntil([&] { return IsFree(visit.scene.store(), visit.unit) && !customer.HasClaim(); }, 6.0f));
    EXPECT_EQ(customer.Inventory().size(), c.buys ? 1u : 0u);
    const std::string line = BubbleText(customer);
    if (c.buys) {
        EXPECT_EQ(line, "");
    } else {
        EXPECT_NE(line.find(visit.product->Name()), std::string::npos) << line;
        EXPECT_EQ(line.find("{product}"), std::string::npos) << line;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Customers, Willingness,
    ::testing::Values(WillingnessCase{"AtTheMarketPriceWithNoMarkUpAllowed", 1, 1, 0, 0.0f, true},
                      WillingnessCase{"ACentAboveTheMarketPriceWithNoMarkUpAllowed", 1, 1, 1, 0.0f, false},
                      WillingnessCase{"AtTwiceTheMarketPriceWithTheWidestFactor", 2, 1, 0, 1.0f, true},
                      WillingnessCase{"ACentPastTwiceTheMarketPrice", 2, 1, 1, 1.0f, false},
                      WillingnessCase{"HalfAgainWithinTheDrawnFactor", 3, 2, 0, 0.75f, true},
                      WillingnessCase{"HalfAgainPastTheDrawnFactor", 3, 2, 0, 0.7f, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CustomerVisit, NothingFreeOrNothingStockedBuysNothingAndLeavesWithANotFoundLine) {
    for (const bool hasEmptyUnit : {false, true}) {
        SCOPED_TRACE(hasEmptyUnit ? "a unit with empty shelves" : "no free unit");
        CustomerStore scene;
        ShelvingUnit* unit = hasEmptyUnit ? &scene.Unit({0, 0, 1}, nullptr, 0, 180.0f) : nullptr;
        Customer& customer =
            scene.Spawn({0, 0, 0}, hasEmptyUnit ? std::vector<float>{0.0f, 0.9f} : std::vector<float>{0.9f});
        ASSERT_TRUE(scene.RunUntil([&] { return customer.CurrentChatBubble() != nullptr; }, 3.0f));
        EXPECT_TRUE(customer.Inventory().empty());
        const Dialogue* notFound = GameConfig::Instance()->NotFoundDialogue();
        const std::string line = BubbleText(customer);
        EXPECT_TRUE(std::any_of(notFound->lines.begin(), notFound->lines.end(), [&](const Dialogue::Line& l) {
            return l.Text == line;
        })) << line;
        if (unit) {
            EXPECT_TRUE(IsFree(scene.store(), *unit)) << "given back silently";
            EXPECT_FALSE(customer.HasClaim());
        }
    }
}

TEST(CustomerVisit, APickWhoseHandNeverArrivesEndsAfterTheBoundedWait) {
    Visit visit;
    visit.scene.Price(*visit.product, 1);
    Customer& customer = visit.scene.Spawn(visit.unit.Front(), {0.0f, 0.0f, 0.0f, 0.9f});
    // A figure whose picks carry no event and never return to "Idle".
    auto silent = std::make_shared<engine::AnimatorController>("Silent");
    silent->AddBool("IsMoving")
        .AddBool("IsPaying")
        .AddTrigger("PickLow")
        .AddTrigger("PickMedium")
        .AddTrigger("PickHigh");
    silent->AddState("Standing", 1.0f, true);
    customer.GetComponent<engine::Animator>()->SetController(silent);
    const int before = visit.unit.Shelves()[0]->Quantity() + visit.unit.Shelves()[1]->Quantity();

    visit.scene.RunFor(customer.pickTimeout);
    EXPECT_TRUE(customer.HasClaim()) << "still waiting within the bound";
    ASSERT_TRUE(visit.scene.RunUntil([&] { return !customer.HasClaim(); }, 2 * customer.pickTimeout + 1.0f));
    EXPECT_EQ(customer.Inventory().size(), 1u);
    EXPECT_TRUE(IsFree(visit.scene.store(), visit.unit));
    EXPECT_EQ(visit.unit.Shelves()[0]->Quantity() + visit.unit.Shelves()[1]->Quantity(), before - 1);
}

TEST(CustomerVisit, AFridgeVisitedIsShutWhenTheCustomerMovesOnButNotWhenItComesBack) {
    CustomerStore scene;
    auto chilled = scene.base.ProductOf(Section::Fridge);
    scene.Price(*chilled, 1);
    ShelvingUnit& fridge = scene.Unit({-2, 0, 1}, chilled, 3, 180.0f, "Fridge");
    ShelvingUnit& shelf = scene.Unit({2, 0, 1}, scene.ShelfProduct(), 3, 180.0f);
    ASSERT_EQ(scene.store().ShelvingUnits().front().Get(), &fridge);
    ASSERT_FALSE(fridge.IsOpen());

    // A unit goes back to the end of the free set: the fridge is first, then last, then the shelf is first.
    // Each visit draws the unit, the shelf and the price factor, then whether to go on.
    Customer& customer =
        scene.Spawn(fridge.Front(), {0.0f, 0.0f, 0.0f, 0.1f, 0.99f, 0.0f, 0.0f, 0.1f, 0.0f, 0.0f, 0.0f, 0.9f});
    ASSERT_TRUE(scene.RunUntil([&] { return customer.Inventory().size() == 1; }, 5.0f));
    ASSERT_TRUE(scene.RunUntil([&] { return fridge.IsOpen(); }, 1.0f)) << "opened to take the product";
    ASSERT_TRUE(scene.RunUntil([&] { return customer.Inventory().size() == 2; }, 8.0f));
    EXPECT_TRUE(fridge.IsOpen()) << "the same fridge again: its door stays open";
    ASSERT_TRUE(scene.RunUntil([&] { return customer.CurrentShelvingUnit() == &shelf; }, 8.0f));
    EXPECT_TRUE(scene.RunUntil([&] { return !fridge.IsOpen(); }, 1.0f)) << "shut on moving on";
}

TEST(CustomerLeaving, AskToLeaveGivesBackOnlyAUnitTheCustomerStillHolds) {
    CustomerStore scene;
    const auto product = scene.ShelfProduct();
    ShelvingUnit& unit = scene.Unit({0, 0, 6}, product, 4, 180.0f);

    // A walks to the unit: asked to leave on the way, it puts its claim back.
    Customer& first = scene.Spawn({0, 0, 0}, {0.0f});
    scene.Step();
    ASSERT_TRUE(first.HasClaim());
    ASSERT_FALSE(IsFree(scene.store(), unit));
    first.AskToLeave();
    EXPECT_TRUE(IsFree(scene.store(), unit));
    EXPECT_FALSE(first.HasClaim());

    // B now claims it; A, asked again, must not hand B's unit to a third customer.
    Customer& second = scene.Spawn({1, 0, 0}, {0.0f});
    scene.Step();
    ASSERT_TRUE(second.HasClaim());
    first.AskToLeave();
    EXPECT_FALSE(IsFree(scene.store(), unit)) << "the unit stays B's";

    // A customer holding products ignores the request.
    Customer& third = scene.Spawn({2, 0, 0});
    third.Inventory().push_back(product);
    third.AskToLeave();
    scene.Step();
    EXPECT_EQ(third.Inventory().size(), 1u);
}

TEST(CheckoutQueue, SlotsRunAlongTheLaneFromTheCheckoutPoint) {
    CustomerStore scene;
    CheckoutCounter& counter = *scene.counter;
    engine::Vector3 look;
    const engine::Vector3 head = counter.GetQueuePosition(0, look);
    EXPECT_NEAR(glm::length(head - counter.GetTransform().TransformPoint(counter.checkoutPoint)), 0.0f, 1e-5f);
    engine::Vector3 toCashier = CounterAt + engine::Vector3{0.75f, 0, -0.35f} - head; // the cashier stands behind
    EXPECT_GT(glm::dot(look, toCashier), 0.0f) << "the head of the line faces the cashier";
    EXPECT_NEAR(glm::length(look), 1.0f, 1e-5f);

    const engine::Vector3 third = counter.GetQueuePosition(3, look);
    EXPECT_NEAR(glm::length(third - (head + engine::Vector3{0, 0, 1.5f})), 0.0f, 1e-5f);
    EXPECT_NEAR(glm::length(look - engine::Vector3{0, 0, -1}), 0.0f, 1e-5f);

    // Turning the counter moves its checkout point but not the direction of the line.
    counter.GetTransform().SetRotation(engine::Euler(0, 0, 0));
    const engine::Vector3 turnedHead = counter.GetQueuePosition(0, look);
    EXPECT_GT(glm::length(turnedHead - head), 0.1f);
    EXPECT_NEAR(glm::length(counter.GetQueuePosition(2, look) - (turnedHead + engine::Vector3{0, 0, 1})), 0.0f, 1e-5f);
}

TEST(CheckoutQueue, CustomersMoveUpOnlyForwardAsTheLineShortens) {
    CustomerStore scene;
    const auto product = scene.ShelfProduct();
    std::vector<Customer*> line;
    // No free unit: each draw of 0.9 ends shopping at once, and the product handed over sends it to the line.
    for (int i = 0; i < 2; ++i) {
        Customer& c = scene.Spawn({2.0f, 0, 4.0f + i}, {0.9f});
        c.Inventory().push_back(product);
        line.push_back(&c);
        scene.Step();
    }
    EXPECT_EQ(line[0]->QueueNumber(), 0);
    EXPECT_EQ(line[1]->QueueNumber(), 1);
    engine::Vector3 look;
    const engine::Vector3 slot1 = scene.counter->GetQueuePosition(1, look);
    ASSERT_TRUE(scene.RunUntil([&] { return glm::length(line[1]->GetTransform().Position() - slot1) < 0.3f; }, 10.0f));
    scene.RunFor(1.0f); // arrived and turned: now it only polls its place

    // The head leaves the line: the one behind walks up within a tenth of a second of noticing.
    const engine::Ref<Customer> head(line[0]);
    line[0]->StartRoutine(scene.store().CustomerLeave(head));
    scene.RunFor(0.12f);
    EXPECT_EQ(line[1]->QueueNumber(), 0);
    const engine::Vector3 slot0 = scene.counter->GetQueuePosition(0, look);
    EXPECT_TRUE(scene.RunUntil([&] { return glm::length(line[1]->GetTransform().Position() - slot0) < 0.3f; }, 5.0f));
}

} // namespace
} // namespace customers_tests
