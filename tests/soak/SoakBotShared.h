#pragma once
// Private to the player bot's sources: what its source files share.
#include "engine/core/World.h"
#include "engine/input/InputFeed.h"
#include "engine/input/InputSource.h"

#include <functional>
#include <vector>

namespace soak {

constexpr float kDt = 1.0f / 60.0f;

/// The first object of the type, inactive ones included; null when there is none.
template <class T> T* First() {
    auto found = engine::FindObjectsOfType<T>(true);
    return found.empty() ? nullptr : found.front();
}

/// The bot's hand on the mouse: presses and releases queued for the next frame, as the window would report them.
class BotMouse final : public engine::InputSource {
public:
    std::vector<std::function<void(engine::InputFeed&)>> pending;
    void Sample(engine::InputFeed& feed) override {
        std::vector<std::function<void(engine::InputFeed&)>> now;
        now.swap(pending);
        for (auto& event : now)
            event(feed);
    }
};

} // namespace soak
