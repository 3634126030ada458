#pragma once

namespace engine {

/// The application's run state, read by the main loop after every frame.
class AppLifecycle {
public:
    /// Asks the application to exit once the current frame has finished; the frame itself runs to its end.
    static void Quit();
    static bool IsQuitRequested();
    /// Forgets a request (a fresh run in the same process, as tests make).
    static void ResetQuitRequest();
};

} // namespace engine
