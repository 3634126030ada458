/*
 * Shared helpers for the audio manager tests: they make short named tones and look up what the
 * recording backend heard by clip name.
 */
#pragma once
#include "engine/audio/AudioSynth.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "game/frontend/AudioManager.h"
#include "tests/support/game/GameFixture.h"

#include <algorithm>
#include <string>
#include <vector>

namespace audio_manager_tests {

using Kind = engine::RecordingAudioBackend::EventKind;

using testing_support::Recording;

// A quiet 440 Hz sine; the name is what tests later search the recording for.
inline engine::AudioClipPtr ToneClip(const std::string& name, float seconds) {
    return engine::AudioSynth::MakeClip(name, engine::AudioSynth::Tone(440.0f, seconds, engine::Waveform::Sine, 0.3f));
}

/// Events of one kind and clip, in order.
inline std::vector<engine::RecordingAudioBackend::Event> EventsOf(Kind kind, const std::string& clip) {
    return Recording().EventsOf(kind, clip);
}

/// The latest voice started for the clip (0 when none).
inline engine::VoiceId LastVoice(const std::string& clip) {
    // Taking the largest id relies on later voices getting higher numbers, across both music and
    // effects.
    engine::VoiceId id = 0;
    for (Kind kind : {Kind::Play, Kind::OneShot})
        for (const auto& e : Recording().EventsOf(kind, clip))
            id = std::max(id, e.voice);
    return id;
}

} // namespace audio_manager_tests
