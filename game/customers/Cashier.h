#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Animator;
}

namespace Quillmarsh::Aislewise {

/// The hired cashier's model behind the counter.
class Cashier : public engine::Component {
public:
    /// Plays the take animation (trigger "Take").
    void TakePayment();

protected:
    void Awake() override;

private:
    engine::Ref<engine::Animator> animator;
};

} // namespace Quillmarsh::Aislewise
