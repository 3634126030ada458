#pragma once
#include <functional>
#include <string>

namespace engine {

/// Command line of the game: `[--headless] [--frames N] [--screenshot FILE] [--input-script FILE] [--size WxH]`.
struct ApplicationOptions {
    bool isHeadless = false;
    /// Frames to run; -1 runs until the window closes (headless: 600 frames).
    long frames = -1;
    /// PNG of the last frame; needs a window.
    std::string screenshotPath;
    std::string inputScriptPath;
    int width = 1280;
    int height = 720;
    /// Asked after every frame; true ends the loop there (the game's quit request).
    std::function<bool()> shouldQuit;
};

/// The frame loop: opens the window (or not, headless), loads scene 0 when one is registered,
/// and steps the world on real time (windowed, at most 0.1 s a frame) or on a fixed 1/60 s.
class Application {
public:
    explicit Application(std::string title) : title(std::move(title)) {}

    /// false with a message naming the bad argument.
    static bool ParseArguments(int argc, const char* const* argv, ApplicationOptions& options, std::string& error);
    /// Exit code: 0 done, 1 the window or renderer failed, 2 bad input (arguments, input script, screenshot).
    int Run(const ApplicationOptions& options);
    /// Parses, lets the game adjust the options (e.g. attach services for a windowed run), then runs.
    int Main(int argc, const char* const* argv, const std::function<void(ApplicationOptions&)>& configure = {});

private:
    std::string title;
};

} // namespace engine
