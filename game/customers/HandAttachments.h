#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class Transform;
} // namespace engine

namespace Quillmarsh::Aislewise {

/// The attachment points of a customer's hand: where a picked product is held, and the note and card held out
/// while paying (on the payment layer, so the player's tap finds them).
class HandAttachments : public engine::Component {
public:
    // Template data.
    engine::Ref<engine::Transform> grip;
    engine::Ref<engine::GameObject> cash;
    engine::Ref<engine::GameObject> card;

    engine::Transform* Grip() const { return grip.Get(); }
    engine::GameObject* Cash() const { return cash.Get(); }
    engine::GameObject* Card() const { return card.Get(); }

    /// Shows the note when `isUsingCash`, else the card; the other is left as it is.
    void ActivatePaymentObject(bool isUsingCash);
    void DeactivatePaymentObjects();

protected:
    void Awake() override;
};

} // namespace Quillmarsh::Aislewise
