#include "game/customers/Customer.h"

#include "game/customers/Cashier.h"
#include "game/store/StoreManager.h"

namespace Quillmarsh::Aislewise {

void Customer::Awake() {}

engine::Routine Customer::HandsPayment(bool, engine::Ref<Cashier>) {
    co_return;
}

engine::Routine Customer::MoveTo(engine::Vector3) {
    co_return;
}

void Customer::AskToLeave() {}

void Customer::OnPick() {
    isPicking = true;
}

} // namespace Quillmarsh::Aislewise
