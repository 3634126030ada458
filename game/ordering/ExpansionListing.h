#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

#include <cstdint>

namespace engine {
class GameObject;
}
namespace engine::ui {
class Button;
class Text;
} // namespace engine::ui

namespace Quillmarsh::Aislewise {

class Expansion;

/// A row of the order program for one room expansion: what it adds, and a buy button that unlocks once it is
/// the next expansion to buy and the player's level reaches the one it needs.
class ExpansionListing : public engine::Component {
public:
    // Scene data of the row template.
    engine::Ref<engine::ui::Text> nameText;
    engine::Ref<engine::ui::Text> priceText;
    engine::Ref<engine::ui::Text> descriptionText;
    engine::Ref<engine::ui::Text> capacityText;
    engine::Ref<engine::ui::Text> requirementText;
    engine::Ref<engine::ui::Button> purchaseButton;
    engine::Ref<engine::GameObject> capacityIcon;

    void Initialize(Expansion& expansion);
    /// Re-reads the level and the store's expansion level (the argument of the events it listens to is not
    /// needed); once the row is buyable it stops listening.
    void UpdateRequirements(int32_t ignored = 0);
    /// Buys the store's next expansion, which only this row's button can be asking for while it is clickable.
    void HandlePurchase();
    void DisablePurchasing();

    Expansion* GetExpansion() const { return expansion.Get(); }
    /// Still listening for level-ups and expansion purchases.
    bool IsWaiting() const { return static_cast<bool>(levelUpToken) || static_cast<bool>(expansionToken); }

protected:
    void OnDestroy() override;

private:
    void StopWaiting();

    engine::Ref<Expansion> expansion;
    engine::EventToken levelUpToken;
    engine::EventToken expansionToken;
};

} // namespace Quillmarsh::Aislewise
