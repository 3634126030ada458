#include "game/ordering/ExpansionListing.h"

#include "engine/base/NumberFormat.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/DataManager.h"
#include "game/store/Expansion.h"
#include "game/store/StoreManager.h"

#include <fmt/format.h>
#include <string>

namespace Quillmarsh::Aislewise {

void ExpansionListing::Initialize(Expansion& value) {
    expansion = engine::Ref<Expansion>(&value);
    if (engine::ui::Text* label = nameText.Get())
        label->text = value.Name();
    if (engine::ui::Text* label = priceText.Get())
        label->text = "$ " + engine::NumberFormat::N2(engine::Decimal(value.UnlockPrice()));
    if (engine::ui::Text* label = capacityText.Get())
        label->text.clear();
    if (engine::ui::Text* label = descriptionText.Get())
        label->text = "• Add more room";
    if (engine::GameObject* icon = capacityIcon.Get())
        icon->SetActive(false);
    if (value.AdditionalCustomers() > 0) {
        if (engine::GameObject* icon = capacityIcon.Get())
            icon->SetActive(true);
        if (engine::ui::Text* label = capacityText.Get())
            label->text = fmt::format("• Capacity +{}", value.AdditionalCustomers());
    }

    StoreManager* store = StoreManager::Instance();
    if (store && store->IsExpansionPurchased(value)) {
        DisablePurchasing();
        return;
    }
    if (DataManager* data = DataManager::Instance())
        levelUpToken = data->OnLevelUp.Subscribe(*this, [this](int32_t level) { UpdateRequirements(level); });
    if (store)
        expansionToken =
            store->OnExpansionPurchased.Subscribe(*this, [this](int32_t level) { UpdateRequirements(level); });
    UpdateRequirements();
}

void ExpansionListing::UpdateRequirements(int32_t) {
    const Expansion* target = expansion.Get();
    if (!target)
        return;
    const DataManager* data = DataManager::Instance();
    const StoreManager* store = StoreManager::Instance();
    const bool levelOk = data && data->Data().CurrentLevel >= target->RequiredLevel();
    const bool isNext = store && store->IsCurrentExpansion(*target);

    std::string requirement = levelOk ? "<color=#007C77>" : "<color=#A3333E>";
    requirement += fmt::format("Requires Level {}", target->RequiredLevel());
    engine::ui::Button* button = purchaseButton.Get();
    if (!isNext) {
        requirement += "\n<color=#A3333E>Purchase previous expansion";
        if (button)
            button->interactable = false;
    } else {
        requirement += "\n<color=#007C77>Previous expansion purchased";
        if (button)
            button->interactable = levelOk;
        if (levelOk) {
            if (button) {
                button->onClick.RemoveAllListeners();
                engine::Ref<ExpansionListing> self(this);
                button->onClick.AddListener(*this, [self] {
                    if (ExpansionListing* row = self.Get())
                        row->HandlePurchase();
                });
            }
            StopWaiting();
        }
    }
    if (engine::ui::Text* label = requirementText.Get())
        label->text = requirement;
}

void ExpansionListing::HandlePurchase() {
    StoreManager* store = StoreManager::Instance();
    if (store && store->PurchaseExpansion())
        DisablePurchasing();
}

void ExpansionListing::DisablePurchasing() {
    if (engine::ui::Button* button = purchaseButton.Get())
        button->GetGameObject().SetActive(false);
    if (engine::ui::Text* label = requirementText.Get())
        label->text = "You already own this expansion.";
}

void ExpansionListing::StopWaiting() {
    if (DataManager* data = DataManager::Instance(); data && levelUpToken)
        data->OnLevelUp.Unsubscribe(levelUpToken);
    if (StoreManager* store = StoreManager::Instance(); store && expansionToken)
        store->OnExpansionPurchased.Unsubscribe(expansionToken);
    levelUpToken = {};
    expansionToken = {};
}

void ExpansionListing::OnDestroy() {
    StopWaiting();
}

} // namespace Quillmarsh::Aislewise
