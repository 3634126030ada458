// The player bot at the checkout: taking the counter, scanning, the hand-over, change and card, and its books.
#include "tests/soak/SoakBot.h"

#include "tests/soak/SoakBotShared.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "game/customers/CashRegister.h"
#include "game/customers/CheckoutCounter.h"
#include "game/customers/CheckoutItem.h"
#include "game/customers/Customer.h"
#include "game/customers/HandAttachments.h"
#include "game/customers/PaymentTerminal.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerStateManager.h"
#include "game/player/UIManager.h"
#include "game/store/StoreManager.h"
#include "game/store/SummaryScreen.h"

#include <string>
#include <vector>

namespace soak {

using namespace Quillmarsh::Aislewise;
using engine::Decimal;

/// Books each payment once, whoever takes it: the total the counter showed while the customer paid, and the
/// items the customer laid out, once the total is cleared after the money came in.
void SoakBot::ObserveCheckout() {
    const StoreManager* store = StoreManager::Instance();
    CheckoutCounter* counter = store ? store->checkoutCounter.Get() : nullptr;
    if (!counter)
        return;
    const auto state = counter->CurrentState();
    const bool isPaying = state == CheckoutCounter::State::CashPay || state == CheckoutCounter::State::CardPay;
    Customer* current = counter->CurrentCustomer();
    // The price and the items are noted while the total still stands, because the booking below
    // runs only once it is gone. A zero total is never noted, so it cannot overwrite the amount
    // about to be booked.
    if (isPaying && current && counter->TotalPrice() > Decimal(0)) {
        // A different payer starts with both flags down. WorkCounter reads hasTapped, and a flag
        // left over from the previous customer would make it skip the tap on this one's cash or
        // card.
        if (payingCustomer.Get() != current) {
            payingCustomer = engine::Ref<Customer>(current);
            hasTapped = false;
            hasPaid = false;
        }
        payingTotal = counter->TotalPrice();
        // A cashier takes precedence over the kind of payment, so a card payment at a staffed
        // counter counts under byCashier and not under card.
        payingWay = counter->HasCashier() ? &PaymentWays::byCashier
                    : state == CheckoutCounter::State::CashPay ? &PaymentWays::cash
                                                              : &PaymentWays::card;
        payingItems = static_cast<int>(current->Inventory().size());
        return;
    }
    // Either sign ends the payment: the counter has left its paying states, or the total has
    // dropped to zero while it is still in one. With 12.50 and 3 items noted, customersPaid grows
    // by 12.50, sold by 3 and servedToday by 1. Emptying payingCustomer afterwards keeps later
    // calls from booking it again.
    if (payingCustomer.Raw() != nullptr && !hasPaid && (!isPaying || counter->TotalPrice() == Decimal(0))) {
        hasPaid = true;
        money.customersPaid += payingTotal;
        products.sold += payingItems;
        ++servedToday;
        ++(paymentsToday.*payingWay);
        payingCustomer = {};
    }
}

// ---- The checkout ----

void SoakBot::Serve() {
    UIManager* display = UIManager::Instance();
    const auto isSummaryUp = [&] {
        const SummaryScreen* summary = display ? display->SummaryScreen() : nullptr;
        return summary && summary->IsShown();
    };
    // A whole day at the fastest clock is under a quarter of an hour of simulated time.
    for (int frame = 0; frame < 60 * 60 * 30 && !isSummaryUp(); ++frame) {
        // The bound is 108,000 passes, half an hour at 1/60 s a step, so a summary that never
        // comes up ends the loop instead of hanging the run.
        WorkCounter();
        Step();
    }
}

// Does at most one stage of the checkout per call and reads the counter's state afresh each time,
// so Serve has to keep calling it. Between calls only hasTapped remembers progress within a
// payment.
void SoakBot::WorkCounter() {
    StoreManager* store = StoreManager::Instance();
    CheckoutCounter* counter = store ? store->checkoutCounter.Get() : nullptr;
    PlayerController* player = Player();
    if (!counter || !player || counter->HasCashier())
        return;
    const auto state = counter->CurrentState();
    const PlayerState playerState = player->StateManager().CurrentState();
    if (playerState == PlayerState::Free && (state != CheckoutCounter::State::Standby || !store->LiningCustomers().empty())) {
        StandBefore(counter->GetGameObject(), 0.8f);
        player->SetInteractable(counter);
        return;
    }
    if (playerState != PlayerState::Working)
        return;
    if (state == CheckoutCounter::State::Scanning) {
        // Works on a copy of the list and looks each item up again, so the loop stays valid if a
        // scan changes the counter's own list or removes an item.
        std::vector<engine::Ref<CheckoutItem>> items = counter->CheckoutItems();
        for (const auto& item : items)
            if (CheckoutItem* checkoutItem = item.Get())
                checkoutItem->Scan();
        return;
    }
    Customer* customer = counter->CurrentCustomer();
    if (!customer || (state != CheckoutCounter::State::CashPay && state != CheckoutCounter::State::CardPay))
        return;
    UIManager* display = UIManager::Instance();
    CashRegister* reg = display ? display->CashRegister() : nullptr;
    PaymentTerminal* terminal = display ? display->PaymentTerminal() : nullptr;
    if (!hasTapped) {
        HandAttachments* hand = customer->GetComponent<HandAttachments>();
        engine::GameObject* held = nullptr;
        if (hand && hand->Cash() && hand->Cash()->IsActiveSelf())
            held = hand->Cash();
        else if (hand && hand->Card() && hand->Card()->IsActiveSelf())
            held = hand->Card();
        if (!held)
            return;
        Wait(0.5f); // the arm comes up
        if (!held->IsActiveInHierarchy())
            return;
        TapAt(held->GetTransform().Position());
        // The tap counts only once the register or the terminal accepts input. If neither does
        // within a second, hasTapped stays false and a later call taps again.
        if ((reg && reg->AllowsDrawing()) || (terminal && terminal->AllowsInput()) ||
            WaitFor([&] { return (reg && reg->AllowsDrawing()) || (terminal && terminal->AllowsInput()); }, 1.0f))
            hasTapped = true;
        return;
    }
    if (state == CheckoutCounter::State::CashPay && reg && reg->AllowsDrawing()) {
        // Exact change from the register, the largest notes first.
        int64_t change = ((counter->CustomerMoney() - counter->TotalPrice()) * Decimal(100)).ToInt64() -
                         counter->GivenChange();
        // Change is in cents, less what was already handed out, so a repeated call does not pay
        // twice. For 6.35 due and notes of 500, 100, 20, 10 and 5, one of each is drawn. The test
        // for a positive note prevents an endless loop, since a zero note would never lower the
        // rest.
        for (int32_t note : counter->denominations)
            while (change >= note && note > 0) {
                reg->Draw(note);
                change -= note;
            }
        if (reg->confirmButton)
            reg->confirmButton->Press();
        Wait(0.5f);
    } else if (state == CheckoutCounter::State::CardPay && terminal && terminal->AllowsInput()) {
        // The terminal gets the total one character at a time, as from its keys; "12.50" would be
        // five entries.
        for (char c : counter->TotalPrice().ToString())
            terminal->Append(std::string(1, c));
        if (terminal->confirmButton)
            terminal->confirmButton->Press();
        Wait(0.5f);
    }
}

} // namespace soak
