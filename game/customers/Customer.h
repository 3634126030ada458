#pragma once
#include "engine/anim/AnimationEventReceiver.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Types.h"
#include "engine/routine/Routine.h"

#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Animator;
class GameObject;
class NavMeshAgent;
} // namespace engine

namespace Quillmarsh::Aislewise {

class Cashier;
class ChatBubble;
class Dialogue;
class HandAttachments;
class Product;
class ShelvingUnit;

/// One shopper: walks in on a navigation agent, visits free shelving units, takes products whose price it
/// accepts, complains about what it cannot find or finds overpriced, queues, pays and hands itself to the
/// store manager's leave routine.
class Customer : public engine::Component, public engine::AnimationEventReceiver {
public:
    // Template data.
    engine::Ref<HandAttachments> handAttachments;
    /// Seconds a pick waits for the hand to reach the product, and then for the figure to stand idle again, before
    /// it goes on without: a figure whose animations lack the pick event or the idle state must not freeze.
    float pickTimeout = 3.0f;

    /// The products taken so far, in the order taken; the list itself (the checkout clears it after payment).
    std::vector<std::shared_ptr<const Product>>& Inventory() { return inventory; }
    const std::vector<std::shared_ptr<const Product>>& Inventory() const { return inventory; }

    /// Holds out cash or a card until a hired cashier takes it, or the player taps it.
    engine::Routine HandsPayment(bool isUsingCash, engine::Ref<Cashier> cashier);
    /// Walks to the position and ends on arrival.
    engine::Routine MoveTo(engine::Vector3 position);
    /// An empty-handed customer stops shopping and walks out; one holding products goes on to pay.
    void AskToLeave();
    /// The pick animations' event: the hand has reached the product.
    void OnPick();

    void HandleAnimationEvent(std::string_view eventName) override;

    /// The unit of the current or last visit; null when none.
    ShelvingUnit* CurrentShelvingUnit() const;
    /// True while the customer keeps its unit out of the store's free set.
    bool HasClaim() const { return hasClaim; }
    /// The customer's last place in the line; the largest int until it joins.
    int32_t QueueNumber() const { return queueNumber; }
    /// The bubble still showing this customer's last line; null when none.
    ChatBubble* CurrentChatBubble() const;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    /// The configuration's lines; null when it names none.
    const Dialogue* notFoundDialogue() const;
    const Dialogue* overpricedDialogue() const;
    void CheckStoreDoors();
    engine::Routine CheckEnteringStore();
    engine::Routine Shopping();
    engine::Routine FindShelvingUnit();
    engine::Routine PickProduct();
    bool IsWillingToBuy(const Product& product) const;
    engine::Routine UpdateQueue();
    engine::Routine LookAt(const engine::GameObject& target);
    engine::Routine LookAt(engine::Vector3 direction);
    bool HasArrived();
    void UpdateChatBubble(const std::string& chat);
    /// Puts the claimed unit back into the free set; nothing when the customer holds no claim.
    void GiveBackShelvingUnit();
    void CloseUnitIfOpen(ShelvingUnit* unit);

    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::NavMeshAgent> agent;
    engine::Ref<ShelvingUnit> shelvingUnit;
    std::vector<std::shared_ptr<const Product>> inventory;
    int32_t queueNumber = std::numeric_limits<int32_t>::max();
    bool isPicking = false;
    bool hasClaim = false;
    engine::Ref<ChatBubble> chatBubble;
};

} // namespace Quillmarsh::Aislewise
