#include "content/scenes/SceneRegistry.h"
#include "game/core/GameConfig.h"
#include "engine/audio/AudioSystem.h"
#include "engine/platform/AppLifecycle.h"
#include "engine/platform/LinkOpener.h"
#include "engine/render/Application.h"

int main(int argc, char** argv) {
    // The game's own switches (--mobile, --pc) go before the engine reads the rest.
    Quillmarsh::Aislewise::GameConfig::TakeCommandLineOptions(argc, argv);
    Quillmarsh::Aislewise::SceneRegistry::RegisterScenes();
    return engine::Application("Aislewise").Main(argc, argv, [](engine::ApplicationOptions& options) {
        // Headless runs stay silent and never launch a browser: they record instead.
        if (!options.isHeadless) {
            engine::AudioSystem::SetDeviceOutput(true);
            engine::LinkOpener::SetLaunchEnabled(true);
        }
        options.shouldQuit = [] { return engine::AppLifecycle::IsQuitRequested(); };
    });
}
