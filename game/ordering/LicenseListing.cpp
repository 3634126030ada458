#include "game/ordering/LicenseListing.h"

#include "engine/base/NumberFormat.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/DataManager.h"
#include "game/store/StoreManager.h"

#include <fmt/format.h>

namespace Quillmarsh::Aislewise {

void LicenseListing::Initialize(std::shared_ptr<const License> value) {
    license = std::move(value);
    if (!license)
        return;
    if (engine::ui::Text* label = nameText.Get())
        label->text = license->Name();
    if (engine::ui::Text* label = priceText.Get())
        label->text = "$" + engine::NumberFormat::N2(engine::Decimal(license->Price()));
    if (engine::ui::Text* label = descriptionText.Get())
        label->text = "Permission to sell the following products:";

    const auto& products = license->Products();
    for (size_t i = 0; i < products.size() && i < productImage.size(); ++i) {
        if (engine::ui::Image* icon = productImage[i].Get()) {
            const auto sprite = products[i]->Icon();
            icon->sprite = sprite ? sprite->name : "";
        }
        if (i < productDesc.size())
            if (engine::ui::Text* line = productDesc[i].Get())
                line->text = fmt::format("<color=#FFDC70>• {}<color=#DDDDDD>\n• {}", products[i]->Name(),
                                         SectionName(products[i]->Section()));
    }

    if (license->IsOwnedByDefault() || license->IsPurchased()) {
        DisablePurchasing();
        return;
    }
    DataManager* data = DataManager::Instance();
    if (!data)
        return;
    levelUpToken = data->OnLevelUp.Subscribe(*this, [this](int32_t level) { UpdatePurchaseAvailability(level); });
    UpdatePurchaseAvailability(data->Data().CurrentLevel);
}

void LicenseListing::UpdatePurchaseAvailability(int32_t level) {
    if (!license)
        return;
    engine::ui::Button* button = purchaseButton.Get();
    if (level < license->Level()) {
        if (engine::ui::Text* label = requirementText.Get())
            label->text = fmt::format("<color=#A3333E>LV {}", license->Level());
        if (button)
            button->interactable = false;
        return;
    }
    if (engine::ui::Text* label = requirementText.Get())
        label->text.clear();
    if (button) {
        button->interactable = true;
        button->onClick.RemoveAllListeners();
        engine::Ref<LicenseListing> self(this);
        button->onClick.AddListener(*this, [self] {
            if (LicenseListing* row = self.Get())
                row->HandlePurchase(row->license);
        });
    }
    StopWaitingForLevel();
}

void LicenseListing::HandlePurchase(const std::shared_ptr<const License>& value) {
    StoreManager* store = StoreManager::Instance();
    if (store && store->PurchaseLicense(value))
        DisablePurchasing();
}

void LicenseListing::DisablePurchasing() {
    if (engine::ui::Button* button = purchaseButton.Get())
        button->GetGameObject().SetActive(false);
    if (engine::ui::Text* label = requirementText.Get())
        label->text = "<color=#007C77>Owned";
}

void LicenseListing::StopWaitingForLevel() {
    if (!levelUpToken)
        return;
    if (DataManager* data = DataManager::Instance())
        data->OnLevelUp.Unsubscribe(levelUpToken);
    levelUpToken = {};
}

void LicenseListing::OnDestroy() {
    StopWaitingForLevel();
}

} // namespace Quillmarsh::Aislewise
