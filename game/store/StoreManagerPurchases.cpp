// Licences, room expansions and staff: the store manager's purchases.
#include "game/store/StoreManager.h"

#include "game/core/DataManager.h"
#include "game/store/Expansion.h"

#include <algorithm>

namespace Quillmarsh::Aislewise {

bool StoreManager::PurchaseLicense(const std::shared_ptr<const License>&) {
    return false;
}

bool StoreManager::IsExpansionPurchased(const Expansion&) const {
    return false;
}

bool StoreManager::IsCurrentExpansion(const Expansion&) const {
    return false;
}

bool StoreManager::PurchaseExpansion() {
    return false;
}

void StoreManager::HireCashier() {}

void StoreManager::HireCleaner() {}

} // namespace Quillmarsh::Aislewise
