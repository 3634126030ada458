/*
 * Holds one process-wide quit flag: repeated Quit calls log once, and the request stands until
 * ResetQuitRequest clears it.
 */
#include "engine/platform/AppLifecycle.h"

#include "engine/core/Log.h"

namespace engine {

namespace {
bool quitRequested = false;
}

void AppLifecycle::Quit() {
    if (!quitRequested)
        Log::Info("Quit requested; the application exits after this frame");
    quitRequested = true;
}

bool AppLifecycle::IsQuitRequested() {
    return quitRequested;
}

void AppLifecycle::ResetQuitRequest() {
    quitRequested = false;
}

} // namespace engine
