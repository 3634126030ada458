#pragma once

namespace engine {

/// The drawable size in pixels. The window writes it (and keeps it on resize); headless runs keep
/// the defaults or the size given on the command line.
struct Screen {
    static inline int width = 1280;
    static inline int height = 720;
};

} // namespace engine
