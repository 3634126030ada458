#include "game/customers/CheckoutCounter.h"

#include "engine/core/Transform.h"
#include "game/customers/Customer.h"

namespace Quillmarsh::Aislewise {

void CheckoutCounter::Awake() {}

void CheckoutCounter::Interact(PlayerController&) {}

void CheckoutCounter::OnFocused() {}

void CheckoutCounter::OnDefocused() {}

void CheckoutCounter::SetHasCashier(bool value) {
    hasCashier = value;
}

engine::Vector3 CheckoutCounter::GetQueuePosition(int32_t queueNumber, engine::Vector3& lookDirection) const {
    lookDirection = -liningDirection;
    return GetTransform().TransformPoint(checkoutPoint) + liningDirection * (static_cast<float>(queueNumber) * 0.5f);
}

engine::Routine CheckoutCounter::PlaceProducts(engine::Ref<Customer>) {
    co_return;
}

} // namespace Quillmarsh::Aislewise
