#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/ui/PointerEvents.h"

#include <string>

namespace engine {
class AudioMixer;
}
namespace engine::ui {
class RectTransform;
class Slider;
class Toggle;
} // namespace engine::ui

namespace Quillmarsh::Aislewise {

/// The store's pause menu: a dimmed full-screen backdrop holding a panel with the music and effect volumes, the
/// interact-hint switch, the privacy policy and the way back to the main menu. It leaves the game running; it
/// only blocks the Return key action and frees the pointer while it shows. The choices live in the player's
/// preferences, and the volumes are applied to the mixer whenever a scene with the window starts.
class SettingsWindow : public engine::Component, public engine::ui::IPointerClickHandler {
public:
    static constexpr const char* BgmPreference = "BGM Volume";
    static constexpr const char* SfxPreference = "SFX Volume";
    static constexpr float DefaultVolume = 0.8f;

    // Scene data.
    /// A click outside this rectangle closes the window.
    engine::Ref<engine::ui::RectTransform> mainPanel;
    engine::Ref<engine::ui::Slider> bgmSlider;
    engine::Ref<engine::ui::Slider> sfxSlider;
    /// Nothing: the current world's mixer.
    engine::AudioMixer* audioMixer = nullptr;
    engine::Ref<engine::ui::Toggle> interactMessageToggle;
    std::string privacyPolicyUrl;

    /// Shows the window, raises the store's UI-blocking flag and hides the crosshair.
    void Open();
    /// Hides the window, clears the UI-blocking flag and hands the pointer back as the player's state wants it.
    void Close();
    /// Leaves for the main menu (scene 0) without saving.
    void BackMenu();
    /// Opens the privacy policy in the system browser.
    void PrivacyPolity();

    void UpdateBGMVolume(float value);
    void UpdateSFXVolume(float value);
    /// Sets the mixer to the stored levels without writing anything: the menu does it at launch, before any
    /// settings window exists.
    static void ApplyStoredVolumes(engine::AudioMixer& mixer);
    /// 20·log10(v) for a slider position above 0, -80 dB (silence) otherwise.
    static float VolumeToDecibels(float value);

    /// Shown to the player (opened and not closed since).
    bool IsOpen() const;
    void OnPointerClick(engine::ui::PointerEventData& eventData) override;

protected:
    void Start() override;

private:
    engine::AudioMixer& Mixer() const;
    void SetUIBlocking(bool blocking) const;
    static void Click();
    engine::Routine LoadMainMenu();
};

} // namespace Quillmarsh::Aislewise
