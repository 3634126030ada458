#include "game/player/ActionPrompt.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"

#include <algorithm>

// The store manager arrives with the store's own code; until then nothing blocks the prompts.
#if __has_include("game/store/StoreManager.h")
#include "game/store/StoreManager.h"
#define AISLEWISE_HAS_STORE_MANAGER 1
#endif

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
#ifdef AISLEWISE_HAS_STORE_MANAGER
    if (const StoreManager* store = StoreManager::Instance())
        return !store->IsUIBlockingActions();
#endif
    return true;
}

void ActionPrompt::Update() {
    if (engine::Input::GetKeyDown(key)) {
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
    if (holdTimer < currentHoldInterval || !CanExecuteAction())
        return;
    holdTimer = 0.0f;
    currentHoldInterval = std::max(minHoldInterval, currentHoldInterval - intervalDecreaseRate);
    onClick.Invoke();
}

} // namespace Quillmarsh::Aislewise
