#include "game/frontend/SettingsWindow.h"

#include "engine/audio/AudioMixer.h"
#include "engine/core/GameObject.h"
#include "engine/platform/AsyncOperation.h"
#include "engine/platform/LinkOpener.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/SceneLoader.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "game/frontend/AudioManager.h"
#include "game/player/InteractMessage.h"
#include "game/player/UIManager.h"
#include "game/store/StoreManager.h"

#include <algorithm>
#include <cmath>

namespace Quillmarsh::Aislewise {

namespace {
constexpr int MainMenuScene = 0;
}

void SettingsWindow::Start() {
    // The window starts active only so that this runs; the player opens it with the pause key.
    GetGameObject().SetActive(false);
    if (engine::ui::RectTransform* panel = mainPanel.Get())
        panel->anchoredPosition = {0, 0};
    if (auto* backdrop = GetComponent<engine::ui::Image>())
        backdrop->color = {0, 0, 0, 0.9f};

    // The stored levels are applied without storing them again: only a setting the player changes is written,
    // so a preferences file that could not be read is never replaced just by opening the store.
    if (engine::ui::Slider* slider = bgmSlider.Get()) {
        slider->SetValue(engine::PlayerPrefs::GetFloat(BgmPreference, DefaultVolume));
        Mixer().SetFloat(BgmPreference, VolumeToDecibels(slider->Value()));
        slider->onValueChanged.AddListener([this](float v) { UpdateBGMVolume(v); });
    }
    if (engine::ui::Slider* slider = sfxSlider.Get()) {
        slider->SetValue(engine::PlayerPrefs::GetFloat(SfxPreference, DefaultVolume));
        Mixer().SetFloat(SfxPreference, VolumeToDecibels(slider->Value()));
        slider->onValueChanged.AddListener([this](float v) { UpdateSFXVolume(v); });
    }
    if (engine::ui::Toggle* toggle = interactMessageToggle.Get()) {
        toggle->SetIsOn(engine::PlayerPrefs::GetInt(InteractMessage::DisplayPreference, 1) > 0);
        toggle->onValueChanged.AddListener([](bool on) {
            engine::PlayerPrefs::SetInt(InteractMessage::DisplayPreference, on ? 1 : 0);
            Click();
        });
    }
}

void SettingsWindow::ApplyStoredVolumes(engine::AudioMixer& mixer) {
    // Clamped as the sliders clamp them, so a hand-edited 5 plays as loud as the slider's end and no louder.
    const float music = std::clamp(engine::PlayerPrefs::GetFloat(BgmPreference, DefaultVolume), 0.0f, 1.0f);
    const float effects = std::clamp(engine::PlayerPrefs::GetFloat(SfxPreference, DefaultVolume), 0.0f, 1.0f);
    mixer.SetFloat(BgmPreference, VolumeToDecibels(music));
    mixer.SetFloat(SfxPreference, VolumeToDecibels(effects));
}

float SettingsWindow::VolumeToDecibels(float value) {
    return value > 0.0f ? 20.0f * std::log10(value) : engine::AudioMixer::kSilentDecibels;
}

void SettingsWindow::UpdateBGMVolume(float value) {
    engine::PlayerPrefs::SetFloat(BgmPreference, value);
    Mixer().SetFloat(BgmPreference, VolumeToDecibels(value));
}

void SettingsWindow::UpdateSFXVolume(float value) {
    engine::PlayerPrefs::SetFloat(SfxPreference, value);
    Mixer().SetFloat(SfxPreference, VolumeToDecibels(value));
}

void SettingsWindow::Open() {
    GetGameObject().SetActive(true);
    SetUIBlocking(true);
    if (UIManager* hud = UIManager::Instance())
        hud->ToggleCrosshair(false);
    Click();
}

void SettingsWindow::Close() {
    Click();
    GetGameObject().SetActive(false);
    SetUIBlocking(false);
    // Behind the window the player may be at a panel that needs the pointer: a bare "show the crosshair"
    // would lock the cursor away from it.
    if (UIManager* hud = UIManager::Instance())
        hud->RestoreCrosshair();
}

bool SettingsWindow::IsOpen() const {
    // Until its first frame the window is active only to run its set-up; nobody has opened it.
    return HasStarted() && GetGameObject().IsActiveInHierarchy();
}

void SettingsWindow::OnPointerClick(engine::ui::PointerEventData& eventData) {
    const engine::ui::RectTransform* panel = mainPanel.Get();
    if (panel && engine::ui::RectTransformUtility::RectangleContainsScreenPoint(*panel, eventData.position,
                                                                                eventData.pressEventCamera.Get()))
        return;
    Close();
}

void SettingsWindow::BackMenu() {
    StartRoutine(LoadMainMenu());
    Click();
}

engine::Routine SettingsWindow::LoadMainMenu() {
    std::shared_ptr<engine::AsyncOperation> load = engine::SceneLoader::LoadSceneAsync(MainMenuScene);
    load->allowSceneActivation = true;
    // Polled rather than waited on with a condition capturing the operation: the scene switch destroys this
    // routine mid-wait (see the compiler caveat on Routine).
    while (!load->IsDone())
        co_await engine::NextFrame();
}

void SettingsWindow::PrivacyPolity() {
    engine::LinkOpener::OpenURL(privacyPolicyUrl);
}

engine::AudioMixer& SettingsWindow::Mixer() const {
    return audioMixer ? *audioMixer : engine::AudioMixer::Main();
}

void SettingsWindow::SetUIBlocking(bool blocking) const {
    if (StoreManager* store = StoreManager::Instance())
        store->SetIsUIBlockingActions(blocking);
}

void SettingsWindow::Click() {
    if (AudioManager* audio = AudioManager::Instance())
        audio->PlaySFX(AudioID::Click);
}

} // namespace Quillmarsh::Aislewise
