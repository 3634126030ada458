/*
 * Keeps the list of live voices and drives an audio backend from it. Play calls append a voice and
 * start it on the backend under the same id; stop, pause and resume calls find voices by their
 * source and pass the ids on. Once per frame AdvanceSimulation moves positions on, ends voices
 * that ran out or lost their source, refreshes the gains and closes the backend's frame. Because
 * this list holds the state, the backend can be swapped while sounds play.
 */
#include "engine/audio/AudioSystem.h"

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/audio/SdlAudioBackend.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// Read only by the constructor, so a change affects systems created afterwards and not one that
// already runs.
bool deviceOutputWanted = false;

// Matches by object address, so two sources playing the same clip stay distinct.
bool Belongs(const Ref<AudioSource>& ref, const AudioSource& source) {
    return ref.Raw() == &source;
}
} // namespace

void AudioSystem::SetDeviceOutput(bool wanted) {
    deviceOutputWanted = wanted;
}

AudioSystem::AudioSystem() {
    if (deviceOutputWanted) {
        if (Result<std::unique_ptr<SdlAudioBackend>> opened = SdlAudioBackend::TryOpen())
            backend = std::move(opened).Value();
        else
            Log::Info("Audio: no output device ({}); recording sounds instead", opened.Error());
    }
    // Covers both no device wanted and a failed open. From here on backend is never null, which
    // the other methods rely on.
    if (!backend)
        backend = std::make_unique<RecordingAudioBackend>();
}

// Members outlive the destructor body, so the backend still exists to be told about each remaining
// voice.
AudioSystem::~AudioSystem() {
    for (const Voice& voice : voices)
        backend->StopVoice(voice.id, VoiceEnd::Stopped);
}

RecordingAudioBackend* AudioSystem::Recording() {
    return dynamic_cast<RecordingAudioBackend*>(backend.get());
}

void AudioSystem::SetBackend(std::unique_ptr<AudioBackend> replacement) {
    // Ignoring null keeps the rule that a backend is always present.
    if (!replacement)
        return;
    for (const Voice& voice : voices) {
        backend->StopVoice(voice.id, VoiceEnd::Stopped);
        // A voice whose source is gone is not started on the replacement. It stays in the list
        // until the next AdvanceSimulation removes it.
        if (AudioSource* source = voice.source.Get()) {
            replacement->StartVoice(Describe(voice, *source));
            // A voice starts out sounding, so a paused one must be paused again right after its
            // start.
            if (voice.paused)
                replacement->PauseVoice(voice.id);
        }
    }
    backend = std::move(replacement);
}

const AudioListener* AudioSystem::Listener() const {
    // The second condition replaces a listener that went away in the middle of a frame.
    if (listenerFrame != Time::frameCount || !listener) {
        listener = Ref<AudioListener>(World::Current().FindObjectOfType<AudioListener>());
        listenerFrame = Time::frameCount;
    }
    return listener.Get();
}

// Example: volume 0.8, scale 0.5 and group gain 1 give 0.4. With blend 0.5 at distance 15 of
// maxDistance 20, rolloff is 0.25 and the result is 0.4 * (0.5 + 0.125) = 0.25.
float AudioSystem::EffectiveGain(const AudioSource& source, float volumeScale) const {
    // volumeScale has no upper bound, so a scale above 1 can lift a voice over its source's
    // volume.
    float gain =
        std::clamp(source.volume, 0.0f, 1.0f) * std::max(volumeScale, 0.0f) * mixer.GroupGain(source.outputGroup);
    const float blend = std::clamp(source.spatialBlend, 0.0f, 1.0f);
    // Flat or silent voices leave here, before any listener search or warning.
    if (blend <= 0.0f || gain <= 0.0f)
        return gain;
    const AudioListener* ears = Listener();
    if (!ears) {
        if (!warnedNoListener)
            Log::Warning("Audio: 3D sounds play without distance: the scene has no listener");
        // Never reset, so the warning appears once per system and not once per voice and frame.
        warnedNoListener = true;
        return gain;
    }
    const float distance = glm::length(source.GetTransform().Position() - ears->GetTransform().Position());
    // A maxDistance of zero or less counts as out of range, which also avoids dividing by zero.
    const float rolloff =
        source.maxDistance > 0.0f ? std::clamp(1.0f - distance / source.maxDistance, 0.0f, 1.0f) : 0.0f;
    return gain * ((1.0f - blend) + blend * rolloff);
}

VoiceStart AudioSystem::Describe(const Voice& voice, const AudioSource& source) const {
    VoiceStart start;
    start.id = voice.id;
    start.clip = voice.clip;
    start.loop = voice.loop;
    start.oneShot = voice.oneShot;
    start.gain = EffectiveGain(source, voice.volumeScale);
    start.sourceId = source.GetGameObject().GetInstanceID();
    start.sourceName = source.GetGameObject().Name();
    start.group = source.outputGroup;
    return start;
}

// Ids count up from 1 and are not reused; 0 stays free for backends to mean "no voice". The clip
// must not be null, as AdvanceSimulation asks it for its length.
VoiceId AudioSystem::Start(AudioSource& source, AudioClipPtr clip, bool loop, bool oneShot, float volumeScale) {
    Voice voice{nextVoice++, Ref<AudioSource>(&source), std::move(clip), loop, oneShot, volumeScale, 0.0,
                false,       Time::frameCount};
    // Has to come before the move below, which empties the local voice.
    backend->StartVoice(Describe(voice, source));
    voices.push_back(std::move(voice));
    return voices.back().id;
}

VoiceId AudioSystem::Play(AudioSource& source, AudioClipPtr clip, bool loop) {
    // One-shots are left to ring out. A source thus has at most one played voice, and
    // PlayedPosition can return the first it finds.
    EndVoices(source, true);
    return Start(source, std::move(clip), loop, false, 1.0f);
}

VoiceId AudioSystem::PlayOneShot(AudioSource& source, AudioClipPtr clip, float volumeScale) {
    return Start(source, std::move(clip), false, true, volumeScale);
}

void AudioSystem::EndVoices(const AudioSource& source, bool playedOnly) {
    std::erase_if(voices, [&](const Voice& voice) {
        if (!Belongs(voice.source, source) || (playedOnly && voice.oneShot))
            return false;
        backend->StopVoice(voice.id, VoiceEnd::Stopped);
        return true;
    });
}

void AudioSystem::StopVoices(const AudioSource& source) {
    EndVoices(source, false);
}

void AudioSystem::PauseVoices(const AudioSource& source) {
    for (Voice& voice : voices) {
        if (!Belongs(voice.source, source) || voice.paused)
            continue;
        voice.paused = true;
        backend->PauseVoice(voice.id);
    }
}

void AudioSystem::ResumeVoices(const AudioSource& source) {
    for (Voice& voice : voices) {
        if (!Belongs(voice.source, source) || !voice.paused)
            continue;
        voice.paused = false;
        backend->ResumeVoice(voice.id);
    }
}

bool AudioSystem::IsSounding(const AudioSource& source) const {
    return std::any_of(voices.begin(), voices.end(),
                       [&](const Voice& voice) { return Belongs(voice.source, source) && !voice.paused; });
}

// True only when the source has at least one voice and all of them are paused. A one-shot started
// after the pause makes it false again.
bool AudioSystem::IsPaused(const AudioSource& source) const {
    bool any = false;
    for (const Voice& voice : voices) {
        if (!Belongs(voice.source, source))
            continue;
        if (!voice.paused)
            return false;
        any = true;
    }
    return any;
}

float AudioSystem::PlayedPosition(const AudioSource& source) const {
    for (const Voice& voice : voices)
        if (Belongs(voice.source, source) && !voice.oneShot)
            return static_cast<float>(voice.position);
    return 0.0f;
}

void AudioSystem::AdvanceSimulation(float) {
    const int64_t frame = Time::frameCount;
    // Sound plays in real time: a paused game (time scale 0) keeps its music.
    const double dt = Time::unscaledDeltaTime;
    // Erasing shifts the next voice into slot i, so i advances only past voices that are kept.
    for (size_t i = 0; i < voices.size();) {
        Voice& voice = voices[i];
        AudioSource* source = voice.source.Get();
        if (!source) {
            backend->StopVoice(voice.id, VoiceEnd::Stopped);
            voices.erase(voices.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        // A voice started during this frame has not sounded yet, so it does not move on.
        if (!voice.paused && voice.startFrame != frame) {
            voice.position += dt;
            const double length = voice.clip->Length();
            if (voice.position >= length) {
                // Wrapping keeps the overshoot: position 2.05 in a clip of 2.0 seconds becomes
                // 0.05, so loops do not drift. A clip of length zero ends instead, since fmod by
                // zero gives NaN.
                if (voice.loop && length > 0.0) {
                    voice.position = std::fmod(voice.position, length);
                } else {
                    backend->StopVoice(voice.id, VoiceEnd::Finished);
                    voices.erase(voices.begin() + static_cast<std::ptrdiff_t>(i));
                    continue;
                }
            }
        }
        // Paused voices are updated too, so they resume at the current level.
        backend->SetVoiceGain(voice.id, EffectiveGain(*source, voice.volumeScale));
        ++i;
    }
    // Comes last, so that the backend closes the frame with the gains set above.
    backend->EndFrame();
}

} // namespace engine
