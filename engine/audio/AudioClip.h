#pragma once
#include "engine/base/Result.h"
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace engine {

/// A sound held in memory as interleaved float samples in [-1, 1]. Immutable once made, so sources,
/// voices and the output device share it through `AudioClipPtr`.
class AudioClip {
public:
    static constexpr int kSampleRate = 44100;

    /// `samples` interleaved, `channels` 1 (mono) or 2 (stereo).
    AudioClip(std::string name, std::vector<float> samples, int channels = 1, int sampleRate = kSampleRate);

    const std::string& Name() const { return name; }
    int Channels() const { return channels; }
    int SampleRate() const { return sampleRate; }
    /// Samples per channel.
    size_t FrameCount() const { return samples.size() / static_cast<size_t>(channels); }
    /// Seconds.
    float Length() const { return static_cast<float>(FrameCount()) / static_cast<float>(sampleRate); }
    const std::vector<float>& Samples() const { return samples; }

    /// A loaded clip, or the reason there is none.
    using LoadResult = Result<std::shared_ptr<const AudioClip>>;
    /// Reads a WAV file (any PCM or float format SDL reads), converted to float at `kSampleRate`, stereo
    /// or mono. `name` defaults to the file name without its extension.
    static LoadResult FromWav(const std::string& path, std::string name = {});

private:
    std::string name;
    std::vector<float> samples;
    int channels;
    int sampleRate;
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

} // namespace engine
