#pragma once
#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Ref.h"
#include "engine/core/WorldSystem.h"

#include <memory>
#include <vector>

namespace engine {

class AudioListener;
class AudioSource;
class RecordingAudioBackend;

/// Mixes every source's voices once per frame, after tweens and animators (so this frame's fades and
/// group changes are heard this frame), and keeps their positions on the unscaled frame clock.
///
/// Backend choice at creation: the recording backend, unless `SetDeviceOutput(true)` was called before
/// (the windowed app's part); then SDL2_mixer on the default device, falling back to recording with one
/// info line when no device opens.
class AudioSystem : public WorldSystem {
public:
    AudioSystem();
    ~AudioSystem() override;

    static void SetDeviceOutput(bool wanted);

    int Order() const override { return 100; }
    void AdvanceSimulation(float deltaTime) override;

    AudioMixer& Mixer() { return mixer; }
    AudioBackend& Backend() { return *backend; }
    /// The recording backend, or nullptr when sound goes to a device.
    RecordingAudioBackend* Recording();
    /// Moves the voices that are playing over to `replacement`.
    void SetBackend(std::unique_ptr<AudioBackend> replacement);

    // Used by AudioSource.
    /// Starts the source's played clip from the start, ending the one it played before.
    VoiceId Play(AudioSource& source, AudioClipPtr clip, bool loop);
    VoiceId PlayOneShot(AudioSource& source, AudioClipPtr clip, float volumeScale);
    void StopVoices(const AudioSource& source);
    void PauseVoices(const AudioSource& source);
    void ResumeVoices(const AudioSource& source);
    bool IsSounding(const AudioSource& source) const;
    bool IsPaused(const AudioSource& source) const;
    /// Seconds into the source's played clip; 0 when there is none.
    float PlayedPosition(const AudioSource& source) const;
    /// Voices started and not yet ended, paused ones included.
    size_t VoiceCount() const { return voices.size(); }

    /// The gain a voice of `source` gets now: volume, scale, group level and distance to the listener.
    float EffectiveGain(const AudioSource& source, float volumeScale) const;

private:
    struct Voice {
        VoiceId id;
        Ref<AudioSource> source;
        AudioClipPtr clip;
        bool loop;
        bool oneShot;
        float volumeScale;
        double position;
        bool paused;
        int64_t startFrame;
    };
    VoiceId Start(AudioSource& source, AudioClipPtr clip, bool loop, bool oneShot, float volumeScale);
    VoiceStart Describe(const Voice& voice, const AudioSource& source) const;
    /// Ends the voices of `source` that match; every voice when `playedOnly` is false.
    void EndVoices(const AudioSource& source, bool playedOnly);

    AudioMixer mixer;
    std::unique_ptr<AudioBackend> backend;
    std::vector<Voice> voices;
    VoiceId nextVoice = 1;
    /// The listener found for this frame: one search per frame, not one per 3D voice.
    const AudioListener* Listener() const;
    mutable Ref<AudioListener> listener;
    mutable int64_t listenerFrame = -1;
    mutable bool warnedNoListener = false;
};

} // namespace engine
