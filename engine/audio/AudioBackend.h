#pragma once
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

using VoiceId = uint64_t;

/// One sound started on a backend: a source's played clip or one of its one-shots.
struct VoiceStart {
    VoiceId id = 0;
    AudioClipPtr clip;
    bool loop = false;
    bool oneShot = false;
    /// Effective linear gain (volume, group, distance) at the start.
    float gain = 1.0f;
    int64_t sourceId = 0;
    std::string sourceName;
    AudioGroup group = AudioGroup::Master;
};

enum class VoiceEnd { Stopped, Finished };

/// Where the audio system's voices sound. The system keeps every voice's position on the frame clock;
/// a backend only mirrors starts, stops, pauses and gains. Called from the main thread only.
class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    virtual std::string_view Name() const = 0;
    virtual void StartVoice(const VoiceStart& voice) = 0;
    virtual void StopVoice(VoiceId id, VoiceEnd reason) = 0;
    virtual void PauseVoice(VoiceId id) = 0;
    virtual void ResumeVoice(VoiceId id) = 0;
    virtual void SetVoiceGain(VoiceId id, float gain) = 0;
    /// After every voice's gain of this frame has been set.
    virtual void EndFrame() {}
};

} // namespace engine
