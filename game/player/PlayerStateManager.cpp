/*
 * Keeps the current state outside the stack, which holds only the states to return to. A push or
 * pop changes the state first, then counts the change, then applies the time scale and crosshair
 * of the resulting state.
 */
#include "game/player/PlayerStateManager.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/player/ICrosshairDisplay.h"
#include "game/player/IPlayerHands.h"

PlayerStateManager::PlayerStateManager(PlayerController& owner) : player(HandsOf(owner).Handle()) {
    // The current state already starts as Free, so this push returns early and the stack stays
    // empty.
    PushState(PlayerState::Free);
}

void PlayerStateManager::PushState(PlayerState newState) {
    if (newState == currentState)
        return;
    // Pushing Holding and then Busy from Free leaves Free and Holding on the stack, and a pop
    // returns to Holding.
    stateStack.push_back(currentState);
    currentState = newState;
    ++changeCount;
    ApplySideEffects(newState);
}

void PlayerStateManager::PopState() {
    if (stateStack.empty())
        return;
    currentState = stateStack.back();
    stateStack.pop_back();
    ++changeCount;
    ApplySideEffects(currentState);
}

// The stack is untouched, so the next pop still returns to the same state beneath.
void PlayerStateManager::SetCurrentState(PlayerState state) {
    if (state != currentState)
        ++changeCount;
    currentState = state;
}

void PlayerStateManager::ApplySideEffects(PlayerState state) {
    HandleTimeScale(state);
    UpdateCrosshair(state);
}

void PlayerStateManager::HandleTimeScale(PlayerState state) {
    engine::Time::timeScale = state == PlayerState::Paused ? 0.0f : 1.0f;
}

void PlayerStateManager::UpdateCrosshair(PlayerState state) {
    ICrosshairDisplay* display = ICrosshairDisplay::Current();
    if (!display) {
        if (!hasWarnedNoDisplay)
            engine::Log::Warning("The player's state changed without a heads-up display; the crosshair stays as it is");
        hasWarnedNoDisplay = true;
        return;
    }
    display->ToggleCrosshair(IsCrosshairShown(state));
}
