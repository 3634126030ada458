/*
 * Finds the animator on the cashier's own object once and fires its take trigger on request;
 * without an animator the request does nothing.
 */
#include "game/customers/Cashier.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"

namespace Quillmarsh::Aislewise {

void Cashier::Awake() {
    animator = engine::Ref<engine::Animator>(GetComponent<engine::Animator>());
}

void Cashier::TakePayment() {
    if (engine::Animator* a = animator.Get())
        a->SetTrigger("Take");
}

} // namespace Quillmarsh::Aislewise
