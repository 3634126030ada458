/*
 * Imitates an ad's life cycle with flags and timers: Load starts a delay, Update counts it and
 * raises OnLoaded, Show uses up the loaded ad, and Update or a caller ends it through Close.
 */
#include "engine/platform/LocalAdService.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {

void LocalAdService::Load() {
    ++loadRequests;
    if (isLoading || isLoaded)
        return; // one ad at a time
    isLoading = true;
    loadingFor = 0.0f;
    Log::Info("Ads: loading a local placeholder for '{}'", adUnitId);
}

void LocalAdService::Load(std::string_view unitId) {
    adUnitId = std::string(unitId);
    Load();
}

bool LocalAdService::Show() {
    if (!isLoaded || isShowing)
        return false;
    isLoaded = false;
    isShowing = true;
    showingFor = 0.0f;
    return true;
}

void LocalAdService::Close() {
    if (!isShowing)
        return;
    isShowing = false;
    OnClosed.Raise();
}

void LocalAdService::Start() {
    if (loadOnStart)
        Load();
}

void LocalAdService::Update() {
    if (isLoading) {
        loadingFor += useUnscaledTime ? Time::unscaledDeltaTime : Time::deltaTime;
        if (loadingFor >= loadDelaySeconds) {
            // The flags change before the event is raised, so a handler can call Show here; the
            // block below then already counts this frame's time.
            isLoading = false;
            isLoaded = true;
            OnLoaded.Raise();
        }
    }
    if (isShowing) {
        showingFor += Time::unscaledDeltaTime;
        if (showingFor >= showSeconds)
            Close();
    }
}

} // namespace engine
