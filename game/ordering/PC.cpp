/*
 * Runs a purchase from the switched-on computer to the delivered goods. Interacting records the
 * player, plays the loading bar as a routine and then opens the monitor with a close action that
 * undoes the interaction. Cart edits end in one notifier that raises the change event. Checkout
 * expands the cart into single units, queues them and starts the delivery routine, which lets only
 * one run at a time work through the queue. A unit stays queued until it has been delivered, so
 * the pending value written to a save includes the one counting down.
 */
#include "game/ordering/PC.h"

#include "game/ordering/DeliveryClearance.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/render/VirtualCamera.h"
#include "engine/ui/WorldText.h"
#include "game/core/DataManager.h"
#include "game/core/GameConfig.h"
#include "game/core/LayerMaskExtensions.h"
#include "game/core/Mission.h"
#include "game/core/Product.h"
#include "game/frontend/AudioManager.h"
#include "game/furniture/Furniture.h"
#include "game/missions/MissionManager.h"
#include "game/ordering/PCMonitor.h"
#include "game/player/Hud.h"
#include "game/player/IPlayerHands.h"
#include "game/player/PlayerStateManager.h"
#include "game/player/UIManager.h"
#include "game/stock/Box.h"
#include "game/store/StoreManager.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>

namespace Quillmarsh::Aislewise {

namespace {

void PlaySound(AudioID id) {
    if (AudioManager* audio = AudioManager::Instance())
        audio->PlaySFX(id);
}

/// Rounds as the loading bar does: to the nearest whole number, halves to even.
int RoundHalfToEven(float value) {
    // nearbyint follows the current rounding mode, which by default sends halves to even: 12.5
    // segments fill 12, 13.5 fill 14.
    return static_cast<int>(std::nearbyint(value));
}

std::string Repeat(char c, int count) {
    // A negative count would turn into a huge size_t, so it is raised to 0 and gives an empty
    // string.
    return std::string(static_cast<size_t>(std::max(0, count)), c);
}

} // namespace

PC* PC::Instance() {
    return instance.Get();
}

void PC::Awake() {
    instance = engine::Ref<PC>(this);
    // A negative layer from the mask conversion falls back to layer 0.
    if (const GameConfig* config = GameConfig::Instance())
        GetGameObject().SetLayer(std::max(0, LayerMaskExtensions::ToSingleLayer(config->InteractableLayer())));
    SetMonitorText(StandbyText);
}

void PC::Start() {
    if (!DataManager::Instance())
        engine::Log::Error("{}: the scene has no data manager; undelivered orders will not be refunded",
                           GetGameObject().Name());
}

void PC::OnDestroy() {
    // Only the registered computer clears the handle; destroying another one leaves the registered
    // one reachable.
    if (instance.Raw() == this)
        instance.Reset();
}

void PC::SetMonitorText(const std::string& text) {
    if (engine::ui::WorldText* screen = monitorText.Get())
        screen->text = text;
}

void PC::OnFocused() {
    Hud::ShowHint(FocusHint);
}

void PC::OnDefocused() {
    Hud::HideHint();
}

void PC::Interact(PlayerController& user) {
    // Already loading or open for someone: a second start would stack a second state and close action.
    if (player)
        return;
    // The handle doubles as the in-use mark tested above, so it is set before the loading starts
    // and stays set until CloseOrderProgram.
    player = HandsOf(user).Handle();
    if (engine::VirtualCamera* view = monitorCamera.Get())
        view->GetGameObject().SetActive(true);
    StartRoutine(LoadOrderProgram());
    HandsOf(user).StateManager().PushState(PlayerState::Busy);
    if (UIManager* display = UIManager::Instance())
        display->ToggleCrosshair(false);
    Hud::HideHint();
}

engine::Routine PC::LoadOrderProgram() {
    const float duration = loadingDuration;
    const int segments = std::max(0, totalBarSegments);
    float elapsed = 0.0f;
    // A duration of 0 or less skips the loop, so the division below never sees a zero. Halfway
    // through a 2 second load with 50 segments, the bar shows 25 strokes, 25 dots and 50%.
    while (elapsed < duration) {
        elapsed += engine::Time::deltaTime;
        const float progress = std::clamp(elapsed / duration, 0.0f, 1.0f);
        const int filled = RoundHalfToEven(progress * static_cast<float>(segments));
        const int percent = RoundHalfToEven(progress * 100.0f);
        SetMonitorText(fmt::format("Loading Order Program\nPlease wait...\n<mspace=0.1>[{}{}]</mspace>\n{}%",
                                   Repeat('|', filled), Repeat('.', segments - filled), percent));
        co_await engine::NextFrame();
    }
    SetMonitorText("Loading Order Program\nPlease wait...\n<mspace=0.1>[" + Repeat('|', segments) + "]</mspace>\n100%");
    co_await engine::WaitForSeconds(0.5f);

    UIManager* display = UIManager::Instance();
    PCMonitor* monitor = display ? display->PCMonitor() : nullptr;
    if (!monitor) {
        // Without the program's screen the player would be left staring at the computer.
        engine::Log::Error("{}: the heads-up display has no order program screen", GetGameObject().Name());
        CloseOrderProgram();
        co_return;
    }
    // The monitor keeps this action until the player leaves, so it holds a handle and looks the
    // computer up at the click; if the computer is gone by then, nothing runs.
    engine::Ref<PC> self(this);
    monitor->Display([self] {
        if (PC* computer = self.Get())
            computer->CloseOrderProgram();
    });
}

// Reverses what Interact set up. Besides the Return control, LoadOrderProgram calls it when there
// is no monitor to show, so it must not depend on the monitor having opened.
void PC::CloseOrderProgram() {
    if (engine::VirtualCamera* view = monitorCamera.Get())
        view->GetGameObject().SetActive(false);
    SetMonitorText(StandbyText);
    // The state is popped while the handle still names the player; resetting the handle afterwards
    // lets the next Interact through.
    if (PlayerController* user = player.Get())
        HandsOf(*user).StateManager().PopState();
    player.Reset();
    if (UIManager* display = UIManager::Instance())
        display->ToggleCrosshair(true);
}

void PC::CartChanged() {
    OnCartChanged.Raise(cart);
    PlaySound(AudioID::Click);
}

void PC::AddToCart(const Purchasable& item, int amount) {
    if (!item)
        return;
    cart.Add(item, amount);
    CartChanged();
}

void PC::DecreaseCart(const Purchasable& item, int amount) {
    // An item that is not in the cart has nothing to take away; the cart stays as it is.
    cart.Decrease(item, amount);
    // Raised even when the item was absent, so the listeners redraw an unchanged cart and the
    // click still sounds.
    CartChanged();
}

void PC::RemoveFromCart(const Purchasable& item) {
    cart.Remove(item);
    CartChanged();
}

void PC::ClearCart() {
    cart.Clear();
    CartChanged();
}

int32_t PC::ItemsPerUnit(const IPurchasable& item) {
    if (const auto* product = dynamic_cast<const Product*>(&item))
        return product->GetBoxQuantity();
    return 1;
}

// A product priced 1.50 with 12 items to the box costs 18.00 per unit; a piece of furniture costs
// its plain price. The cart total, checkout and the saved pending value all rest on this figure.
engine::Decimal PC::UnitPrice(const IPurchasable& item) {
    return item.Price() * engine::Decimal(ItemsPerUnit(item));
}

engine::Decimal PC::CalculateOrderPrice(const std::vector<Purchasable>& units) {
    engine::Decimal total(0);
    for (const Purchasable& unit : units)
        if (unit)
            total += UnitPrice(*unit);
    return total;
}

Purchasable PC::Of(std::shared_ptr<const Product> product) {
    return product;
}

// Shared pointers compare by the stored address, so separate handles made for the same furniture
// still match in the cart's lookup.
Purchasable PC::Of(const Furniture& furniture) {
    // Aliasing an empty owner: the handle points at the prototype without owning it.
    return Purchasable(std::shared_ptr<void>(), static_cast<const IPurchasable*>(&furniture));
}

void PC::Checkout() {
    if (cart.IsEmpty()) {
        Hud::Log("Cart is empty. Add products or furnitures first.", Message::LogType::Warning, 2.0f);
        return;
    }
    // An entry with count 3 becomes three separate units and one with 0 or below becomes none, so
    // pricing, missions and delivery can each work unit by unit.
    std::vector<Purchasable> units;
    for (const OrderCart::Entry& entry : cart.Entries())
        for (int i = 0; i < entry.Count; ++i)
            units.push_back(entry.Item);
    const engine::Decimal price = CalculateOrderPrice(units);

    DataManager* data = DataManager::Instance();
    if (!data) {
        engine::Log::Error("{}: the scene has no data manager; nothing was bought", GetGameObject().Name());
        return;
    }
    // The comparison is strict, so a balance exactly equal to the price is enough. All refusals
    // come before the first change to the queue, the cart or the money.
    if (data->PlayerMoney() < price) {
        Hud::Log("You don't have enough money!", Message::LogType::Warning, 2.0f);
        return;
    }

    MissionManager* missions = MissionManager::Instance();
    // Missions advance at purchase, not at delivery, by 1 for each unit: three boxes of one
    // product make three Restock updates. Without a mission manager the units are still queued.
    for (const Purchasable& unit : units) {
        purchaseOrders.push_back(unit);
        if (!missions)
            continue;
        if (const auto* product = dynamic_cast<const Product*>(unit.get()))
            missions->UpdateMission(Mission::Goal::Restock, 1, product->ProductID());
        else if (const auto* furniture = dynamic_cast<const Furniture*>(unit.get()))
            missions->UpdateMission(Mission::Goal::Furnish, 1, furniture->FurnitureID());
    }
    ClearCart();
    // The units must be in the queue before this starts, since the routine ends as soon as it
    // finds the queue empty. Clearing the cart first does no harm to the payment below, as the
    // price was already worked out.
    StartRoutine(ProcessOrder());
    data->SetPlayerMoney(data->PlayerMoney() - price);
    Hud::Log("Checkout successful!", Message::LogType::Success, 2.0f);
    PlaySound(AudioID::Kaching);
}

engine::Routine PC::ProcessOrder() {
    // The running delivery re-reads the orders before each unit, so it picks up what this checkout added.
    if (isProcessing)
        co_return;
    isProcessing = true;
    while (!purchaseOrders.empty()) {
        // Copied, not referenced: a checkout during the countdown may grow the vector and move its
        // elements, which would leave a reference dangling.
        const Purchasable order = purchaseOrders.front();
        // An order time of 3 shows 2, 1 and 0 for a second each before the delivery; a time of 0
        // or less delivers without a wait.
        int time = order->OrderTime();
        while (time > 0) {
            --time;
            if (UIManager* display = UIManager::Instance())
                display->UpdateDeliveryTimer(time);
            co_await engine::WaitForSeconds(1.0f);
        }
        DeliverOrder(order);
        // Erases one matching unit only, so further units of the same item keep their own
        // countdowns. It happens after the delivery, with no wait between the two, so no other
        // routine finds the unit both delivered and still pending.
        auto first = std::find(purchaseOrders.begin(), purchaseOrders.end(), order);
        if (first != purchaseOrders.end())
            purchaseOrders.erase(first);
    }
    isProcessing = false;
}

void PC::DeliverOrder(const Purchasable& order) {
    const StoreManager* store = StoreManager::Instance();
    const engine::Transform* point = store ? store->DeliveryPoint() : nullptr;
    if (!point)
        engine::Log::Warning("{}: the store has no delivery point; '{}' arrives at the computer",
                             GetGameObject().Name(), order->Name());
    // A delivery lands out of the player's sight, often long after the order: the log keeps when it came.
    engine::Log::Info("Delivered: {}", order->Name());
    const engine::Transform& at = point ? *point : GetTransform();
    const engine::Vector3 position = at.Position();
    const engine::Quaternion rotation = at.Rotation();

    if (auto product = std::dynamic_pointer_cast<const Product>(order)) {
        engine::GameObject* created = engine::Instantiate(product->Box(), position, rotation);
        ::Box* box = created ? created->GetComponent<::Box>() : nullptr;
        if (!box) {
            engine::Log::Error("{}: the box template '{}' of '{}' builds no box; the delivery is lost",
                               GetGameObject().Name(), product->Box(), product->Name());
            // An object without the box component cannot hold the products, so it is removed
            // rather than left standing at the delivery point.
            if (created)
                engine::Destroy(created);
            return;
        }
        DeliveryClearance::Lift(*created);
        box->RestoreProducts(product, product->GetBoxQuantity());
        return;
    }
    if (const auto* furniture = dynamic_cast<const Furniture*>(order.get())) {
        // The order points at the prototype, so its object's name serves as the template for a new
        // copy. Physics is switched on for that copy; the prototype stays inert.
        engine::GameObject* created = engine::Instantiate(furniture->GetGameObject().Name(), position, rotation);
        if (created)
            DeliveryClearance::Lift(*created);
        if (Furniture* piece = created ? created->GetComponent<Furniture>() : nullptr)
            piece->ActivatePhysics();
    }
}

void PC::SavePendingOrdersValue(GameData& data) const {
    // Uses the same sum as checkout; with nothing pending it writes 0.
    data.PendingOrdersValue = CalculateOrderPrice(purchaseOrders);
}

} // namespace Quillmarsh::Aislewise
