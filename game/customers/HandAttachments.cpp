/*
 * Moves the payment objects to the configured layer and hides them on waking, then switches them
 * on and off on request.
 */
#include "game/customers/HandAttachments.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/core/GameConfig.h"
#include "game/core/LayerMaskExtensions.h"

namespace Quillmarsh::Aislewise {

namespace {

// Setting the layer on the root alone would leave its children on their old layers, so the walk
// covers the whole subtree.
void SetLayerRecursively(engine::GameObject& object, int layer) {
    object.SetLayer(layer);
    for (engine::Transform* child : object.GetTransform().Children())
        SetLayerRecursively(child->GetGameObject(), layer);
}

} // namespace

void HandAttachments::Awake() {
    const GameConfig* config = GameConfig::Instance();
    // Without a configuration -1 skips the layer change below; the objects are still hidden.
    const int layer = config ? LayerMaskExtensions::ToSingleLayer(config->PaymentLayer()) : -1;
    for (engine::GameObject* item : {cash.Get(), card.Get()}) {
        if (!item)
            continue;
        if (layer >= 0)
            SetLayerRecursively(*item, layer);
        item->SetActive(false);
    }
}

void HandAttachments::ActivatePaymentObject(bool isUsingCash) {
    if (engine::GameObject* item = isUsingCash ? cash.Get() : card.Get())
        item->SetActive(true);
}

void HandAttachments::DeactivatePaymentObjects() {
    // Hides both, so the caller need not remember which one was shown.
    for (engine::GameObject* item : {cash.Get(), card.Get()})
        if (item)
            item->SetActive(false);
}

} // namespace Quillmarsh::Aislewise
