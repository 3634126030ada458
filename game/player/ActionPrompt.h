#pragma once
#include "engine/core/Component.h"
#include "engine/input/KeyCode.h"
#include "engine/ui/UiEvent.h"
#include "game/player/IActionUI.h"

namespace Quillmarsh::Aislewise {

/// The mouse-and-keyboard action control: a key prompt that clicks when its key goes down and, with
/// `allowHold`, repeats while the key is held, starting slow and speeding up.
class ActionPrompt : public engine::Component, public IActionUI {
public:
    engine::KeyCode key = engine::KeyCode::K;
    ::Quillmarsh::Aislewise::ActionType actionType = ActionType::Throw;
    bool allowHold = false;
    /// Seconds from the press to the first repeat.
    float initialHoldInterval = 0.5f;
    /// Shortest seconds between repeats.
    float minHoldInterval = 0.1f;
    /// Seconds taken off the interval after each repeat.
    float intervalDecreaseRate = 0.05f;

    ::Quillmarsh::Aislewise::ActionType ActionType() const override { return actionType; }
    engine::ui::UiEvent<>& OnClick() override { return onClick; }
    /// Sets the object active or inactive, then forgets any hold.
    void SetActive(bool active) override;
    void ResetHoldState();
    /// False exactly for Return while the store manager blocks actions (a window over the store is up).
    bool CanExecuteAction() const;

    bool IsHolding() const { return isHolding; }

protected:
    void Start() override;
    void Update() override;

private:
    engine::ui::UiEvent<> onClick;
    bool isHolding = false;
    float holdTimer = 0.0f;
    float currentHoldInterval = 0.5f;
};

} // namespace Quillmarsh::Aislewise
