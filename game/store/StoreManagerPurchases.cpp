// Licences, room expansions and staff: the store manager's purchases.
#include "game/store/StoreManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/core/DataManager.h"
#include "game/core/GameConfig.h"
#include "game/core/License.h"
#include "game/customers/CheckoutCounter.h"
#include "game/frontend/AudioManager.h"
#include "game/player/Hud.h"
#include "game/stock/Box.h"
#include "game/store/Expansion.h"

#include <algorithm>
#include <vector>

namespace Quillmarsh::Aislewise {

namespace {

constexpr const char* NotEnoughMoney = "You don't have enough money!";

void PlaySound(AudioID id) {
    if (AudioManager* audio = AudioManager::Instance())
        audio->PlaySFX(id);
}

/// Money equal to the price is enough; short of it, the player is told.
bool CanAfford(const DataManager& data, int32_t price) {
    // The test refuses only when the balance is strictly below the price: with a price of 500, a
    // balance of 500 passes and 499.99 is refused. On a refusal the message has already been
    // shown, so callers just return without adding their own.
    if (!(data.PlayerMoney() < engine::Decimal(price)))
        return true;
    Hud::Log(NotEnoughMoney, Message::LogType::Warning, 2.0f);
    return false;
}

/// The loaded configuration, or its defaults when none is loaded.
const GameConfig& Config() {
    // Static, so the reference handed back stays valid after the call when no configuration is
    // loaded.
    static const GameConfig fallback;
    const GameConfig* config = GameConfig::Instance();
    return config ? *config : fallback;
}

// Subtracts without looking at the balance, so each caller runs CanAfford with the same price
// first.
void Pay(DataManager& data, int32_t price) {
    data.SetPlayerMoney(data.PlayerMoney() - engine::Decimal(price));
}

/// The expansion's place in the buying order; -1 when the store does not list it.
int IndexOf(const std::vector<engine::Ref<Expansion>>& expansions, const Expansion& expansion) {
    // Matches by address, not by content: an expansion equal in every value but not the listed
    // object gives -1.
    auto found = std::find_if(expansions.begin(), expansions.end(),
                              [&expansion](const engine::Ref<Expansion>& e) { return e.Raw() == &expansion; });
    return found == expansions.end() ? -1 : static_cast<int>(found - expansions.begin());
}

} // namespace

bool StoreManager::PurchaseLicense(const std::shared_ptr<const License>& license) {
    DataManager* data = DataManager::Instance();
    if (!license || !data)
        return false;
    if (!CanAfford(*data, license->Price()))
        return false;
    // The products are unlocked and the price paid before the event is raised, so a listener that
    // reads the save or the money sees the purchase finished.
    for (const auto& product : license->Products())
        data->Data().LicensedProducts.insert(product->ProductID());
    Pay(*data, license->Price());
    OnLicensePurchased.Raise(license);
    PlaySound(AudioID::Kaching);
    return true;
}

bool StoreManager::IsExpansionPurchased(const Expansion& expansion) const {
    const DataManager* data = DataManager::Instance();
    const int index = IndexOf(expansions, expansion);
    // The saved level counts the expansions bought so far. At level 2, indices 0 and 1 are
    // purchased, index 2 is the current one and index 3 is neither. The index >= 0 test matters
    // here: without it an unlisted expansion, at -1, would pass as purchased.
    return data && index >= 0 && index < data->Data().ExpansionLevel;
}

bool StoreManager::IsCurrentExpansion(const Expansion& expansion) const {
    const DataManager* data = DataManager::Instance();
    const int index = IndexOf(expansions, expansion);
    return data && index >= 0 && index == data->Data().ExpansionLevel;
}

bool StoreManager::PurchaseExpansion() {
    DataManager* data = DataManager::Instance();
    if (!data)
        return false;
    // The level doubles as the index of the next expansion: with three in the list, levels 0 to 2
    // each name one and level 3 ends here.
    const int32_t level = data->Data().ExpansionLevel;
    // Past the last expansion there is nothing left to buy.
    if (level < 0 || level >= static_cast<int32_t>(expansions.size()))
        return false;
    Expansion* next = expansions[static_cast<size_t>(level)].Get();
    if (!next)
        return false;
    if (!CanAfford(*data, next->UnlockPrice()))
        return false;
    // The expansion changes state before UpdateNavigationSurface, which builds from the scene as
    // it stands at that moment. The level is raised before the event, so a listener calling
    // IsCurrentExpansion already gets the answer for the following expansion.
    next->SetPurchasedState(true);
    data->Data().ExpansionLevel = level + 1;
    Pay(*data, next->UnlockPrice());
    UpdateNavigationSurface();
    OnExpansionPurchased.Raise(data->Data().ExpansionLevel);
    PlaySound(AudioID::Kaching);
    PlaySound(AudioID::Construction);
    return true;
}

void StoreManager::HireCashier() {
    DataManager* data = DataManager::Instance();
    CheckoutCounter* counter = checkoutCounter.Get();
    if (!data || !counter)
        return;
    // Checked ahead of the price, so a second hire costs nothing and shows no money warning.
    // EndDay clears the flag once the customers have gone, so a hire lasts until then and has to
    // be paid for again on a later day.
    if (counter->HasCashier()) {
        Hud::Log("A cashier is already hired.", Message::LogType::Warning, 2.0f);
        return;
    }
    const int32_t cost = Config().CashierCost();
    if (!CanAfford(*data, cost))
        return;
    Pay(*data, cost);
    counter->SetHasCashier(true);
    Hud::Log("Cashier hired successfully!", Message::LogType::Success, 2.0f);
    PlaySound(AudioID::Kaching);
}

void StoreManager::HireCleaner() {
    DataManager* data = DataManager::Instance();
    if (!data)
        return;
    // A box on a rack stays: its rack keeps it and would be left holding a destroyed box.
    std::vector<engine::Ref<::Box>> emptyBoxes;
    // The boxes are collected before any money is taken, because an empty list means there is
    // nothing to charge for. Only boxes with no items left and not stored on a rack qualify.
    for (::Box* box : engine::FindObjectsOfType<::Box>())
        if (box->Quantity() == 0 && !box->IsStored())
            emptyBoxes.emplace_back(box);
    if (emptyBoxes.empty()) {
        Hud::Log("Your store is already clean.", Message::LogType::Success, 2.0f);
        return;
    }
    const int32_t cost = Config().CleanerCost();
    if (!CanAfford(*data, cost))
        return;
    Pay(*data, cost);
    // Each handle is resolved again here, so a box that has gone since it was collected is passed
    // over.
    for (const engine::Ref<::Box>& box : emptyBoxes)
        if (::Box* target = box.Get())
            engine::Destroy(&target->GetGameObject());
    Hud::Log("Cleaner hired successfully!", Message::LogType::Success, 2.0f);
    PlaySound(AudioID::Kaching);
}

} // namespace Quillmarsh::Aislewise
