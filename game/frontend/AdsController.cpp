/*
 * Finds the ad service once in Start and passes requests on to it. Each request goes through
 * Controller, so a scene without the service turns them all into no-ops.
 */
#include "game/frontend/AdsController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/AdService.h"

void AdsController::Start() {
    engine::GameObject* holder = engine::World::Current().Find(AdsObject);
    adsInterController =
        engine::Ref<engine::AdService>(holder ? holder->GetComponentInChildren<engine::AdService>() : nullptr);
}

engine::AdService* AdsController::AdsInterController() const {
    return adsInterController.Get();
}

// Warns on the first request rather than in Start, so a scene that never asks for ads logs
// nothing; the flag keeps later requests quiet.
engine::AdService* AdsController::Controller() {
    engine::AdService* controller = adsInterController.Get();
    if (!controller && !hasWarnedMissing) {
        hasWarnedMissing = true;
        engine::Log::Warning("Ads: no interstitial controller on a scene object named '{}'; no ads", AdsObject);
    }
    return controller;
}

void AdsController::ShowAdBreak() {
    engine::AdService* controller = Controller();
    if (!controller)
        return;
    if (!controller->IsLoaded()) {
        controller->Load();
        return;
    }
    // Opens the panel only; the ad itself waits for a call to ShowInterAds.
    if (engine::GameObject* panel = AdsBreakUi.Get())
        panel->SetActive(true);
}

void AdsController::LoadInterAds() {
    // Unlike the two show methods, this does not ask first whether an ad is loaded.
    if (engine::AdService* controller = Controller())
        controller->Load();
}

void AdsController::ShowInterAds() {
    engine::AdService* controller = Controller();
    if (!controller)
        return;
    if (controller->IsLoaded())
        controller->Show();
    else
        controller->Load();
}
