/*
 * Builds tone clips and sources for the audio tests and looks up what the current world's audio
 * system has recorded. Recording() dereferences a pointer that is null while sound goes to a
 * device, so it and LastVoice need a current world that records.
 */
#pragma once
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSynth.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace audio_tests {

/// A mono clip of `seconds` of a quiet tone.
inline engine::AudioClipPtr ToneClip(const char* name, float seconds) {
    return engine::AudioSynth::MakeClip(name, engine::AudioSynth::Tone(440.0f, seconds));
}

inline engine::AudioSource* MakeSource(const char* name, engine::AudioGroup group = engine::AudioGroup::Master) {
    auto* source = engine::GameObject::Create(name)->AddComponent<engine::AudioSource>();
    source->outputGroup = group;
    return source;
}

inline engine::RecordingAudioBackend& Recording() {
    return *engine::World::Current().System<engine::AudioSystem>().Recording();
}

/// The id of the latest voice started for that clip.
inline engine::VoiceId LastVoice(const char* clip) {
    auto starts = Recording().EventsOf(engine::RecordingAudioBackend::EventKind::Play, clip);
    auto shots = Recording().EventsOf(engine::RecordingAudioBackend::EventKind::OneShot, clip);
    // Latest means highest id over both kinds of start, so this relies on ids growing; 0 comes
    // back when the clip never started.
    engine::VoiceId id = 0;
    for (auto& e : starts)
        id = std::max(id, e.voice);
    for (auto& e : shots)
        id = std::max(id, e.voice);
    return id;
}

} // namespace audio_tests
