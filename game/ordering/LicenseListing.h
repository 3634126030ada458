#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/core/License.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace engine::ui {
class Button;
class Image;
class Text;
} // namespace engine::ui

namespace Quillmarsh::Aislewise {

/// A row of the order program for one product licence: its products, and a buy button that unlocks once the
/// player's level reaches the licence's.
class LicenseListing : public engine::Component {
public:
    // Scene data of the row template.
    engine::Ref<engine::ui::Text> nameText;
    engine::Ref<engine::ui::Text> priceText;
    engine::Ref<engine::ui::Text> descriptionText;
    engine::Ref<engine::ui::Text> requirementText;
    engine::Ref<engine::ui::Button> purchaseButton;
    /// Product icon slots; as many as `productDesc`.
    std::vector<engine::Ref<engine::ui::Image>> productImage;
    /// Product line slots.
    std::vector<engine::Ref<engine::ui::Text>> productDesc;

    void Initialize(std::shared_ptr<const License> license);
    /// Locks the buy button below the licence's level; at or above it unlocks it once and for all.
    void UpdatePurchaseAvailability(int32_t level);
    /// Buys the licence; the row shows it owned when the purchase went through.
    void HandlePurchase(const std::shared_ptr<const License>& license);
    void DisablePurchasing();

    const std::shared_ptr<const License>& GetLicense() const { return license; }
    /// Still waiting for the level it needs.
    bool IsWaitingForLevel() const { return static_cast<bool>(levelUpToken); }

protected:
    void OnDestroy() override;

private:
    void StopWaitingForLevel();

    std::shared_ptr<const License> license;
    engine::EventToken levelUpToken;
};

} // namespace Quillmarsh::Aislewise
