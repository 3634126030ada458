#pragma once
#include "engine/audio/AudioBackend.h"
#include "engine/base/Result.h"

#include <memory>

namespace engine {

/// Plays voices on the sound device through SDL2_mixer, one mixer channel per voice.
class SdlAudioBackend : public AudioBackend {
public:
    /// Opens the default output device.
    static Result<std::unique_ptr<SdlAudioBackend>> TryOpen();
    ~SdlAudioBackend() override;

    std::string_view Name() const override { return "SDL2_mixer"; }
    void StartVoice(const VoiceStart& voice) override;
    void StopVoice(VoiceId id, VoiceEnd reason) override;
    void PauseVoice(VoiceId id) override;
    void ResumeVoice(VoiceId id) override;
    void SetVoiceGain(VoiceId id, float gain) override;

private:
    struct Device;
    explicit SdlAudioBackend(std::unique_ptr<Device> device);
    std::unique_ptr<Device> device;
};

} // namespace engine
