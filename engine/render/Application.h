#pragma once
#include "engine/base/Result.h"
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Command line of the game: `[--headless] [--frames N] [--screenshot FILE] [--input-script FILE] [--size WxH]
/// [--help]`, plus what the game itself takes (see `Application::OptionHelp`).
struct ApplicationOptions {
    /// --help: print the usage and exit 0 without running.
    bool showHelp = false;
    bool isHeadless = false;
    /// Frames to run; -1 runs until the window closes (headless: 600 frames).
    long frames = -1;
    /// PNG of the last frame; needs a window.
    std::string screenshotPath;
    /// Scripted input; a run with one steps a fixed 1/60 s per frame, windowed too, so it replays exactly.
    std::string inputScriptPath;
    int width = 1280;
    int height = 720;
    /// Asked after every frame; true ends the loop there (the game's quit request).
    std::function<bool()> shouldQuit;
};

/// The frame loop: opens the window (or not, headless), loads scene 0 when one is registered,
/// and steps the world on real time (windowed, at most 0.1 s a frame) or on a fixed 1/60 s (headless, and
/// any run with an input script).
class Application {
public:
    /// An option the game takes out of the command line itself, for the usage text.
    struct OptionHelp {
        /// As it stands in the synopsis, e.g. "--mobile|--pc".
        std::string synopsis;
        std::string help;
    };

    explicit Application(std::string title, std::vector<OptionHelp> gameOptions = {})
        : title(std::move(title)), gameOptions(std::move(gameOptions)) {}

    /// A failure's reason names the bad argument.
    static Result<ApplicationOptions> ParseArguments(int argc, const char* const* argv);
    /// Whether "--help" (or "-h") is among the arguments; it wins over every other argument.
    static bool AsksForHelp(int argc, const char* const* argv);
    /// The synopsis and one line per option, the game's own included.
    std::string Usage(std::string_view program) const;
    /// Reports a refused command line with the usage; the exit code for it (2).
    int Refuse(std::string_view program, std::string_view reason) const;
    /// Exit code: 0 done, 1 the window or renderer failed, 2 bad input (arguments, input script, screenshot),
    /// 3 a wait of the input script timed out or was still waiting when the frames ran out.
    int Run(const ApplicationOptions& options);
    /// Parses, lets the game adjust the options (e.g. attach services for a windowed run), then runs.
    int Main(int argc, const char* const* argv, const std::function<void(ApplicationOptions&)>& configure = {});

private:
    std::string title;
    std::vector<OptionHelp> gameOptions;
};

} // namespace engine
