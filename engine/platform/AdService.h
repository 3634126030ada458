#pragma once
#include "engine/core/Event.h"

#include <string_view>

namespace engine {

/// An interstitial advertisement provider, as the game sees it: load one ad at a time, ask whether one
/// is ready, show it. A scene component implements it, so the game finds it on a named scene object.
class AdService {
public:
    virtual ~AdService() = default;

    /// Starts loading an ad for the service's configured ad unit; completes later (see `OnLoaded`).
    virtual void Load() = 0;
    /// The same for another ad unit, which becomes the configured one.
    virtual void Load(std::string_view adUnitId) = 0;
    virtual bool IsLoaded() const = 0;
    /// Shows the loaded ad; false (and nothing shown) when none is loaded. Showing uses the ad up.
    virtual bool Show() = 0;

    Event<> OnLoaded;
    /// The shown ad went away; the game may resume.
    Event<> OnClosed;
};

} // namespace engine
