/*
 * Runs a frame's input in two steps over the shared input state: the sources report their events
 * through a feed, then `SampleState` folds them into the frame's values.
 */
#include "engine/input/InputSystem.h"

#include "engine/core/Time.h"
#include "engine/input/InputFeed.h"
#include "engine/input/InputSource.h"
#include "engine/input/InputState.h"

namespace engine {

InputSystem::InputSystem() {
    detail::State().Reset();
}

InputSystem::~InputSystem() {
    detail::State().Reset();
}

void InputSystem::SampleInput() {
    InputFeed feed;
    for (auto& source : sources)
        source->Sample(feed);
    // Must come after the loop: an event fed after the fold would wait for the next frame.
    detail::SampleState(Time::unscaledDeltaTime);
}

void InputSystem::SetSource(std::unique_ptr<InputSource> source) {
    sources.clear();
    if (source)
        sources.push_back(std::move(source));
}

void InputSystem::AddSource(std::unique_ptr<InputSource> source) {
    if (source)
        sources.push_back(std::move(source));
}

bool InputSystem::IsCloseRequested() const {
    return detail::State().isCloseRequested;
}

} // namespace engine
