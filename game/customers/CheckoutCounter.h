#pragma once
#include "engine/base/Decimal.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Bounds.h"
#include "engine/math/Types.h"
#include "engine/routine/Routine.h"
#include "game/player/IInteractable.h"

#include <cstdint>
#include <memory>
#include <vector>

class PlayerController;

namespace engine {
class GameObject;
class SpriteRenderer;
} // namespace engine
namespace engine::ui {
class Text;
}

namespace Quillmarsh::Aislewise {

class CashRegister;
class Cashier;
class CheckoutItem;
class Customer;
class PaymentTerminal;

/// The store's checkout counter: queue slots, laying a customer's products on the counter top, the player's
/// cashier mode and scanning, a hired cashier's scanning, and the payment that follows the last scan.
class CheckoutCounter : public engine::Component, public IInteractable {
public:
    enum class State : int32_t { Standby = 0, Placing = 1, Scanning = 2, CashPay = 3, CardPay = 4 };

    // Scene data; the values are the class defaults.
    /// Counter-local spot where the customer at the head of the queue stands.
    engine::Vector3 checkoutPoint{0, 0, 0};
    /// World direction in which the queue extends from the checkout point (not turned with the counter).
    engine::Vector3 liningDirection{-1, 0, 0};
    /// Counter-local point where scanned items fly to.
    engine::Vector3 packingPoint{0, 0, 0};
    /// Counter-local point where the change counted out lands.
    engine::Vector3 moneyPoint{0, 0, 0};
    /// Counter-local area of the counter top on which products are laid (its bottom face is the top).
    engine::Bounds placementBounds;
    /// Tries per product to find a free spot.
    int32_t maxPlacementAttempts = 100;
    /// Seconds between a hired cashier's scans.
    float autoScanTime = 1.0f;
    engine::Ref<engine::ui::Text> monitorText;
    /// One image per entry of `denominations`, in the same order.
    std::vector<std::string> moneySprites;
    /// Shown only while a cashier is hired; its place serves also while hidden.
    engine::Ref<Cashier> cashier;
    /// The view while the player works the counter.
    engine::Ref<engine::GameObject> cashierCamera;
    engine::Ref<engine::ui::Text> payMethod;
    engine::Ref<engine::ui::Text> payAmount;
    engine::Ref<engine::ui::Text> changeAmount;
    engine::Ref<engine::ui::Text> totalAmount;
    engine::Ref<engine::ui::Text> giveAmount;
    engine::Ref<engine::ui::Text> computerState;
    /// Notes and coins in cents, largest first.
    std::vector<int32_t> denominations{5000, 2000, 1000, 500, 100, 50, 25, 10, 5, 1};

    /// Enters cashier mode, or says a hired cashier is already working here.
    void Interact(PlayerController& player) override;
    void OnFocused() override;
    void OnDefocused() override;

    State CurrentState() const { return currentState; }
    bool HasCashier() const { return hasCashier; }
    /// Shows or hides the cashier model; hiring during a scan starts the cashier's scanning.
    void SetHasCashier(bool value);
    /// World position of queue slot `queueNumber`; `lookDirection` receives the direction to face there.
    engine::Vector3 GetQueuePosition(int32_t queueNumber, engine::Vector3& lookDirection) const;
    /// Lays the customer's products on the counter and ends in `Scanning`; the caller runs it to its end. What
    /// cannot be laid leaves the basket; with nothing laid the customer is let go unpaid and it ends in `Standby`.
    engine::Routine PlaceProducts(engine::Ref<Customer> customer);
    /// A price in whole cents, fractions of a cent dropped: what a sale counts for the revenue mission.
    static int32_t RevenueCents(engine::Decimal price);

    // Read-only views for the heads-up display and for tests.
    engine::Decimal TotalPrice() const { return totalPrice; }
    engine::Decimal CustomerMoney() const { return customerMoney; }
    /// Cents counted out so far.
    int32_t GivenChange() const { return givenChange; }
    /// The items on the counter not yet scanned, in the order laid.
    const std::vector<engine::Ref<CheckoutItem>>& CheckoutItems() const { return checkoutItems; }
    size_t MoneyModelCount() const { return moneyRenderers.size(); }
    /// The player in cashier mode; null when nobody works the counter.
    PlayerController* Player() const;
    Customer* CurrentCustomer() const;

protected:
    void Awake() override;

private:
    // Cashier mode and scanning.
    void ActivateReturnButton();
    void LeaveCashierMode();
    void HandleScanning(const engine::Ref<CheckoutItem>& item);
    void ScanItem(CheckoutItem& item);
    engine::Routine AutoScan();
    void StartAutoScan();
    void UpdateMonitorText();
    /// Writes the screen as it reads in `state`, whatever the counter's own state is.
    void ShowMonitorFor(State state);
    CashRegister* cashRegister() const;
    PaymentTerminal* paymentTerminal() const;

    // Payment.
    void StartPayment();
    engine::Routine ProcessPayment();
    engine::Decimal GetRandomPaymentOption();
    bool HasExactChange(int32_t amount);
    int32_t GetRoundedUpAmount(int32_t amount) const;
    int32_t GetSmallestExcessAmount(int32_t amount) const;
    int32_t GetHigherDenomination(int32_t amount) const;
    void UpdateGivenChange(int32_t amount);
    void ClearGivenChange();
    void CheckGivenChange();
    void CheckEnteredAmount(engine::Decimal amount);
    void SpawnMoneyRenderer(int32_t amount);
    engine::Routine ClearMoneyRenderers(engine::Vector3 endPosition, float duration);
    engine::Vector3 CashierPlace() const;

    State currentState = State::Standby;
    bool hasCashier = false;
    engine::Ref<PlayerController> player;
    engine::Ref<Customer> currentCustomer;
    std::vector<engine::Ref<CheckoutItem>> checkoutItems;
    engine::Decimal totalPrice;
    engine::Decimal customerMoney;
    int32_t givenChange = 0;
    std::vector<engine::Ref<engine::GameObject>> moneyRenderers;
    bool isComplete = false;
    engine::RoutineHandle autoScanRoutine;
    engine::RoutineHandle paymentRoutine;
    engine::EventToken drawToken;
    engine::EventToken clearToken;
    engine::EventToken confirmToken;
    engine::EventToken terminalToken;
};

} // namespace Quillmarsh::Aislewise
