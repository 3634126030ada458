#pragma once
#include <string_view>

namespace engine {

/// Implemented by a component that wants the animation events of the animator on its own object,
/// by name (a customer's "OnPick", say). Called in the animation phase, in event order.
class AnimationEventReceiver {
public:
    virtual ~AnimationEventReceiver() = default;
    virtual void HandleAnimationEvent(std::string_view eventName) = 0;
};

} // namespace engine
