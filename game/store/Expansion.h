#pragma once
#include "engine/core/Component.h"

#include <cstdint>
#include <string>

namespace Quillmarsh::Aislewise {

/// One room expansion of the store, on the object whose direct children are the room's layout: children
/// authored active belong to the unbought layout (walls that open), inactive ones to the bought layout.
class Expansion : public engine::Component {
public:
    // Scene data.
    std::string name;
    /// Whole currency units.
    int32_t unlockPrice = 0;
    /// Player level needed before the listing lets the player buy it.
    int32_t requiredLevel = 0;
    /// Customers added to the store's cap once bought.
    int32_t additionalCustomers = 0;

    const std::string& Name() const { return name; }
    int32_t UnlockPrice() const { return unlockPrice; }
    int32_t RequiredLevel() const { return requiredLevel; }
    int32_t AdditionalCustomers() const { return additionalCustomers; }

    /// With true, flips every direct child's active state (not idempotent: a second true restores the
    /// unbought layout); with false changes nothing.
    void SetPurchasedState(bool isPurchased);
};

} // namespace Quillmarsh::Aislewise
