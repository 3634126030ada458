#pragma once
#include "engine/base/Decimal.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Bounds.h"
#include "engine/math/Types.h"
#include "engine/routine/Routine.h"
#include "game/player/IInteractable.h"

#include <cstdint>
#include <vector>

namespace Quillmarsh::Aislewise {

class Customer;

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
    /// Lays the customer's products on the counter and ends in `Scanning`; the caller runs it to its end.
    engine::Routine PlaceProducts(engine::Ref<Customer> customer);

protected:
    void Awake() override;

private:
    State currentState = State::Standby;
    bool hasCashier = false;
};

} // namespace Quillmarsh::Aislewise
