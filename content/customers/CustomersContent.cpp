/*
 * Supplies the checkout side of the store as three functions packed into one StoreArea value:
 * register the templates, build the scene, build the display. The counter is instantiated by its
 * template name, so registration has to run before the scene is built. What gets built is reached
 * afterwards through the pointers left in the store manager and the UI manager.
 */
#include "content/scenes/StoreArea.h"

#include "content/customers/CounterTemplate.h"
#include "content/customers/CustomerTemplates.h"
#include "content/customers/MoneySprites.h"
#include "content/customers/PaymentPanels.h"
#include "content/store/SiteLayout.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/math/Rotation.h"
#include "game/customers/CashRegister.h"
#include "game/customers/CheckoutCounter.h"
#include "game/customers/PaymentTerminal.h"
#include "game/player/UIManager.h"
#include "game/store/StoreManager.h"

namespace Quillmarsh::Aislewise {

namespace {

void RegisterTemplates() {
    MoneySprites::RegisterAll();
    CustomerTemplates::RegisterAll();
    CounterTemplate::Register();
    PaymentPanels::RegisterTemplates();
}

void BuildStoreScene(StoreManager& store) {
    engine::GameObject* object = engine::Instantiate(CounterTemplate::Name, SiteLayout::CheckoutCounterPosition,
                                                     engine::Euler(0, SiteLayout::CheckoutCounterYaw, 0));
    // Returning here leaves both checkoutCounter and customerTemplates as they were, so the store
    // manager gets the two together or not at all.
    if (!object) {
        engine::Log::Error("Store scene: no checkout counter; customers cannot pay");
        return;
    }
    auto* counter = object->GetComponent<CheckoutCounter>();
    // The queue's direction belongs to the site layout, so it is set on the built object.
    counter->liningDirection = SiteLayout::QueueDirection;
    store.checkoutCounter = counter;
    store.customerTemplates = CustomerTemplates::Names();
}

void BuildHud(engine::Transform& panels, UIManager& display) {
    display.cashRegister = &PaymentPanels::BuildCashRegister(panels);
    display.paymentTerminal = &PaymentPanels::BuildPaymentTerminal(panels);
    display.chatBubbleTemplate = PaymentPanels::ChatBubbleTemplate;
}

} // namespace

const StoreArea CustomersContent{RegisterTemplates, BuildStoreScene, BuildHud};

} // namespace Quillmarsh::Aislewise
