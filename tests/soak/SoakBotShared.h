#pragma once
// Private to the player bot's sources: what its source files share.
#include "engine/core/World.h"
#include "tests/support/MouseFeed.h"

#include <functional>
#include <vector>

namespace soak {

constexpr float kDt = 1.0f / 60.0f;

/// The first object of the type, inactive ones included; null when there is none.
template <class T> T* First() {
    auto found = engine::FindObjectsOfType<T>(true);
    return found.empty() ? nullptr : found.front();
}

/// The bot's hand on the mouse: presses and releases queued for the next frame.
using BotMouse = testing_support::MouseFeed;

} // namespace soak
