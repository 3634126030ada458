#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Types.h"
#include "engine/routine/Routine.h"

#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

namespace Quillmarsh::Aislewise {

class Cashier;
class Product;
class ShelvingUnit;

/// One shopper: walks in on a navigation agent, visits free shelving units, takes products whose price it
/// accepts, complains about what it cannot find or finds overpriced, queues, pays and hands itself to the
/// store manager's leave routine.
class Customer : public engine::Component {
public:
    /// The products taken so far, in the order taken; the list itself (the checkout clears it after payment).
    std::vector<std::shared_ptr<const Product>>& Inventory() { return inventory; }
    const std::vector<std::shared_ptr<const Product>>& Inventory() const { return inventory; }

    /// Holds out cash or a card until a hired cashier takes it, or the player taps it.
    engine::Routine HandsPayment(bool isUsingCash, engine::Ref<Cashier> cashier);
    /// Walks to the position and ends on arrival.
    engine::Routine MoveTo(engine::Vector3 position);
    /// An empty-handed customer stops shopping and walks out; one holding products goes on to pay.
    void AskToLeave();
    /// The pick animations' event: the hand has reached the product.
    void OnPick();

protected:
    void Awake() override;

private:
    std::vector<std::shared_ptr<const Product>> inventory;
    int32_t queueNumber = std::numeric_limits<int32_t>::max();
    bool isPicking = false;
};

} // namespace Quillmarsh::Aislewise
