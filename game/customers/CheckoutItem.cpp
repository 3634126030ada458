/*
 * Ties a product and a scan callback to a model on the counter: Initialize subscribes the callback
 * and Scan later raises it.
 */
#include "game/customers/CheckoutItem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/core/GameConfig.h"
#include "game/core/LayerMaskExtensions.h"
#include "game/core/Product.h"

namespace Quillmarsh::Aislewise {

void CheckoutItem::Initialize(std::shared_ptr<const ::Quillmarsh::Aislewise::Product> value,
                              std::function<void()> onScanCallback) {
    if (const GameConfig* config = GameConfig::Instance()) {
        const int layer = LayerMaskExtensions::ToSingleLayer(config->CheckoutItemLayer());
        // A negative layer leaves the object on the layer it already has.
        if (layer >= 0)
            GetGameObject().SetLayer(layer);
    }
    product = std::move(value);
    // An empty callback is not subscribed, so it does not count as a listener in Scan.
    if (onScanCallback)
        onScan.Subscribe(std::move(onScanCallback));
}

void CheckoutItem::Scan() {
    if (onScan.ListenerCount() == 0) {
        engine::Log::Warning("No onScan callback registered for this item.");
        return;
    }
    onScan.Raise();
}

} // namespace Quillmarsh::Aislewise
