/*
 * Turns a command line into options and drives the world frame by frame until a frame limit, a
 * quit request or a failed input script ends the run. Main answers a help request first, then
 * parses, lets the caller adjust the options and hands them to Run. Run loads the script and opens
 * the window before it builds the world, then adds input sources, loads scene 0 and enters the
 * loop. Headless frames only step the world; windowed ones also handle screenshots, buffer swaps
 * and pacing. Failures before the loop return at once, later ones set the exit code.
 */
#include "engine/render/Application.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/input/Screen.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/input/SdlInputSource.h"
#include "engine/render/Renderer.h"
#include "engine/render/Window.h"

#include <SDL.h>
#include <algorithm>
#include <charconv>
#include <cstdio>
#include <filesystem>
#include <string_view>

namespace engine {
namespace {
constexpr float headlessDeltaTime = 1.0f / 60.0f;
constexpr long headlessDefaultFrames = 600;
// After a 2 s stall the world steps 0.1 s, so the game falls behind real time instead of jumping.
constexpr double longestFrameSeconds = 0.1;

// The whole text must be one number: an empty text, "12x", "+5" and a value past long's range
// fail. "-5" passes, so callers check the sign themselves.
bool ParseLong(std::string_view text, long& value) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return ec == std::errc() && end == text.data() + text.size();
}
} // namespace

Result<ApplicationOptions> Application::ParseArguments(int argc, const char* const* argv) {
    ApplicationOptions options;
    std::string error;
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        // Moves i past the value, so the loop does not read it as an option. The next argument is
        // taken as it stands, even when it begins with dashes.
        auto value = [&](std::string_view& out) {
            if (i + 1 >= argc) {
                error = fmt::format("{} needs a value", arg);
                return false;
            }
            out = argv[++i];
            return true;
        };
        std::string_view v;
        if (arg == "--help" || arg == "-h") {
            options.showHelp = true;
        } else if (arg == "--headless") {
            options.isHeadless = true;
        } else if (arg == "--frames") {
            if (!value(v))
                return Failure(std::move(error));
            // Zero is allowed and runs no frame; -1, the default for no limit, cannot be given on
            // the command line.
            if (!ParseLong(v, options.frames) || options.frames < 0) {
                error = fmt::format("--frames needs a whole number of frames, not '{}'", v);
                return Failure(std::move(error));
            }
        } else if (arg == "--screenshot") {
            if (!value(v))
                return Failure(std::move(error));
            options.screenshotPath = std::string(v);
        } else if (arg == "--input-script") {
            if (!value(v))
                return Failure(std::move(error));
            options.inputScriptPath = std::string(v);
        } else if (arg == "--size") {
            if (!value(v))
                return Failure(std::move(error));
            // Split at the first 'x': "1280x720" gives 1280 and 720, while "1280x720x2" fails
            // because "720x2" is not a whole number. The upper bound also keeps the casts to int
            // in range.
            auto x = v.find('x');
            long w = 0, h = 0;
            if (x == std::string_view::npos || !ParseLong(v.substr(0, x), w) || !ParseLong(v.substr(x + 1), h) ||
                w < 1 || h < 1 || w > 16384 || h > 16384) {
                error = fmt::format("--size needs WIDTHxHEIGHT in pixels, such as 1280x720, not '{}'", v);
                return Failure(std::move(error));
            }
            options.width = static_cast<int>(w);
            options.height = static_cast<int>(h);
        } else {
            error = fmt::format("unknown option '{}'", arg);
            return Failure(std::move(error));
        }
    }
    // Checked after the loop, so the order of the two options does not matter.
    if (options.isHeadless && !options.screenshotPath.empty()) {
        error = "--screenshot needs a window: drop --headless";
        return Failure(std::move(error));
    }
    return options;
}

bool Application::AsksForHelp(int argc, const char* const* argv) {
    for (int i = 1; i < argc; ++i)
        if (std::string_view(argv[i]) == "--help" || std::string_view(argv[i]) == "-h")
            return true;
    return false;
}

std::string Application::Usage(std::string_view program) const {
    std::string synopsis = fmt::format("usage: {} [--headless] [--frames N] [--screenshot FILE] [--input-script FILE] "
                                       "[--size WxH]",
                                       program);
    for (const OptionHelp& option : gameOptions)
        synopsis += fmt::format(" [{}]", option.synopsis);
    synopsis += " [--help]\n";
    std::vector<std::pair<std::string, std::string>> lines = {
        {"--headless", "run without a window or sound, at a fixed 1/60 s per frame (600 frames unless --frames)"},
        {"--frames N", "stop after N frames"},
        {"--screenshot FILE", "write a PNG of the last frame (needs a window)"},
        {"--input-script FILE", "play scripted input (a JSON array of per-frame entries); the run then steps a "
                                "fixed 1/60 s per frame, so the same script plays the same game"},
        {"--size WxH", "window size in pixels (default 1280x720)"},
    };
    for (const OptionHelp& option : gameOptions)
        lines.emplace_back(option.synopsis, option.help);
    lines.emplace_back("--help", "print this text and exit");
    std::string text = synopsis;
    // Names are padded to 21 columns; a longer one is not cut but pushes its help text to the
    // right.
    for (const auto& [name, help] : lines)
        text += fmt::format("  {:<21} {}\n", name, help);
    return text;
}

int Application::Refuse(std::string_view program, std::string_view reason) const {
    Log::Error("{}", reason);
    std::fputs(Usage(program).c_str(), stderr);
    return 2;
}

int Application::Main(int argc, const char* const* argv, const std::function<void(ApplicationOptions&)>& configure) {
    const std::string_view program = argc > 0 ? argv[0] : "aislewise";
    // Comes before parsing, so "--frames abc --help" prints the usage and returns 0 instead of
    // refusing "abc".
    if (AsksForHelp(argc, argv)) {
        std::fputs(Usage(program).c_str(), stdout);
        return 0;
    }
    Result<ApplicationOptions> parsed = ParseArguments(argc, argv);
    if (!parsed)
        return Refuse(program, parsed.Error());
    ApplicationOptions options = std::move(parsed).Value();
    if (configure)
        configure(options);
    return Run(options);
}

int Application::Run(const ApplicationOptions& options) {
    Screen::width = options.width;
    Screen::height = options.height;
    // 5489 is the generator's own default seed, so a run without the variable plays as it always did.
    Random::InitState(Random::SeedFromEnvironment(5489u));

    std::unique_ptr<ScriptedInputSource> script;
    if (!options.inputScriptPath.empty()) {
        std::error_code ec;
        if (std::filesystem::is_directory(options.inputScriptPath, ec)) {
            Log::Error("--input-script: '{}' is a folder; give the script file in it", options.inputScriptPath);
            return 2;
        }
        auto loaded = ScriptedInputSource::LoadFile(options.inputScriptPath);
        if (!loaded) {
            Log::Error("{}", loaded.Error());
            return 2;
        }
        script = std::move(loaded).Value();
    }

    // The window outlives the world: the renderer frees its GL objects with the world.
    std::unique_ptr<Window> window;
    if (!options.isHeadless) {
        Result<std::unique_ptr<Window>> opened = Window::Open(title, options.width, options.height);
        if (!opened) {
            Log::Error("{} (run with --headless to play without a window)", opened.Error());
            return 1;
        }
        window = std::move(opened).Value();
    }

    // A script says what happens at which frame; on real time the game between two entries would depend on
    // how fast the machine draws, so the same script would not play the same game twice.
    const bool isFixedStep = !window || script;
    // Read within this call only: the world's input system owns the script from here on.
    const ScriptedInputSource* scriptView = script.get();
    int exitCode = 0;
    {
        // The end of this block destroys the world, and the script with it, while the window is
        // still open. scriptView must not be used past that point.
        World world;
        Renderer& renderer = world.System<Renderer>();
        InputSystem& input = world.System<InputSystem>();
        if (window) {
            if (const Result<void> ready = renderer.InitializeGpu(); !ready) {
                Log::Error("renderer: {}", ready.Error());
                return 1;
            }
            // The flag has to be read before the next AddSource call moves script away.
            input.AddSource(std::make_unique<SdlInputSource>(script != nullptr));
        }
        input.AddSource(std::move(script));

        if (World::HasScene(0))
            world.LoadScene(0);

        // An explicit count wins, 0 included. Otherwise a window gives -1, which the loop takes as
        // endless, and a headless run stops after 600 frames, 10 s of game time.
        long frames = options.frames >= 0 ? options.frames : (window ? -1 : headlessDefaultFrames);
        uint64_t frequency = SDL_GetPerformanceFrequency();
        uint64_t last = SDL_GetPerformanceCounter();
        for (long frame = 0; frames < 0 || frame < frames; ++frame) {
            // Headless frames run back to back without pacing; close requests and F11 are not
            // looked at.
            if (!window) {
                world.Step(headlessDeltaTime);
                if ((scriptView && scriptView->HasFailed()) || (options.shouldQuit && options.shouldQuit()))
                    break;
                continue;
            }
            window->SetVSync(Time::vSyncCount);
            uint64_t now = SDL_GetPerformanceCounter();
            // The first frame has no previous one to measure from, so it counts as 1/60 s.
            double elapsed = frame == 0 ? headlessDeltaTime : static_cast<double>(now - last) / frequency;
            last = now;
            world.Step(isFixedStep ? headlessDeltaTime : static_cast<float>(std::min(elapsed, longestFrameSeconds)));
            if (Input::GetKeyDown(KeyCode::F11))
                window->ToggleFullscreen();

            bool isQuitting = input.IsCloseRequested() || (scriptView && scriptView->HasFailed()) ||
                              (options.shouldQuit && options.shouldQuit());
            // Must be known before the swap because the screenshot is taken ahead of it. With
            // --frames 3, frame 2 is the last, as 2 + 1 >= 3; a quit also counts, so a run that
            // ends early still gets its picture.
            bool isLast = isQuitting || (frames >= 0 && frame + 1 >= frames);
            if (isLast && !options.screenshotPath.empty()) {
                if (const Result<void> written = renderer.WriteScreenshot(options.screenshotPath)) {
                    Log::Info("screenshot written to {}", options.screenshotPath);
                } else {
                    Log::Error("screenshot: {}", written.Error());
                    exitCode = 2;
                }
            }
            window->SwapBuffers();
            if (isQuitting)
                break;

            // Without vertical sync the target frame rate paces the loop.
            if (Time::vSyncCount == 0 && Time::targetFrameRate > 0) {
                // spent covers this frame from just before its step through the swap. At a target
                // of 60 the budget is 16.67 ms, so after 10 ms the delay is 6.67, cut to 6 whole
                // milliseconds.
                double budget = 1.0 / Time::targetFrameRate;
                double spent = static_cast<double>(SDL_GetPerformanceCounter() - now) / frequency;
                if (spent < budget)
                    SDL_Delay(static_cast<Uint32>((budget - spent) * 1000.0));
            }
        }
        // A script still waiting when the frames ran out never saw what it waited for: that run failed too.
        if (scriptView && !scriptView->HasFailed() && !scriptView->PendingWait().empty())
            Log::Error("the run ended after {} frames while the input script was {}", scriptView->FramesSampled(),
                       scriptView->PendingWait());
        // 3 replaces the 2 of a failed screenshot, so the script's failure is what the caller
        // sees. An empty PendingWait means no wait was open.
        if (scriptView && (scriptView->HasFailed() || !scriptView->PendingWait().empty()))
            exitCode = 3;
    }
    return exitCode;
}

} // namespace engine
