#pragma once
#include "engine/base/Result.h"
#include <memory>
#include <string>

struct SDL_Window;

namespace engine {

/// The game's SDL window with an OpenGL 3.3 core context, current on the calling thread. The first window
/// starts SDL's video side, which then stays up until the process ends.
class Window {
public:
    /// Fails when there is no display or the driver lacks OpenGL 3.3 core.
    static Result<std::unique_ptr<Window>> Open(const std::string& title, int width, int height);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    /// 0 turns vertical sync off; any other count turns it on (drivers offer only on or off).
    void SetVSync(int count);
    void SwapBuffers();
    /// Between a window and borderless fullscreen at the desktop's size.
    void ToggleFullscreen();
    /// Writes the drawable size into Screen.
    void UpdateScreenSize();

private:
    Window() = default;
    SDL_Window* window = nullptr;
    void* context = nullptr;
    int appliedVSync = -1;
};

} // namespace engine
