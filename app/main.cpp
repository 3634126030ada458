#include "content/scenes/SceneRegistry.h"
#include "engine/audio/AudioSystem.h"
#include "engine/platform/AppLifecycle.h"
#include "engine/platform/LinkOpener.h"
#include "engine/render/Application.h"
#include "game/core/GameConfig.h"

#include <string>

int main(int argc, char** argv) {
    using Quillmarsh::Aislewise::GameConfig;
    engine::Application app("Aislewise", {{GameConfig::CommandLineSynopsis, GameConfig::CommandLineHelp}});
    // The game's own switches (--mobile, --pc) go before the engine reads the rest; --help wins over both.
    if (!engine::Application::AsksForHelp(argc, argv))
        if (const engine::Result<void> taken = GameConfig::TakeCommandLineOptions(argc, argv); !taken)
            return app.Refuse(argc > 0 ? argv[0] : "aislewise", taken.Error());
    Quillmarsh::Aislewise::SceneRegistry::RegisterScenes();
    return app.Main(argc, argv, [](engine::ApplicationOptions& options) {
        // Headless runs stay silent and never launch a browser: they record instead.
        if (!options.isHeadless) {
            engine::AudioSystem::SetDeviceOutput(true);
            engine::LinkOpener::SetLaunchEnabled(true);
        }
        options.shouldQuit = [] { return engine::AppLifecycle::IsQuitRequested(); };
    });
}
