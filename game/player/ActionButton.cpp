/*
 * Turns pointer events into clicks: a press arms both a release click and a hold timer, and the
 * frame update turns a long enough hold into repeats. Release, exit and SetActive all clear that
 * shared state, so the next press starts again at the slow interval.
 */
#include "game/player/ActionButton.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

#include <algorithm>

namespace Quillmarsh::Aislewise {

void ActionButton::Start() {
    currentHoldInterval = initialHoldInterval;
}

void ActionButton::SetActive(bool active) {
    GetGameObject().SetActive(active);
    ResetHoldState();
}

void ActionButton::ResetHoldState() {
    isHolding = false;
    holdTimer = 0.0f;
    currentHoldInterval = initialHoldInterval;
    isClicked = false;
}

void ActionButton::Click() {
    onClick.Invoke();
}

void ActionButton::OnPointerDown(engine::ui::PointerEventData&) {
    holdTimer = 0.0f;
    isHolding = true;
    isClicked = true;
    currentHoldInterval = initialHoldInterval;
}

void ActionButton::OnPointerUp(engine::ui::PointerEventData&) {
    // Reset first: the handler may hide or re-target this very button.
    const bool shouldClick = isClicked;
    ResetHoldState();
    if (shouldClick)
        Click();
}

void ActionButton::OnPointerExit(engine::ui::PointerEventData&) {
    ResetHoldState();
}

void ActionButton::Update() {
    if (!isHolding || !allowHold)
        return;
    holdTimer += engine::Time::deltaTime;
    if (holdTimer < currentHoldInterval)
        return;
    // Timer, flag and interval are settled before the click, so a handler that hides this button
    // keeps the state it reset. The default interval goes 0.5, 0.45, 0.4 and stops at 0.1.
    holdTimer = 0.0f;
    isClicked = false;
    currentHoldInterval = std::max(minHoldInterval, currentHoldInterval - intervalDecreaseRate);
    Click();
}

} // namespace Quillmarsh::Aislewise
