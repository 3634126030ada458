/*
 * Drives one shopper from arrival to payment. Start launches two routines side by side: one rings
 * the bell once the customer is inside, the other alternates between walking to a shelving unit
 * and taking a product from it. `shelvingUnit` and `hasClaim` link those two steps: a claimed unit
 * is out of the store's free set until it is given back. With a filled basket the shopper queues
 * and checks out, otherwise leaves. The counter runs HandsPayment inside its own payment routine,
 * and animation events reach PickProduct through `isPicking`.
 */
#include "game/customers/Customer.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/math/Rotation.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "game/core/DataManager.h"
#include "game/core/GameConfig.h"
#include "game/core/Product.h"
#include "game/customers/Cashier.h"
#include "game/customers/ChatBubble.h"
#include "game/customers/HandAttachments.h"
#include "game/frontend/AudioManager.h"
#include "game/furniture/ShelvingUnit.h"
#include "game/player/UIManager.h"
#include "game/stock/Shelf.h"
#include "game/store/EntranceDoor.h"
#include "game/store/StoreManager.h"

namespace Quillmarsh::Aislewise {

namespace {

constexpr float PollInterval = 0.1f;
constexpr float TurnSeconds = 0.5f;

// The search resumes behind the inserted text, so a product name that itself contains the pattern
// is not expanded again. `what` must not be empty, since an empty pattern matches everywhere and
// the loop would not end.
void ReplaceAll(std::string& text, std::string_view what, std::string_view with) {
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
        text.replace(at, what.size(), with);
}

} // namespace

void Customer::Awake() {
    animator = engine::Ref<engine::Animator>(GetComponent<engine::Animator>());
    agent = engine::Ref<engine::NavMeshAgent>(GetComponent<engine::NavMeshAgent>());
    if (engine::NavMeshAgent* a = agent.Get()) {
        a->speed = 1.5f;
        a->angularSpeed = 3600.0f;
        // Against a speed of 1.5 this reaches full pace in 1.5 / 100 = 0.015 s, so customers start
        // and stop almost at once.
        a->acceleration = 100.0f;
        // Customers walk through one another: a crowded aisle must never wedge the line.
        a->SetAvoidance(false);
    }
}

void Customer::Start() {
    StartRoutine(CheckEnteringStore());
    StartRoutine(Shopping());
}

void Customer::Update() {
    CheckStoreDoors();
}

ShelvingUnit* Customer::CurrentShelvingUnit() const {
    return shelvingUnit.Get();
}

ChatBubble* Customer::CurrentChatBubble() const {
    return chatBubble.Get();
}

const Dialogue* Customer::notFoundDialogue() const {
    const GameConfig* config = GameConfig::Instance();
    return config ? config->NotFoundDialogue() : nullptr;
}

const Dialogue* Customer::overpricedDialogue() const {
    const GameConfig* config = GameConfig::Instance();
    return config ? config->OverpricedDialogue() : nullptr;
}

void Customer::CheckStoreDoors() {
    const GameConfig* config = GameConfig::Instance();
    if (!config)
        return;
    const engine::Transform& self = GetTransform();
    engine::RaycastHit hit;
    // The ray starts one unit above the customer's position and reaches one unit ahead. Only the
    // object it hits is asked for a door, so something else on the same layer in front of the door
    // hides it.
    if (!engine::Physics::Raycast(self.Position() + engine::Vector3{0, 1, 0}, self.Forward(), hit, 1.0f,
                                  config->InteractableLayer()))
        return;
    if (EntranceDoor* door = hit.gameObject->GetComponent<EntranceDoor>())
        door->OpenIfClosed();
}

// Ends after the first position found inside the store, so the bell rings at most once per
// customer. While there is no store manager it keeps polling.
engine::Routine Customer::CheckEnteringStore() {
    while (true) {
        if (StoreManager* store = StoreManager::Instance(); store && store->IsWithinStore(GetTransform().Position())) {
            if (AudioManager* audio = AudioManager::Instance())
                audio->PlaySFX(AudioID::Bell, false);
            co_return;
        }
        co_await engine::WaitForSeconds(PollInterval);
    }
}

engine::Routine Customer::Shopping() {
    while (true) {
        co_await FindShelvingUnit();
        co_await PickProduct();
        // At least one round is made, and a draw below 0.5 adds another whether or not the last
        // one yielded a product.
        if (engine::Random::Value() >= 0.5f)
            break;
    }
    CloseUnitIfOpen(shelvingUnit.Get());
    StoreManager* store = StoreManager::Instance();
    const engine::Ref<Customer> self(this);
    if (!inventory.empty()) {
        // Returns once this customer holds slot 0, so a shopper further back does not start the
        // checkout early.
        co_await UpdateQueue();
        if (store)
            co_await store->Checkout(self);
        co_return;
    }
    // Reached with an empty basket, also after a refusal over the price; if that bubble still
    // shows, this line is dropped.
    if (const Dialogue* notFound = notFoundDialogue())
        UpdateChatBubble(notFound->GetRandomLine());
    if (store)
        co_await store->CustomerLeave(self);
}

engine::Routine Customer::FindShelvingUnit() {
    StoreManager* store = StoreManager::Instance();
    ShelvingUnit* unit = store ? store->GetShelvingUnit() : nullptr;
    // The door of the fridge visited last stays open while the customer comes back to the same one.
    if (ShelvingUnit* previous = shelvingUnit.Get(); previous && previous != unit)
        CloseUnitIfOpen(previous);
    // Without a unit this becomes empty, which makes the PickProduct that follows return at once.
    shelvingUnit = engine::Ref<ShelvingUnit>(unit);
    if (!unit)
        co_return;
    // Drawn and claimed in one step, so no two customers walk to the same unit.
    store->UnregisterShelvingUnit(*unit);
    hasClaim = true;
    if (engine::NavMeshAgent* a = agent.Get())
        a->SetDestination(unit->Front());
    // The unit can be destroyed during the walk, so it is resolved anew each frame instead of
    // keeping the raw pointer across waits.
    const engine::Ref<ShelvingUnit> target(unit);
    while (true) {
        ShelvingUnit* u = target.Get();
        if (!u) {
            // Sold from under the customer: there is nothing left to give back.
            shelvingUnit.Reset();
            hasClaim = false;
            co_return;
        }
        if (HasArrived()) {
            co_await LookAt(u->GetGameObject());
            co_return;
        }
        if (u->IsMoving()) {
            // The player carries the unit away; its placement registers it again.
            if (engine::NavMeshAgent* a = agent.Get())
                a->SetDestination(GetTransform().Position());
            shelvingUnit.Reset();
            // The claim is dropped without registering the unit, so a later GiveBackShelvingUnit
            // does nothing for it.
            hasClaim = false;
            co_return;
        }
        co_await engine::NextFrame();
    }
}

engine::Routine Customer::PickProduct() {
    ShelvingUnit* unit = shelvingUnit.Get();
    if (!unit)
        co_return;
    ::Shelf* shelf = unit->GetShelf();
    // Checked again here because the player may have picked the unit up while the customer was
    // turning towards it.
    if (!shelf || unit->IsMoving()) {
        GiveBackShelvingUnit();
        co_return;
    }
    const std::shared_ptr<const Product> product = shelf->Product();
    if (!IsWillingToBuy(*product)) {
        if (const Dialogue* overpriced = overpricedDialogue()) {
            std::string line = overpriced->GetRandomLine();
            ReplaceAll(line, "{product}", product->Name());
            UpdateChatBubble(line);
        }
        GiveBackShelvingUnit();
        co_return;
    }

    // Entered before the first wait: from here on AskToLeave returns early, so the pick is not cut
    // off halfway and still reaches the give-back at its end.
    inventory.push_back(product);
    const engine::Ref<engine::GameObject> model(shelf->TakeProductModel());
    // The unit is left open here; FindShelvingUnit closes it when the customer moves on to another
    // one, and Shopping closes it after the last round.
    if (ShelvingUnit* owner = shelf->ShelvingUnit.Get(); owner && !owner->IsOpen())
        owner->Open(true, false);

    // World height of the shelf picks the animation: 0.3 gives PickLow and 1.8 PickHigh, while
    // exactly 0.5 or 1.5 still counts as PickMedium.
    const float height = shelf->GetTransform().Position().y;
    if (engine::Animator* a = animator.Get())
        a->SetTrigger(height < 0.5f ? "PickLow" : height > 1.5f ? "PickHigh" : "PickMedium");

    // OnPick ends this wait when the animation reaches its event. The deadline lets shopping go on
    // if no event comes, for instance without an animator.
    const double handDeadline = engine::Time::time + pickTimeout;
    while (!isPicking && engine::Time::time < handDeadline)
        co_await engine::NextFrame();

    if (engine::GameObject* picked = model.Get()) {
        HandAttachments* hand = handAttachments.Get();
        engine::Transform* grip = hand && hand->Grip() ? hand->Grip() : &GetTransform();
        engine::Transform& t = picked->GetTransform();
        t.SetParent(grip, true);
        // Old tweens have to go before the new ones start: left running they would pull the model
        // elsewhere, and killed later they would take the new ones along.
        engine::Tweens::Kill(&t);
        engine::Tweens::LocalRotateQuaternion(t, engine::Quaternion{1, 0, 0, 0}, 0.25f);
        engine::Tweens::LocalMove(t, engine::Vector3{0, 0, 0}, 0.25f);
    }
    // Left set, this would make the next pick skip its wait for the hand.
    isPicking = false;

    const double idleDeadline = engine::Time::time + pickTimeout;
    while (engine::Time::time < idleDeadline) {
        const engine::Animator* a = animator.Get();
        if (a && a->CurrentStateName(0) == "Idle")
            break;
        co_await engine::NextFrame();
    }
    // The product lives on as an entry of the inventory; the checkout makes a fresh model of it.
    if (engine::GameObject* picked = model.Get())
        engine::Destroy(picked);
    co_await engine::WaitForSeconds(0.5f);
    GiveBackShelvingUnit();
}

// The tolerated markup is redrawn on each call and squaring favours small ones: r = 0.5 gives a
// factor of 1.25, so a market price of 4.00 is accepted up to 5.00. At or below the market price
// the answer is yes whatever the draw.
bool Customer::IsWillingToBuy(const Product& product) const {
    const float r = engine::Random::Value();
    const float factor = 1.0f + r * r;
    const DataManager* data = DataManager::Instance();
    const engine::Decimal price = data ? data->GetCustomProductPrice(product) : product.MarketPrice();
    return price <= product.MarketPrice() * engine::Decimal::FromFloat(factor);
}

// Advances only when the store offers a lower number than the one held. Holding 3 and offered 2,
// the customer walks there, turns and asks again; offered 3, it waits 0.1 s. Number 0 ends the
// loop.
engine::Routine Customer::UpdateQueue() {
    while (queueNumber > 0) {
        StoreManager* store = StoreManager::Instance();
        if (!store)
            co_return;
        const StoreManager::QueueSlot slot = store->GetQueueNumber(*this);
        if (slot.QueueNumber < queueNumber) {
            // Taken before the walk, and the store is not asked again until the customer has
            // arrived and turned.
            queueNumber = slot.QueueNumber;
            co_await MoveTo(slot.Position);
            co_await LookAt(slot.LookDirection);
        } else {
            co_await engine::WaitForSeconds(PollInterval);
        }
    }
}

engine::Routine Customer::MoveTo(engine::Vector3 position) {
    if (engine::NavMeshAgent* a = agent.Get())
        a->SetDestination(position);
    while (!HasArrived())
        co_await engine::NextFrame();
    co_await engine::EndOfFrame();
}

engine::Routine Customer::LookAt(const engine::GameObject& target) {
    co_await LookAt(target.GetTransform().Position() - GetTransform().Position());
}

engine::Routine Customer::LookAt(engine::Vector3 direction) {
    // Dropping the height keeps the customer upright when the target lies higher or lower.
    direction.y = 0.0f;
    // No direction to face (the head of the line with the cashier right above it): stand as is.
    if (direction.x == 0.0f && direction.z == 0.0f)
        co_return;
    const engine::Tween turn =
        engine::Tweens::RotateQuaternion(GetTransform(), engine::LookRotation(direction), TurnSeconds);
    co_await engine::Tweens::WaitForCompletion(turn);
}

// Not a pure query: it also switches the walking animation, so waiting loops must keep calling it
// until it returns true. Right after SetDestination the path is still pending and the remaining
// distance means nothing yet, hence that test. Without an agent the customer counts as arrived.
bool Customer::HasArrived() {
    bool arrived = true;
    if (const engine::NavMeshAgent* a = agent.Get()) {
        const engine::Vector3 v = a->Velocity();
        arrived = !a->PathPending() && a->RemainingDistance() <= a->stoppingDistance &&
                  (!a->HasPath() || v.x * v.x + v.y * v.y + v.z * v.z == 0.0f);
    }
    if (engine::Animator* anim = animator.Get())
        anim->SetBool("IsMoving", !arrived);
    return arrived;
}

void Customer::UpdateChatBubble(const std::string& chat) {
    // One line at a time: what is said while the last bubble still shows goes unsaid.
    if (chatBubble)
        return;
    if (UIManager* display = UIManager::Instance())
        chatBubble = engine::Ref<ChatBubble>(display->ShowChatBubble(chat, GetTransform()));
}

// With a cashier the hand-over runs on a timer of about one second; otherwise it waits until the
// player clicks or taps something on the payment layer. The references are held by value because
// they are used after suspensions.
engine::Routine Customer::HandsPayment(bool isUsingCash, engine::Ref<Cashier> cashier) {
    // The counter runs this as part of its own payment: a customer gone meanwhile must not be touched again.
    const engine::Ref<Customer> self(this);
    if (engine::Animator* a = animator.Get())
        a->SetBool("IsPaying", true);
    if (HandAttachments* hand = handAttachments.Get())
        hand->ActivatePaymentObject(isUsingCash);
    const engine::Ref<engine::Camera> camera(engine::Camera::Main());

    if (cashier) {
        co_await engine::WaitForSeconds(0.3f);
        if (Cashier* c = cashier.Get())
            c->TakePayment();
        co_await engine::WaitForSeconds(0.7f);
        co_await engine::NextFrame();
    } else {
        const GameConfig* config = GameConfig::Instance();
        const uint32_t paymentLayer = config ? config->PaymentLayer() : 0u;
        // A press that misses the payment layer, or hits it beyond 10 units, is ignored and the
        // wait goes on.
        while (self) {
            const engine::Camera* view = camera.Get();
            if (view && engine::Input::GetMouseButtonDown(0)) {
                const engine::Vector2 pointer = engine::Input::TouchCount() > 0 ? engine::Input::GetTouch(0).position
                                                                                : engine::Input::MousePosition();
                engine::RaycastHit hit;
                if (engine::Physics::Raycast(view->ScreenPointToRay(pointer), hit, 10.0f, paymentLayer))
                    break;
            }
            co_await engine::NextFrame();
        }
        // Lets the frame of the press pass, so whatever the caller does next no longer sees the
        // same button-down.
        co_await engine::NextFrame();
    }
    if (!self)
        co_return;

    if (engine::Animator* a = animator.Get())
        a->SetBool("IsPaying", false);
    if (HandAttachments* hand = handAttachments.Get())
        hand->DeactivatePaymentObjects();
}

void Customer::AskToLeave() {
    if (!inventory.empty())
        return;
    // Has to come first: it ends Shopping, which then no longer gives its unit back itself, and it
    // would also stop the leaving routine if that were already started.
    StopAllRoutines();
    // Only a unit this customer still keeps out of the free set goes back: one it already returned may be in
    // another customer's hands by now.
    GiveBackShelvingUnit();
    if (StoreManager* store = StoreManager::Instance())
        StartRoutine(store->CustomerLeave(engine::Ref<Customer>(this)));
}

void Customer::OnPick() {
    isPicking = true;
}

// Other event names are ignored.
void Customer::HandleAnimationEvent(std::string_view eventName) {
    if (eventName == "OnPick")
        OnPick();
}

// Clearing the flag makes a second call harmless, so PickProduct and AskToLeave can both call
// this. `shelvingUnit` stays set, because the door is closed later through it.
void Customer::GiveBackShelvingUnit() {
    if (!hasClaim)
        return;
    hasClaim = false;
    StoreManager* store = StoreManager::Instance();
    if (ShelvingUnit* unit = shelvingUnit.Get(); unit && store)
        store->RegisterShelvingUnit(*unit);
}

// Accepts null, which Shopping passes when the last search found no unit.
void Customer::CloseUnitIfOpen(ShelvingUnit* unit) {
    if (unit && unit->IsOpen())
        unit->Close(true, false);
}

} // namespace Quillmarsh::Aislewise
