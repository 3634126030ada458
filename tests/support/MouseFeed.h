#pragma once
#include "engine/input/InputFeed.h"
#include "engine/input/InputSource.h"

#include <functional>
#include <vector>

namespace testing_support {

/// Mouse presses and releases queued for the next frame, as the window would report them; an event may queue
/// another for the frame after.
class MouseFeed final : public engine::InputSource {
public:
    std::vector<std::function<void(engine::InputFeed&)>> pending;
    void Sample(engine::InputFeed& feed) override {
        std::vector<std::function<void(engine::InputFeed&)>> now;
        now.swap(pending);
        for (auto& event : now)
            event(feed);
    }
};

} // namespace testing_support
