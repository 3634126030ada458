/*
 * Polls its key once a frame: the press clicks at once, and a held key clicks again whenever the
 * timer reaches a shrinking interval. Return is checked against the store both at the press and
 * before each repeat.
 */
#include "game/player/ActionPrompt.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"

#include <algorithm>

#include "game/store/StoreManager.h"

namespace Quillmarsh::Aislewise {

void ActionPrompt::Start() {
    currentHoldInterval = initialHoldInterval;
}

void ActionPrompt::SetActive(bool active) {
    GetGameObject().SetActive(active);
    ResetHoldState();
}

void ActionPrompt::ResetHoldState() {
    isHolding = false;
    holdTimer = 0.0f;
    currentHoldInterval = initialHoldInterval;
}

bool ActionPrompt::CanExecuteAction() const {
    if (actionType != ActionType::Return)
        return true;
    if (const StoreManager* store = StoreManager::Instance())
        return !store->IsUIBlockingActions();
    return true;
}

void ActionPrompt::Update() {
    if (engine::Input::GetKeyDown(key)) {
        // A refused press leaves without starting a hold, so the key must go down again once the
        // store stops blocking.
        if (!CanExecuteAction())
            return;
        if (allowHold) {
            holdTimer = 0.0f;
            isHolding = true;
            currentHoldInterval = initialHoldInterval;
        }
        onClick.Invoke();
        // A click that hid this prompt ends its frame here: hidden controls do no work.
        if (!GetGameObject().IsActiveInHierarchy())
            return;
    }
    if (engine::Input::GetKeyUp(key)) {
        ResetHoldState();
        return;
    }
    if (!isHolding || !allowHold)
        return;
    holdTimer += engine::Time::deltaTime;
    // The timer keeps growing while Return is blocked, so with the key still held an overdue
    // repeat fires on the first frame after the block ends.
    if (holdTimer < currentHoldInterval || !CanExecuteAction())
        return;
    holdTimer = 0.0f;
    currentHoldInterval = std::max(minHoldInterval, currentHoldInterval - intervalDecreaseRate);
    onClick.Invoke();
}

} // namespace Quillmarsh::Aislewise
