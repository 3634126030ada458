#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"

#include <functional>
#include <memory>

namespace Quillmarsh::Aislewise {

class Product;

/// A product model lying on the checkout counter that the player (or a hired cashier) scans.
class CheckoutItem : public engine::Component {
public:
    const std::shared_ptr<const ::Quillmarsh::Aislewise::Product>& Product() const { return product; }

    /// Moves the item onto the checkout-item layer, keeps the product and subscribes `onScanCallback`.
    void Initialize(std::shared_ptr<const ::Quillmarsh::Aislewise::Product> value,
                    std::function<void()> onScanCallback);
    /// Raises the scan; with nobody subscribed it only logs a warning.
    void Scan();

private:
    std::shared_ptr<const ::Quillmarsh::Aislewise::Product> product;
    engine::Event<> onScan;
};

} // namespace Quillmarsh::Aislewise
