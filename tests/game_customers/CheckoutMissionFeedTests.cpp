// What the checkout reports to the mission chain, through the real counter, terminal and cashier: the shipped
// chain's "Perform Checkout" mission counts a payment the player takes, not one a hired cashier takes, and its
// "Collect Revenue" mission counts the exact cents of every item scanned.
#include "tests/game_customers/CustomersFixture.h"

#include "engine/ui/Button.h"
#include "game/missions/MissionManager.h"

#include <gtest/gtest.h>

namespace {

using namespace customers_tests;
using State = CheckoutCounter::State;

/// The shipped chain's checkout and revenue missions.
constexpr int kCheckoutMission = 5, kRevenueMission = 6;

struct FedCheckout : Checkout {
    explicit FedCheckout(int missionId) : Checkout({199, 305}) {
        engine::GameObject::Create("MissionManager")->AddComponent<MissionManager>();
        scene.data().Data().CurrentMission = MissionData(missionId);
        scene.Step();
    }
    int32_t Progress() { return scene.data().Data().CurrentMission->Progress; }

    /// The player scans both items and pays by card with the right total.
    void PlayerTakesACard() {
        WorkTheCounter();
        Place({0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f});
        engine::Random::Script({0.9f}); // card
        ScanAll();
        TakeHandOver();
        ASSERT_EQ(scene.counter->CurrentState(), State::CardPay);
        for (const char* key : {"5", ".", "0", "4"})
            scene.terminal().Append(key);
        scene.terminal().confirmButton->Press();
        scene.RunFor(0.4f);
        ASSERT_EQ(scene.counter->CurrentState(), State::Standby);
    }
};

TEST(CheckoutMissionFeed, APaymentThePlayerTakesCountsOnce) {
    FedCheckout checkout(kCheckoutMission);
    checkout.PlayerTakesACard();
    EXPECT_EQ(checkout.Progress(), 1);
    checkout.scene.terminal().confirmButton->Press();
    checkout.scene.Step(5);
    EXPECT_EQ(checkout.Progress(), 1) << "a second confirm after the sale counts nothing";
}

TEST(CheckoutMissionFeed, AHiredCashiersPaymentDoesNotCountForTheCheckoutMission) {
    FedCheckout checkout(kCheckoutMission);
    checkout.Place({0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f});
    checkout.scene.counter->SetHasCashier(true);
    ASSERT_TRUE(checkout.scene.RunUntil([&] { return checkout.customer->Inventory().empty(); }, 10.0f));
    EXPECT_EQ(checkout.Progress(), 0);
}

TEST(CheckoutMissionFeed, RevenueCountsTheExactCentsOfEveryScanByPlayerOrCashier) {
    {
        FedCheckout checkout(kRevenueMission);
        checkout.PlayerTakesACard();
        EXPECT_EQ(checkout.Progress(), 504);
    }
    FedCheckout checkout(kRevenueMission);
    checkout.Place({0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f});
    checkout.scene.counter->SetHasCashier(true);
    ASSERT_TRUE(checkout.scene.RunUntil([&] { return checkout.customer->Inventory().empty(); }, 10.0f));
    EXPECT_EQ(checkout.Progress(), 504);
}

} // namespace
