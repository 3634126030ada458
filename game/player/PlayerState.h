#pragma once
#include <cstdint>

/// What the player is doing; the states nest on the player's state stack.
enum class PlayerState : int32_t {
    Free = 0,
    /// A box in hand.
    Holding = 1,
    /// A furniture piece in move mode.
    Moving = 2,
    /// At the checkout counter as its cashier.
    Working = 3,
    /// On a panel or screen that takes the view (order computer, price panel, store-name board).
    Busy = 4,
    /// Nothing in the game pushes it; it stops the clock.
    Paused = 5,
};
