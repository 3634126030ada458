/*
 * Checkout tests that take one customer from laying products, through scanning and a cash or card
 * payment, back to standby. A test builds a Checkout from prices in cents, then calls its helpers
 * in the order of a sale: work the counter, place, scan, take the hand-over. Payment then goes
 * through the register or the terminal, or a hired cashier settles it. Random draws are scripted
 * and shared by the whole program, so the payment's draws are set after the laying has used its
 * own and before the last scan, which starts the payment. Time passes only while the scene runs,
 * so waits sit just short of or just past a deadline.
 */
#include "tests/game_customers/CustomersFixture.h"

#include "engine/physics/BoxCollider.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/player/PlayerController.h"

#include <gtest/gtest.h>

namespace customers_tests {
namespace {

using State = CheckoutCounter::State;

// Amounts are passed as text so that no binary float comes between the literal and the exact
// decimal. The parse result is dereferenced unchecked, so the text must be a valid number.
engine::Decimal Dollars(const char* text) {
    return *engine::Decimal::Parse(text);
}

// Gives an empty string when the label is absent, so a comparison fails with a readable message
// instead of dereferencing null. The colour tag is part of the text that callers compare.
std::string GiveText(const CheckoutCounter& counter) {
    return counter.giveAmount ? counter.giveAmount->text : "";
}

TEST(CheckoutPlacing, ProductsJumpOntoTheCounterOneAfterAnotherAndScanningFollows) {
    Checkout checkout({199, 250, 305});
    CheckoutCounter& counter = *checkout.scene.counter;
    checkout.WaitForPlacing();
    EXPECT_EQ(counter.CurrentCustomer(), checkout.customer);
    // At 0.3 s a product the third is still on its way at 0.85 s, and at 0.95 s the laying is
    // over.
    checkout.scene.RunFor(0.85f);
    EXPECT_EQ(counter.CurrentState(), State::Placing) << "three products take 0.9 s";
    checkout.scene.RunFor(0.1f);
    ASSERT_EQ(counter.CurrentState(), State::Scanning);
    ASSERT_EQ(counter.CheckoutItems().size(), 3u);

    const int itemLayer = LayerMaskExtensions::ToSingleLayer(GameConfig::Instance()->CheckoutItemLayer());
    // The middle of the bottom face of the placement bounds, taken from the counter's own space to
    // the world, because the counter may stand anywhere and be turned.
    const engine::Vector3 top = counter.GetTransform().TransformPoint(
        {counter.placementBounds.center.x, counter.placementBounds.Min().y, counter.placementBounds.center.z});
    for (size_t i = 0; i < 3; ++i) {
        const CheckoutItem& item = *counter.CheckoutItems()[i];
        EXPECT_EQ(item.Product(), checkout.customer->Inventory()[i]) << "laid in the order picked";
        EXPECT_EQ(item.GetGameObject().Layer(), itemLayer);
        const engine::Vector3 at = item.GetTransform().Position();
        EXPECT_NEAR(at.y, top.y, 1e-3f) << "standing on the counter top";
        // Height is checked above, so only the horizontal distance counts here. The exact spot is
        // left open because the placement picks it.
        EXPECT_LT(glm::length(engine::Vector3{at.x - top.x, 0, at.z - top.z}), 1.0f);
        EXPECT_NEAR(item.GetTransform().LocalScale().x, 1.0f, 1e-4f);
    }
}

TEST(CheckoutPlacing, AProductWithNoFreeSpotIsLaidAtTheLastTryWithAWarning) {
    Checkout checkout({199});
    CheckoutCounter& counter = *checkout.scene.counter;
    // Something on the checkout-item layer covers the whole counter top.
    engine::GameObject* clutter = engine::GameObject::Create("Clutter");
    clutter->SetLayer(LayerMaskExtensions::ToSingleLayer(GameConfig::Instance()->CheckoutItemLayer()));
    // Centred on the placement bounds and 4 by 4 across, the box leaves no try without an overlap.
    clutter->GetTransform().SetPosition(counter.GetTransform().TransformPoint(counter.placementBounds.center));
    clutter->AddComponent<engine::BoxCollider>()->size = {4, 1, 4};

    // Frames are counted, not seconds: at least one must pass for each attempt, so a search that
    // fails is spread over many frames rather than stalling one.
    const int64_t start = engine::Time::frameCount;
    checkout.Place();
    EXPECT_GE(engine::Time::frameCount - start, counter.maxPlacementAttempts);
    ASSERT_EQ(counter.CheckoutItems().size(), 1u);
    const std::string model = checkout.customer->Inventory().front()->Model();
    EXPECT_TRUE(checkout.scene.world().Log().Contains("Could not place product '" + model +
                                                      "' after 100 attempts. Placing at last attempted position."));
}

TEST(CheckoutScanning, EachItemCountsOnceAndThePaymentStartsOnce) {
    Checkout checkout({199, 305});
    checkout.WorkTheCounter();
    checkout.Place();
    CheckoutCounter& counter = *checkout.scene.counter;
    const int32_t experience = checkout.scene.data().Data().CurrentExperience;
    const int32_t level = checkout.scene.data().Data().CurrentLevel;

    // Refs rather than plain pointers: an item is destroyed after its flight, and a Ref then tests
    // false, which the check further down relies on.
    engine::Ref<CheckoutItem> first = counter.CheckoutItems()[0];
    engine::Ref<CheckoutItem> second = counter.CheckoutItems()[1];
    first->Scan();
    first->Scan(); // flying to the packing point, still tappable
    EXPECT_EQ(counter.TotalPrice(), Dollars("1.99"));
    EXPECT_EQ(counter.CheckoutItems().size(), 1u);
    EXPECT_FALSE(checkout.scene.base.IsShown(ActionType::Return)) << "no leaving once scanning has begun";

    engine::Random::Script({0.1f, 0.5f, 0.0f});
    second->Scan();
    // Read with no step in between: scanning the last item starts the payment within the same
    // call.
    const State paying = counter.CurrentState();
    EXPECT_TRUE(paying == State::CashPay || paying == State::CardPay);
    second->Scan();
    EXPECT_EQ(counter.TotalPrice(), Dollars("5.04"));
    // Two scans are far from a level: the experience is plainly two more.
    ASSERT_EQ(checkout.scene.data().Data().CurrentLevel, level);
    // Four calls to Scan on two items earn two points, so repeated scans add no experience either.
    EXPECT_EQ(checkout.scene.data().Data().CurrentExperience, experience + 2);
    checkout.scene.RunFor(0.4f);
    EXPECT_FALSE(first) << "scanned items are packed away";
    EXPECT_EQ(counter.CurrentState(), paying);
}

TEST(CheckoutScanning, ATapOnAnItemScansItButNotWhileProductsAreBeingLaid) {
    Checkout checkout({199, 305});
    checkout.WorkTheCounter();
    CheckoutCounter& counter = *checkout.scene.counter;
    checkout.WaitForPlacing();
    // The first product is down after 0.3 s and the second lands at 0.6 s, so at 0.4 s just one
    // item can be tapped while the counter is still placing.
    checkout.scene.RunFor(0.4f);
    ASSERT_EQ(counter.CurrentState(), State::Placing);
    ASSERT_EQ(counter.CheckoutItems().size(), 1u);
    // An item's position is at its foot, on the counter top. The 3 cm lift aims the tap at the
    // body of the product.
    const engine::Vector3 first = counter.CheckoutItems()[0]->GetTransform().Position() + engine::Vector3{0, 0.03f, 0};
    checkout.scene.TapAt(first);
    EXPECT_EQ(counter.TotalPrice(), engine::Decimal(0)) << "no scan while the counter is laying products";

    ASSERT_TRUE(checkout.scene.RunUntil([&] { return counter.CurrentState() == State::Scanning; }, 2.0f));
    checkout.scene.TapAt(first);
    EXPECT_EQ(counter.CheckoutItems().size(), 1u);
    EXPECT_GT(counter.TotalPrice(), engine::Decimal(0));
}

// Whole cents are kept and any fraction is cut off, so 12.345 gives 1234. The 0.29 case guards
// against binary floating point, where 0.29 * 100 falls just under 29 and would be cut to 28.
TEST(CheckoutScanning, RevenueCountsTheExactCents) {
    for (const auto& [price, cents] :
         std::vector<std::pair<const char*, int32_t>>{{"0.29", 29}, {"2.99", 299}, {"12.345", 1234}, {"0.01", 1}})
        EXPECT_EQ(CheckoutCounter::RevenueCents(Dollars(price)), cents) << price;
}

struct CashOptionCase {
    const char* name;
    int32_t totalCents;
    /// The draws after the laying: cash or card, then (below $50 only) the exact option, then the pick.
    std::vector<float> draws;
    const char* paid;
    // Whether a second Value draw is made before the pick. It is expected for a total of exactly
    // 50.00 too, as the 5000 case shows, and not for 73.20.
    bool drawsExactOption;
};

class CashOptions : public ::testing::TestWithParam<CashOptionCase> {};

TEST_P(CashOptions, TheCustomerHandsOverOneOfTheListedAmounts) {
    const CashOptionCase& c = GetParam();
    Checkout checkout({c.totalCents});
    checkout.WorkTheCounter();
    checkout.Place({0.5f, 0.5f, 0.5f});
    engine::Random::Script(c.draws);
    // Cleared after the laying, so the log holds the payment's draws alone and can be compared as
    // a whole sequence.
    engine::Random::ClearDrawLog();
    engine::Random::EnableDrawLog(true);
    checkout.ScanAll();
    checkout.TakeHandOver();
    engine::Random::EnableDrawLog(false);

    CheckoutCounter& counter = *checkout.scene.counter;
    ASSERT_EQ(counter.CurrentState(), State::CashPay);
    EXPECT_EQ(counter.CustomerMoney(), Dollars(c.paid));
    std::vector<engine::RandomDraw::Kind> kinds;
    for (const engine::RandomDraw& draw : engine::Random::DrawLog())
        kinds.push_back(draw.kind);
    using K = engine::RandomDraw::Kind;
    // The order matters as much as the count: one draw more or less would shift the values that
    // every later scripted choice receives.
    const std::vector<K> expected =
        c.drawsExactOption ? std::vector<K>{K::Value, K::Value, K::IntRange} : std::vector<K>{K::Value, K::IntRange};
    EXPECT_EQ(kinds, expected);
    EXPECT_TRUE(checkout.scene.cashRegister().AllowsDrawing());
    // For a total of 12.34 paid with 50.00 the label reads $37.66, and paid exactly it reads
    // $0.00.
    EXPECT_EQ(counter.changeAmount->text,
              "$" + engine::NumberFormat::N2(counter.CustomerMoney() - counter.TotalPrice()));
}

// The last draw picks from the list: 0.0 takes its first entry and 0.99 its last. For 12.34, a
// second draw of 0.1 puts the exact total at the front, while 0.5 leaves it out and 50.00 comes
// first. The last entry is the total rounded up to five dollars, 15.00. For 73.20 the total is in
// the list without a draw of its own.
INSTANTIATE_TEST_SUITE_P(
    Checkout, CashOptions,
    ::testing::Values(CashOptionCase{"ExactTotalDrawnIntoTheList", 1234, {0.1f, 0.1f, 0.0f}, "12.34", true},
                      CashOptionCase{"LargestNoteBelowFiftyDollars", 1234, {0.1f, 0.5f, 0.0f}, "50.00", true},
                      CashOptionCase{"NextFiveDollars", 1234, {0.1f, 0.5f, 0.99f}, "15.00", true},
                      CashOptionCase{"ACentPaidWithFiveDollars", 1, {0.1f, 0.2f, 0.99f}, "5.00", true},
                      CashOptionCase{"FiftyDollarsIsTheNoteItself", 5000, {0.1f, 0.2f, 0.99f}, "50.00", true},
                      CashOptionCase{"AboveFiftyTheTotalItself", 7320, {0.1f, 0.0f}, "73.20", false},
                      CashOptionCase{"AboveFiftyTheNextFiveDollars", 7320, {0.1f, 0.99f}, "75.00", false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CheckoutCash, ChangeIsCountedWithinThePlayersMeansAndConfirmedOnce) {
    Checkout checkout({1234});
    // Change may not exceed the player's money plus the customer's note, so 10.00 here and the
    // 50.00 note set a limit of 60.00.
    checkout.scene.data().SetPlayerMoney(Dollars("10.00"));
    checkout.WorkTheCounter();
    checkout.Place({0.5f, 0.5f, 0.5f});
    engine::Random::Script({0.1f, 0.5f, 0.0f}); // cash, 50.00
    checkout.ScanAll();
    checkout.scene.RunFor(0.5f);
    checkout.scene.TapAt(checkout.customer->GetTransform().Position() + engine::Vector3{0, 0.2f, 0});
    checkout.scene.RunFor(0.6f);
    EXPECT_FALSE(checkout.scene.cashRegister().AllowsDrawing()) << "a tap beside the note takes nothing";
    checkout.TakeHandOver();
    CheckoutCounter& counter = *checkout.scene.counter;
    CashRegister& reg = checkout.scene.cashRegister();
    ASSERT_EQ(counter.CustomerMoney(), Dollars("50.00"));

    // These add up to 37.65, one cent under the 37.66 due, so the refusal is tested right at its
    // edge.
    for (int32_t cents : {2000, 1000, 500, 100, 100, 50, 10, 5})
        reg.Draw(cents);
    EXPECT_EQ(counter.GivenChange(), 3765);
    EXPECT_EQ(GiveText(counter), "<color=yellow>$37.65");
    reg.confirmButton->Press();
    EXPECT_EQ(checkout.scene.LastMessage(), "Insufficient change. Please provide the correct amount.");
    EXPECT_EQ(counter.CurrentState(), State::CashPay);
    reg.Draw(1);
    EXPECT_EQ(GiveText(counter), "<color=green>$37.66");

    reg.clearButton->Press();
    EXPECT_EQ(counter.GivenChange(), 0);
    EXPECT_EQ(GiveText(counter), "<color=yellow>$0.00");
    // The amount drops to zero at once, but the money models need time to fly back before they are
    // gone.
    checkout.scene.RunFor(0.4f);
    EXPECT_EQ(counter.MoneyModelCount(), 0u) << "the change went back to the till";

    reg.Draw(2000);
    reg.Draw(2000);
    reg.Draw(5000); // 90.00 is more than the player's 10.00 and the customer's 50.00 together
    EXPECT_EQ(counter.GivenChange(), 4000);
    reg.Draw(2000); // exactly 60.00 is still covered
    EXPECT_EQ(counter.GivenChange(), 6000);
    // Three notes of 20.00: the refused 50.00 left no model on the counter.
    EXPECT_EQ(counter.MoneyModelCount(), 3u);
    reg.clearButton->Press();
    // Drawn right after the clear, with no time run. Had the 60.00 still counted, these notes
    // would be over the limit and refused.
    reg.Draw(2000);
    reg.Draw(2000);

    // Two confirms in one frame: one sale, one credit.
    reg.confirmButton->Press();
    reg.confirmButton->Press();
    checkout.scene.Step();
    // 10.00 + 50.00 - 40.00 = 20.00. A second credit from the repeated press would show up here.
    EXPECT_EQ(checkout.scene.data().PlayerMoney(), Dollars("20.00")) << "50.00 taken, 40.00 given back";
    checkout.scene.RunFor(0.4f);
    EXPECT_EQ(counter.CurrentState(), State::Standby);
    EXPECT_TRUE(checkout.customer->Inventory().empty());
    EXPECT_EQ(counter.TotalPrice(), engine::Decimal(0));
    EXPECT_EQ(counter.CustomerMoney(), engine::Decimal(0));
    EXPECT_EQ(counter.GivenChange(), 0);
    EXPECT_FALSE(reg.AllowsDrawing());
    EXPECT_TRUE(checkout.scene.base.IsShown(ActionType::Return));
}

// One run of terminal keys for a total of 12.34. Keys are passed in order as text, and "back"
// removes the last character entered.
struct CardEntryCase {
    const char* name;
    std::vector<std::string> keys;
    bool accepted;
};

class CardEntries : public ::testing::TestWithParam<CardEntryCase> {};

TEST_P(CardEntries, OnlyTheTotalIsAccepted) {
    const CardEntryCase& c = GetParam();
    Checkout checkout({1234});
    const engine::Decimal before = checkout.scene.data().PlayerMoney();
    checkout.WorkTheCounter();
    checkout.Place({0.5f, 0.5f, 0.5f});
    engine::Random::Script({0.9f}); // card
    checkout.ScanAll();
    checkout.TakeHandOver();
    CheckoutCounter& counter = *checkout.scene.counter;
    PaymentTerminal& terminal = checkout.scene.terminal();
    ASSERT_EQ(counter.CurrentState(), State::CardPay);
    EXPECT_EQ(terminal.displayText->text, "$");

    for (const std::string& key : c.keys)
        terminal.Append(key);
    terminal.confirmButton->Press();
    // Time for an accepted payment to finish and the counter to return to standby. After a refusal
    // the card payment simply stays open for another entry.
    checkout.scene.RunFor(0.4f);
    if (c.accepted) {
        EXPECT_EQ(counter.CurrentState(), State::Standby);
        EXPECT_EQ(checkout.scene.data().PlayerMoney(), before + Dollars("12.34"));
        EXPECT_FALSE(terminal.AllowsInput());
    } else {
        EXPECT_EQ(counter.CurrentState(), State::CardPay);
        EXPECT_EQ(checkout.scene.LastMessage(), "Invalid amount. Please enter a valid amount.");
        EXPECT_EQ(checkout.scene.data().PlayerMoney(), before);
        // Keys past the limit are dropped, so forty nines leave an entry no longer than
        // MaxEntryLength.
        EXPECT_LE(terminal.EnteredAmount().size(), PaymentTerminal::MaxEntryLength);
    }
}

// Entries are compared by value, not as text: 12.340 equals 12.34. A second point is dropped, so 1
// 2 . 3 . 4 also reads 12.34, whereas 1 2 . 3 is 12.30 and is refused. An empty entry and a lone
// point hold no number and are refused with the same message.
INSTANTIATE_TEST_SUITE_P(
    Checkout, CardEntries,
    ::testing::Values(CardEntryCase{"TheTotal", {"1", "2", ".", "3", "4"}, true},
                      CardEntryCase{"TheTotalWithATrailingZero", {"1", "2", ".", "3", "4", "0"}, true},
                      CardEntryCase{"ASecondPointIsIgnored", {"1", "2", ".", "3", ".", "4"}, true},
                      CardEntryCase{"CorrectedWithBack", {"1", "2", ".", "3", "5", "back", "4"}, true},
                      CardEntryCase{"ACentShort", {"1", "2", ".", "3"}, false}, CardEntryCase{"Empty", {}, false},
                      CardEntryCase{"OnlyAPoint", {"."}, false}, CardEntryCase{"Zero", {"0"}, false},
                      CardEntryCase{"FarTooLong", std::vector<std::string>(40, "9"), false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CheckoutCashier, AHiredCashierScansEverySecondAndTakesThePaymentByItself) {
    Checkout checkout({199, 305});
    // The player is not put at the counter, so nothing but the cashier can move the sale on.
    checkout.Place({0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f});
    CheckoutCounter& counter = *checkout.scene.counter;
    const engine::Decimal before = checkout.scene.data().PlayerMoney();
    const int32_t experience = checkout.scene.data().Data().CurrentExperience;

    // Hired in the middle of a sale, with two items waiting. The one-second beat counts from here,
    // so the scans fall at 1 s and 2 s and the payment at 3 s.
    counter.SetHasCashier(true);
    EXPECT_TRUE(counter.cashier->GetGameObject().IsActiveSelf());
    checkout.scene.RunFor(0.95f);
    EXPECT_EQ(counter.CheckoutItems().size(), 2u);
    checkout.scene.RunFor(0.1f);
    EXPECT_EQ(counter.CheckoutItems().size(), 1u) << "the first scan after a second";
    checkout.scene.RunFor(1.0f);
    EXPECT_EQ(counter.CheckoutItems().size(), 0u);
    // An empty counter is still in Scanning: unlike a player's last scan, the cashier's does not
    // start the payment in the same call.
    EXPECT_EQ(counter.CurrentState(), State::Scanning);
    checkout.scene.RunFor(1.0f);
    EXPECT_NE(counter.CurrentState(), State::Scanning) << "the payment a second after the last scan";

    // Hand-over (0.3 + 0.7 s and a frame), then the total a second later.
    checkout.scene.RunFor(1.9f);
    EXPECT_EQ(checkout.scene.data().PlayerMoney(), before);
    ASSERT_TRUE(checkout.scene.RunUntil([&] { return counter.CurrentState() == State::Standby; }, 0.3f));
    EXPECT_EQ(checkout.scene.data().PlayerMoney(), before + Dollars("5.04"));
    EXPECT_EQ(checkout.scene.data().Data().CurrentExperience, experience) << "the cashier's scans earn nothing";
    // Neither device was opened for input, whichever way the customer paid.
    EXPECT_FALSE(checkout.scene.cashRegister().AllowsDrawing());
    EXPECT_FALSE(checkout.scene.terminal().AllowsInput());
    EXPECT_TRUE(checkout.customer->Inventory().empty());

    // While hired, the counter is the cashier's.
    checkout.scene.counter->Interact(*checkout.scene.base.scene.player);
    EXPECT_EQ(checkout.scene.LastMessage(), "A cashier is already working here.");
    EXPECT_EQ(checkout.scene.base.State(), PlayerState::Free);
}

// Return is offered until the first scan. Taking it must undo all that working the counter set up:
// the player's state, the cashier camera and the counter's hold on the player.
TEST(CheckoutCounterMode, LeavingBeforeTheFirstScanRestoresThePlayer) {
    Checkout checkout({199});
    checkout.WorkTheCounter();
    EXPECT_EQ(checkout.scene.base.State(), PlayerState::Working);
    EXPECT_TRUE(checkout.scene.counter->cashierCamera->IsActiveSelf());
    ASSERT_TRUE(checkout.scene.base.IsShown(ActionType::Return));
    checkout.scene.base.Click(ActionType::Return);
    checkout.scene.Step();
    EXPECT_EQ(checkout.scene.base.State(), PlayerState::Free);
    EXPECT_FALSE(checkout.scene.counter->cashierCamera->IsActiveSelf());
    EXPECT_EQ(checkout.scene.counter->Player(), nullptr);
}

} // namespace
} // namespace customers_tests
