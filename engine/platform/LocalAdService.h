#pragma once
#include "engine/core/Component.h"
#include "engine/platform/AdService.h"

#include <string>

namespace engine {

/// A stand-in ad service that never touches the network.
///
/// A load completes `loadDelaySeconds` after it was asked for (unscaled time by default, so a paused
/// game still gets its ad). `Show` marks the ad showing; the UI draws a full-screen placeholder while
/// `IsShowing()` and calls `Close()` on a click on it; the service also closes it by itself after
/// `showSeconds` of unscaled time. `OnClosed` is raised once per shown ad.
class LocalAdService : public Component, public AdService {
public:
    std::string adUnitId = "local-interstitial";
    float loadDelaySeconds = 1.0f;
    /// When false, the load delay runs on scaled game time.
    bool useUnscaledTime = true;
    float showSeconds = 5.0f;
    /// Starts loading the first ad at the first frame, as a real service preloads.
    bool loadOnStart = false;

    using AdService::Load;
    void Load() override;
    void Load(std::string_view unitId) override;
    bool IsLoaded() const override { return isLoaded; }
    bool Show() override;

    bool IsLoading() const { return isLoading; }
    bool IsShowing() const { return isShowing; }
    /// Ends the shown ad (a click on the placeholder); nothing when none is showing.
    void Close();
    /// Load requests received, including those ignored because one was already pending or ready.
    int LoadRequestCount() const { return loadRequests; }
    /// Seconds the current ad has been showing.
    float ShowingSeconds() const { return showingFor; }

protected:
    void Start() override;
    void Update() override;

private:
    bool isLoading = false;
    bool isLoaded = false;
    bool isShowing = false;
    float loadingFor = 0.0f;
    float showingFor = 0.0f;
    int loadRequests = 0;
};

} // namespace engine
