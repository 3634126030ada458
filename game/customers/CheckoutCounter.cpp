/*
 * Runs a customer's visit to the counter, from laying out the basket to the start of payment.
 * PlaceProducts turns the basket into tappable items and moves the state to Scanning; from there
 * the player's taps go through HandleScanning, or a hired cashier's AutoScan takes the items one
 * by one. Both use ScanItem, which adds to totalPrice, and both call StartPayment once
 * checkoutItems is empty. The player reference marks cashier mode, and currentState decides what
 * the counter's screen shows.
 */
#include "game/customers/CheckoutCounter.h"

#include "engine/base/NumberFormat.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/math/Rotation.h"
#include "engine/nav/NavMeshIgnore.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"
#include "game/core/DataManager.h"
#include "game/core/GameConfig.h"
#include "game/core/LayerMaskExtensions.h"
#include "game/core/Product.h"
#include "game/customers/Cashier.h"
#include "game/customers/CheckoutItem.h"
#include "game/customers/Customer.h"
#include "game/frontend/AudioManager.h"
#include "game/missions/MissionManager.h"
#include "game/player/Hud.h"
#include "game/player/IPlayerHands.h"
#include "game/player/PlayerStateManager.h"
#include "game/player/UIManager.h"

#include <fmt/format.h>

#include <algorithm>

namespace Quillmarsh::Aislewise {

namespace {

void SetText(const engine::Ref<engine::ui::Text>& label, const std::string& value) {
    if (engine::ui::Text* text = label.Get())
        text->text = value;
}

std::string Dollars(engine::Decimal amount) {
    return "$" + engine::NumberFormat::N2(amount);
}

} // namespace

void CheckoutCounter::Awake() {
    if (const GameConfig* config = GameConfig::Instance()) {
        const int layer = LayerMaskExtensions::ToSingleLayer(config->InteractableLayer());
        // ToSingleLayer gives -1 for a mask holding only layer 0; the object then keeps the layer
        // it has.
        if (layer >= 0)
            GetGameObject().SetLayer(layer);
    }
    UpdateMonitorText();
    // A hired cashier is never restored: every store scene starts with the counter unstaffed.
    SetHasCashier(false);
}

PlayerController* CheckoutCounter::Player() const {
    return player.Get();
}

Customer* CheckoutCounter::CurrentCustomer() const {
    return currentCustomer.Get();
}

// Null while no UIManager exists, so callers must test the result.
CashRegister* CheckoutCounter::cashRegister() const {
    UIManager* display = UIManager::Instance();
    return display ? display->CashRegister() : nullptr;
}

PaymentTerminal* CheckoutCounter::paymentTerminal() const {
    UIManager* display = UIManager::Instance();
    return display ? display->PaymentTerminal() : nullptr;
}

// ---- Cashier mode ----

void CheckoutCounter::Interact(PlayerController& who) {
    // The player cannot take over a staffed counter; nothing has been changed yet at this point,
    // so there is nothing to undo.
    if (hasCashier) {
        Hud::Log("A cashier is already working here.", Message::LogType::Info, 2.0f);
        return;
    }
    player = HandsOf(who).Handle();
    if (engine::GameObject* view = cashierCamera.Get())
        view->SetActive(true);
    ActivateReturnButton();
    // Paired with the PopState in LeaveCashierMode; each push needs its pop, or the player's state
    // stack stays out of step.
    HandsOf(who).StateManager().PushState(PlayerState::Working);
    if (UIManager* display = UIManager::Instance())
        display->ToggleCrosshair(false);
    Hud::HideHint();
}

void CheckoutCounter::OnFocused() {
    Hud::ShowHint("Tap to perform checkout as a cashier");
}

void CheckoutCounter::OnDefocused() {
    Hud::HideHint();
}

void CheckoutCounter::ActivateReturnButton() {
    // The button's callback holds a weak handle instead of this, because it may be pressed after
    // the counter has been destroyed.
    const engine::Ref<CheckoutCounter> self(this);
    Hud::ToggleAction(ActionType::Return, true, [self] {
        if (CheckoutCounter* counter = self.Get())
            counter->LeaveCashierMode();
    });
}

void CheckoutCounter::LeaveCashierMode() {
    PlayerController* who = player.Get();
    // The reference is reset at the end, so a second call stops here and does not pop a state it
    // never pushed.
    if (!who)
        return;
    if (engine::GameObject* view = cashierCamera.Get())
        view->SetActive(false);
    Hud::ToggleAction(ActionType::Return, false);
    if (UIManager* display = UIManager::Instance())
        display->ToggleCrosshair(true);
    HandsOf(*who).StateManager().PopState();
    player.Reset();
}

void CheckoutCounter::SetHasCashier(bool value) {
    hasCashier = value;
    if (Cashier* model = cashier.Get())
        model->GetGameObject().SetActive(value);
    // Covers a cashier hired while items already lie on the counter. One hired during Placing is
    // picked up at the end of PlaceProducts instead.
    if (value && currentState == State::Scanning)
        StartAutoScan();
}

// ---- Queue ----

engine::Vector3 CheckoutCounter::GetQueuePosition(int32_t queueNumber, engine::Vector3& lookDirection) const {
    const engine::Vector3 base = GetTransform().TransformPoint(checkoutPoint);
    // The customer at the front faces the cashier; those behind look back along the line toward
    // the counter.
    if (queueNumber <= 0) {
        const engine::Vector3 toCashier = CashierPlace() - base;
        const float distance = glm::length(toCashier);
        // A cashier standing exactly on the checkout point gives no direction, and normalising
        // would divide by zero, so the zero vector is returned.
        lookDirection = distance > 0.00001f ? toCashier / distance : engine::Vector3{0, 0, 0};
    } else {
        lookDirection = -liningDirection;
    }
    // Places are half a unit apart: number 0 stands on the checkout point and number 3 stands 1.5
    // units along the line.
    return base + liningDirection * (static_cast<float>(queueNumber) * 0.5f);
}

// Does not ask whether a cashier is hired; without a model the counter's own position serves as
// the place to face.
engine::Vector3 CheckoutCounter::CashierPlace() const {
    const Cashier* model = cashier.Get();
    return model ? model->GetTransform().Position() : GetTransform().Position();
}

// ---- Laying out the products ----

engine::Routine CheckoutCounter::PlaceProducts(engine::Ref<Customer> customer) {
    // Placing holds until the whole basket has been handled, which keeps SetHasCashier from
    // starting the automatic scan on a half-laid counter.
    currentState = State::Placing;
    UpdateMonitorText();
    currentCustomer = customer;
    const GameConfig* config = GameConfig::Instance();
    const uint32_t itemLayer = config ? config->CheckoutItemLayer() : 0u;
    // A copy, because the loop is suspended many times and the customer's own basket is replaced
    // at the end.
    const std::vector<std::shared_ptr<const Product>> products =
        customer ? customer->Inventory() : std::vector<std::shared_ptr<const Product>>{};
    const engine::Ref<CheckoutCounter> self(this);
    // What could not be laid leaves the basket: it is neither paid for nor counted as held at the next save.
    std::vector<std::shared_ptr<const Product>> laid;

    for (const std::shared_ptr<const Product>& product : products) {
        if (!product)
            continue;
        const engine::Vector3 halfSize = product->Size() * 0.5f;
        int attempts = 0;
        engine::Vector3 position{0, 0, 0};
        engine::Quaternion rotation{1, 0, 0, 0};
        bool isPlaced = false;
        while (attempts < maxPlacementAttempts) {
            const engine::Vector3 c = placementBounds.center;
            const engine::Vector3 e = placementBounds.extents;
            const float x = engine::Random::Range(c.x - e.x, c.x + e.x);
            const float z = engine::Random::Range(c.z - e.z, c.z + e.z);
            // Picks a random point on the bottom face of the placement bounds, in the counter's
            // local space, then converts it to world space. With a centre of 1.0 and an extent of
            // 0.2 in y, items land at a local height of 0.8.
            position = GetTransform().TransformPoint({x, c.y - e.y, z});
            rotation = engine::Euler(0.0f, engine::Random::Range(0.0f, 360.0f), 0.0f);
            // Only colliders in the item mask block a spot; the counter itself does not unless its
            // layer is in that mask.
            if (!engine::Physics::CheckBox(position, halfSize, rotation, itemLayer)) {
                isPlaced = true;
                break;
            }
            // Each failed try waits a frame, so a crowded counter spreads its search over time
            // instead of stalling one frame.
            ++attempts;
            co_await engine::NextFrame();
        }
        // Running out of tries does not drop the product: it is laid at the last spot tried, even
        // if it overlaps another item.
        if (!isPlaced)
            engine::Log::Warning("Could not place product '{}' after {} attempts. Placing at last attempted position.",
                                 product->Model(), maxPlacementAttempts);

        const Customer* who = customer.Get();
        // The item appears in front of the customer, one unit up and half a unit ahead. If the
        // customer is gone, it starts at its landing spot.
        const engine::Vector3 from = who ? who->GetTransform().TransformPoint({0, 1, 0.5f}) : position;
        const engine::Ref<engine::GameObject> flying(
            engine::World::Current().Instantiate(product->Model(), from, {1, 0, 0, 0}));
        if (!flying) {
            engine::Log::Warning("Product '{}' has no model to lay on the counter; the customer puts it back",
                                 product->Name());
            continue;
        }
        engine::Transform& t = flying->GetTransform();
        t.SetLocalScale({0, 0, 0});
        engine::Tweens::Jump(t, position, 0.5f, 1, 0.3f);
        engine::Tweens::RotateQuaternion(t, rotation, 0.3f);
        engine::Tweens::Scale(t, engine::Vector3{1, 1, 1}, 0.3f);
        // Matches the length of the three tweens, so the next product starts only after this one
        // has landed. The counter and the model may both be destroyed meanwhile, hence the checks
        // that follow.
        co_await engine::WaitForSeconds(0.3f);
        if (!self)
            co_return;
        engine::GameObject* model = flying.Get();
        if (!model)
            continue; // gone on its way to the counter: nothing to scan for it
        // Recorded only now, so a product whose model failed to appear or vanished in flight is
        // not charged.
        laid.push_back(product);

        // The tap that scans and the later tries that avoid this item both need its shape.
        auto* shape = model->AddComponent<engine::BoxCollider>();
        shape->size = product->Size();
        // Raises the box by half its height so that it stands on the model's origin: a product 0.4
        // high gets a box from 0 to 0.4.
        shape->center = {0, product->Size().y * 0.5f, 0};
        model->AddComponent<engine::NavMeshIgnore>();
        auto* item = model->AddComponent<CheckoutItem>();
        const engine::Ref<CheckoutItem> itemRef(item);
        checkoutItems.push_back(itemRef);
        // Both captures are weak handles, since the callback lives with the item and must not keep
        // using a counter or item that was destroyed.
        item->Initialize(product, [self, itemRef] {
            if (CheckoutCounter* counter = self.Get())
                counter->HandleScanning(itemRef);
        });
    }

    if (Customer* who = customer.Get())
        who->Inventory() = laid;
    // Items destroyed while later products were being laid would otherwise keep the list from ever
    // becoming empty.
    std::erase_if(checkoutItems, [](const engine::Ref<CheckoutItem>& item) { return !item; });
    if (checkoutItems.empty()) {
        // Nothing to scan: no payment could ever start, and the line would wait behind this customer for good.
        currentCustomer.Reset();
        currentState = State::Standby;
        UpdateMonitorText();
        co_return;
    }
    currentState = State::Scanning;
    UpdateMonitorText();
    if (hasCashier)
        StartAutoScan();
}

// ---- Scanning ----

void CheckoutCounter::HandleScanning(const engine::Ref<CheckoutItem>& item) {
    // The player's path: it adds one experience point per item and starts payment right after the
    // last one. AutoScan calls ScanItem directly, so a cashier's scans earn no experience here.
    CheckoutItem* scanned = item.Get();
    // An item already scanned stays tappable while it flies to the packing point; it counts once.
    if (!scanned || std::find(checkoutItems.begin(), checkoutItems.end(), item) == checkoutItems.end())
        return;
    // Once an item has been scanned, the player can no longer leave through the Return button.
    Hud::ToggleAction(ActionType::Return, false);
    ScanItem(*scanned);
    if (DataManager* data = DataManager::Instance())
        data->AddExperience(1);
    if (checkoutItems.empty())
        StartPayment();
}

void CheckoutCounter::ScanItem(CheckoutItem& item) {
    // Removed from the list before the flight begins; this is what makes a second tap on the same
    // item do nothing.
    std::erase(checkoutItems, engine::Ref<CheckoutItem>(&item));
    engine::GameObject& object = item.GetGameObject();
    const engine::Ref<engine::GameObject> flying(&object);
    // The object outlives its list entry until the tween ends, and the handle covers its being
    // destroyed earlier by something else.
    engine::Tweens::Move(object.GetTransform(), GetTransform().TransformPoint(packingPoint), 0.3f).OnComplete([flying] {
        if (engine::GameObject* done = flying.Get())
            engine::Destroy(done);
    });

    const std::shared_ptr<const Product>& product = item.Product();
    if (!product)
        return;
    const DataManager* data = DataManager::Instance();
    // The player's own price applies when the data manager exists; otherwise the market price
    // does.
    const engine::Decimal price = data ? data->GetCustomProductPrice(*product) : product->MarketPrice();
    totalPrice += price;
    UpdateMonitorText();
    if (!hasCashier)
        if (AudioManager* audio = AudioManager::Instance())
            audio->PlaySFX(AudioID::Scanner, false);
    if (MissionManager* missions = MissionManager::Instance()) {
        // Revenue advances by the price in cents and has no target, while Sell advances by one for
        // this product's id.
        missions->UpdateMission(Mission::Goal::Revenue, RevenueCents(price), 0);
        missions->UpdateMission(Mission::Goal::Sell, 1, product->ProductID());
    }
}

int32_t CheckoutCounter::RevenueCents(engine::Decimal price) {
    // Straight from the decimal price: a float detour would turn 0.29 into 28 cents.
    return static_cast<int32_t>(engine::Decimal::Truncate(price * engine::Decimal(100)).ToInt64());
}

void CheckoutCounter::StartAutoScan() {
    // Hiring a cashier and finishing the layout can both ask for a scan; the check keeps two
    // routines from working through the same list.
    if (!autoScanRoutine.IsRunning())
        autoScanRoutine = StartRoutine(AutoScan());
}

// Waits before the first item and after each one, so payment begins one interval after the last
// scan. With three items and an interval of one second, scans come at 1, 2 and 3 seconds and
// payment at 4.
engine::Routine CheckoutCounter::AutoScan() {
    co_await engine::WaitForSeconds(autoScanTime);
    while (true) {
        // Drops items destroyed during the wait, so the front entry dereferenced below is known to
        // exist.
        std::erase_if(checkoutItems, [](const engine::Ref<CheckoutItem>& item) { return !item; });
        if (checkoutItems.empty()) {
            StartPayment();
            co_return;
        }
        ScanItem(*checkoutItems.front().Get());
        co_await engine::WaitForSeconds(autoScanTime);
    }
}

// ---- The counter's screen ----

void CheckoutCounter::UpdateMonitorText() {
    ShowMonitorFor(currentState);
}

void CheckoutCounter::ShowMonitorFor(State state) {
    // Every label is reset first, so each state sets only what it shows and nothing is left over
    // from the previous one.
    SetText(payMethod, "");
    SetText(payAmount, "");
    SetText(changeAmount, "$0");
    SetText(totalAmount, "$0");
    SetText(giveAmount, "$0");
    SetText(monitorText, "");
    // Meaningful only in CashPay, the one state that displays it.
    const engine::Decimal change = customerMoney - totalPrice;
    switch (state) {
    case State::Standby:
    case State::Placing:
        SetText(computerState, "");
        break;
    case State::Scanning:
        SetText(computerState, "Scanning...");
        SetText(totalAmount, Dollars(totalPrice));
        break;
    case State::CashPay: {
        SetText(totalAmount, Dollars(totalPrice));
        SetText(payMethod, "Cash");
        SetText(payAmount, Dollars(customerMoney));
        SetText(changeAmount, Dollars(change));
        // givenChange is in cents while the other amounts are in currency units, so it is
        // converted before the comparison. For a total of 7.50 paid with 10, the change is 2.50:
        // 200 cents given shows yellow, 250 or more shows green.
        const engine::Decimal given = engine::Decimal(givenChange) / engine::Decimal(100);
        SetText(giveAmount,
                fmt::format("<color={}>${}", given >= change ? "green" : "yellow", engine::NumberFormat::N2(given)));
        break;
    }
    case State::CardPay:
        SetText(totalAmount, Dollars(totalPrice));
        SetText(payMethod, "Card");
        SetText(monitorText, "\nInput total amount in the payment terminal.");
        break;
    }
}

} // namespace Quillmarsh::Aislewise
