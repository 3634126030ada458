#pragma once
#include "content/frontend/AudioManagerTemplate.h"
#include "content/frontend/GameSounds.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSynth.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/frontend/AudioManager.h"

#include <algorithm>
#include <string>
#include <vector>

namespace audio_manager_tests {

using Kind = engine::RecordingAudioBackend::EventKind;

inline engine::RecordingAudioBackend& Recording() {
    return *engine::World::Current().System<engine::AudioSystem>().Recording();
}

/// The manager as the scenes carry it: the real template with the game's own clips.
inline Quillmarsh::Aislewise::AudioManager* SpawnGameManager() {
    Quillmarsh::Aislewise::RegisterGameSounds();
    Quillmarsh::Aislewise::RegisterAudioManagerTemplate();
    engine::GameObject* root = engine::Instantiate(Quillmarsh::Aislewise::kAudioManagerTemplate);
    return root ? root->GetComponent<Quillmarsh::Aislewise::AudioManager>() : nullptr;
}

/// A hand-built manager: music source at `musicVolume`, effects source, and the given effect list.
inline Quillmarsh::Aislewise::AudioManager* SpawnManager(std::vector<Quillmarsh::Aislewise::AudioData> effects,
                                                         float musicVolume = 0.5f, bool withSources = true) {
    auto& world = engine::World::Current();
    return world
        .InstantiateWith(
            "Audio",
            [&](engine::GameObject& root) {
                auto* manager = root.AddComponent<Quillmarsh::Aislewise::AudioManager>();
                manager->SFXList = effects;
                if (!withSources)
                    return;
                auto* music =
                    engine::GameObject::Create("Music", &root.GetTransform())->AddComponent<engine::AudioSource>();
                music->outputGroup = engine::AudioGroup::BGM;
                music->volume = musicVolume;
                auto* sfx =
                    engine::GameObject::Create("Effects", &root.GetTransform())->AddComponent<engine::AudioSource>();
                sfx->outputGroup = engine::AudioGroup::SFX;
                manager->BGMPlayer = music;
                manager->SFXPlayer = sfx;
            })
        ->GetComponent<Quillmarsh::Aislewise::AudioManager>();
}

inline engine::AudioClipPtr ToneClip(const std::string& name, float seconds) {
    return engine::AudioSynth::MakeClip(name, engine::AudioSynth::Tone(440.0f, seconds, engine::Waveform::Sine, 0.3f));
}

/// Events of one kind and clip, in order.
inline std::vector<engine::RecordingAudioBackend::Event> EventsOf(Kind kind, const std::string& clip) {
    return Recording().EventsOf(kind, clip);
}

/// The latest voice started for the clip (0 when none).
inline engine::VoiceId LastVoice(const std::string& clip) {
    engine::VoiceId id = 0;
    for (Kind kind : {Kind::Play, Kind::OneShot})
        for (const auto& e : Recording().EventsOf(kind, clip))
            id = std::max(id, e.voice);
    return id;
}

} // namespace audio_manager_tests
