#pragma once
#include "engine/base/Decimal.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "game/ordering/OrderCart.h"
#include "game/player/IInteractable.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class PlayerController;

namespace engine {
class VirtualCamera;
}
namespace engine::ui {
class WorldText;
}

namespace Quillmarsh::Aislewise {

class Furniture;
struct GameData;
class Product;

/// The store's order computer: turned on, it loads the order program on its own screen, then hands over to the
/// program's panel. It keeps the cart the program fills, buys it against the player's money and delivers the
/// paid units one after another at the delivery point (a full box per product unit, a dropped piece per
/// furniture unit). A save stores the value of the units not yet delivered; loading that save refunds it.
class PC : public engine::Component, public IInteractable {
public:
    static constexpr const char* FocusHint = "Tap to turn on the PC and start the Order Program";
    static constexpr const char* StandbyText = "<size=0.5>Standby...";

    // Scene data.
    /// Its object is switched on while the computer is in use, taking over the view.
    engine::Ref<engine::VirtualCamera> monitorCamera;
    /// The computer's own screen.
    engine::Ref<engine::ui::WorldText> monitorText;
    /// Seconds.
    float loadingDuration = 2.0f;
    /// Characters of the loading bar.
    int totalBarSegments = 50;

    /// Raised after every change of the cart.
    engine::Event<const OrderCart&> OnCartChanged;

    /// The scene's computer; null where there is none.
    static PC* Instance();

    void Interact(PlayerController& player) override;
    void OnFocused() override;
    void OnDefocused() override;

    void AddToCart(const Purchasable& item, int amount);
    /// The count may reach 0 and below: the entry stays until removed.
    void DecreaseCart(const Purchasable& item, int amount);
    void RemoveFromCart(const Purchasable& item);
    void ClearCart();
    /// Buys every unit in the cart, or changes nothing when the cart is empty or the money is short.
    void Checkout();
    /// The summed price of the units: a product unit is a full box, a furniture unit one piece.
    static engine::Decimal CalculateOrderPrice(const std::vector<Purchasable>& units);

    /// Items in one unit: a full box of a product, 1 for furniture.
    static int32_t ItemsPerUnit(const IPurchasable& item);
    /// The price of one unit.
    static engine::Decimal UnitPrice(const IPurchasable& item);
    /// A cart handle on a catalogue product.
    static Purchasable Of(std::shared_ptr<const Product> product);
    /// A cart handle on a furniture template (the catalogue's inert prototype, which outlives the scene).
    static Purchasable Of(const Furniture& furniture);

    const OrderCart& Cart() const { return cart; }
    /// Paid units waiting for delivery, the one counting down first.
    const std::vector<Purchasable>& PurchaseOrders() const { return purchaseOrders; }
    /// Writes into the save being collected what the orders not yet delivered are worth at today's prices, the
    /// one counting down included; loading refunds it.
    void SavePendingOrdersValue(GameData& data) const;
    bool IsProcessing() const { return isProcessing; }
    /// The player at the computer, from turning it on until leaving the program; null otherwise.
    PlayerController* CurrentPlayer() const { return player.Get(); }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine LoadOrderProgram();
    void CloseOrderProgram();
    engine::Routine ProcessOrder();
    void DeliverOrder(const Purchasable& order);
    void SetMonitorText(const std::string& text);
    void CartChanged();

    engine::Ref<PlayerController> player;
    OrderCart cart;
    std::vector<Purchasable> purchaseOrders;
    bool isProcessing = false;

    static inline engine::Ref<PC> instance;
};

} // namespace Quillmarsh::Aislewise
