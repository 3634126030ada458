#include "engine/core/Log.h"
#include "engine/core/World.h"

#include <cstdlib>
#include <string>
#include <string_view>

namespace {
struct Options {
    bool headless = false;
    long frames = -1;
};

bool ParseOptions(int argc, char** argv, Options& options) {
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        if (arg == "--headless") {
            options.headless = true;
        } else if (arg == "--frames" && i + 1 < argc) {
            char* end = nullptr;
            options.frames = std::strtol(argv[++i], &end, 10);
            if (!end || *end != '\0' || options.frames < 0) {
                engine::Log::Error("--frames needs a whole number of frames, not '{}'", argv[i]);
                return false;
            }
        } else {
            engine::Log::Error("unknown option '{}'", arg);
            return false;
        }
    }
    return true;
}
} // namespace

int main(int argc, char** argv) {
    Options options;
    if (!ParseOptions(argc, argv, options)) return 2;
    engine::World world;
    const float dt = 1.0f / 60.0f;
    long frames = options.frames < 0 ? 600 : options.frames;
    for (long i = 0; i < frames; ++i) world.Step(dt);
    return 0;
}
