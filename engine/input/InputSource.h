#pragma once

namespace engine {

class InputFeed;

/// Something that produces input events: the window's event queue, or a script for tests.
class InputSource {
public:
    virtual ~InputSource() = default;
    /// Called once per frame at the start of the frame; reports this frame's events to `feed`.
    virtual void Sample(InputFeed& feed) = 0;
};

} // namespace engine
