#pragma once
#include "engine/core/Component.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/UiEvent.h"
#include "game/player/IActionUI.h"

namespace Quillmarsh::Aislewise {

/// The mobile mode's action control: an on-screen button that clicks on release, or, with `allowHold`, repeats
/// while held, starting slow and speeding up (the release after a repeat does not click again).
class ActionButton : public engine::Component,
                     public IActionUI,
                     public engine::ui::IPointerDownHandler,
                     public engine::ui::IPointerUpHandler,
                     public engine::ui::IPointerExitHandler {
public:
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
    /// Raises the click event as a release would (a scene control may call it).
    void Click();

    void OnPointerDown(engine::ui::PointerEventData& eventData) override;
    void OnPointerUp(engine::ui::PointerEventData& eventData) override;
    /// Leaving the button while pressed cancels the click the release would have made.
    void OnPointerExit(engine::ui::PointerEventData& eventData) override;

    bool IsHolding() const { return isHolding; }
    float CurrentHoldInterval() const { return currentHoldInterval; }

protected:
    void Start() override;
    void Update() override;

private:
    engine::ui::UiEvent<> onClick;
    bool isHolding = false;
    float holdTimer = 0.0f;
    float currentHoldInterval = 0.5f;
    bool isClicked = false;
};

} // namespace Quillmarsh::Aislewise
