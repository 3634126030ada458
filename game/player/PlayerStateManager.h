#pragma once
#include "engine/core/Ref.h"
#include "game/player/PlayerState.h"

#include <cstdint>
#include <vector>

class PlayerController;

/// The player's state stack: the current state plus the states beneath it. Pushing and popping also set the
/// global time scale (0 only while Paused) and show or hide the crosshair; writing CurrentState does neither.
class PlayerStateManager {
public:
    /// Starts Free with an empty stack, touching neither the time scale nor the crosshair.
    explicit PlayerStateManager(PlayerController& player);

    /// Enters a nested state; a push of the current state is ignored.
    void PushState(PlayerState newState);
    /// Returns to the state below; ignored on an empty stack.
    void PopState();

    PlayerState CurrentState() const { return currentState; }
    /// Stores the value only: no time-scale or crosshair effect.
    void SetCurrentState(PlayerState state);
    /// The states beneath the current one, bottom first.
    const std::vector<PlayerState>& StateStack() const { return stateStack; }
    /// Bumped by every change of the current state, so an action offered in one state can tell that the
    /// player has since moved on, even through a round trip back to the same state.
    uint64_t ChangeCount() const { return changeCount; }

    /// The time scale a state runs at: 0 while Paused, 1 otherwise.
    void HandleTimeScale(PlayerState state);
    /// Shows the crosshair (and, with mouse and keyboard, locks the cursor) in Free, Holding and Moving, and
    /// hides it otherwise. Overlays call it when they close, so the pointer matches the state they return to.
    void UpdateCrosshair(PlayerState state);
    /// Free, Holding and Moving walk and aim with the crosshair.
    static bool IsCrosshairShown(PlayerState state) { return static_cast<int32_t>(state) < 3; }

private:
    void ApplySideEffects(PlayerState state);

    std::vector<PlayerState> stateStack;
    engine::Ref<PlayerController> player;
    PlayerState currentState = PlayerState::Free;
    uint64_t changeCount = 0;
    bool hasWarnedNoDisplay = false;
};
