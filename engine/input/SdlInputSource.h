#pragma once
#include "engine/input/InputSource.h"

namespace engine {

/// The window's event queue: keyboard, mouse, touch, text and the close request. Also applies
/// `Cursor` to the system cursor each frame. Needs SDL's video part to be initialised.
class SdlInputSource final : public InputSource {
public:
    /// With `isWindowOnly`, user input is drained and dropped (a script drives the game) while
    /// closing and resizing the window still work.
    explicit SdlInputSource(bool isWindowOnly = false) : isWindowOnly(isWindowOnly) {}
    void Sample(InputFeed& feed) override;

private:
    bool isWindowOnly;
    bool appliedLock = false;
    bool appliedVisible = true;
    bool hasApplied = false;
};

} // namespace engine
