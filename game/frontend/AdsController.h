#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <string>

namespace engine {
class AdService;
class GameObject;
} // namespace engine

/// Puts interstitial advertisements of the ads service into the game: finds the service's interstitial
/// controller on a named scene object at the first frame, and loads, announces and shows its ads when the
/// scene's controls and events ask. Asking for an ad that is not loaded yet starts loading one and shows
/// nothing; a later request can show it.
class AdsController : public engine::Component {
public:
    // Scene data.
    /// The scene object carrying the service's controller (on it or on one of its children).
    std::string AdsObject = "AdsService";
    /// The ad-break panel announcing an advertisement; hidden until an ad is ready.
    engine::Ref<engine::GameObject> AdsBreakUi;

    /// Shows the ad-break panel when an ad is loaded; otherwise asks for one.
    void ShowAdBreak();
    void LoadInterAds();
    /// Shows the loaded ad; otherwise asks for one.
    void ShowInterAds();

    /// The controller found at the first frame; null before, or when the scene has none.
    engine::AdService* AdsInterController() const;

protected:
    void Start() override;

private:
    engine::AdService* Controller();

    engine::Ref<engine::AdService> adsInterController;
    bool hasWarnedMissing = false;
};
