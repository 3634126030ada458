/*
 * Puts sample data into the form a clip needs and loads WAV files through SDL. FromWav copies
 * SDL's buffer, converts it to native floats at `kSampleRate` where the format differs, and passes
 * the samples to the constructor. Each failure on the way returns a message that names the path.
 */
#include "engine/audio/AudioClip.h"

#include <SDL.h>

#include <algorithm>
#include <cassert>
#include <cstring>
#include <filesystem>

namespace engine {

AudioClip::AudioClip(std::string name, std::vector<float> samples, int channels, int sampleRate)
    : name(std::move(name)), samples(std::move(samples)), channels(channels), sampleRate(sampleRate) {
    assert((channels == 1 || channels == 2) && "clips are mono or stereo");
    assert(sampleRate > 0);
    // Drops an incomplete last frame: five stereo values become four. `this->` is required, since
    // the parameter of the same name has been moved from.
    this->samples.resize(this->samples.size() - this->samples.size() % static_cast<size_t>(channels));
}

AudioClip::LoadResult AudioClip::FromWav(const std::string& path, std::string name) {
    if (name.empty())
        name = std::filesystem::path(path).stem().string();
    SDL_AudioSpec spec;
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    if (!SDL_LoadWAV(path.c_str(), &spec, &buffer, &length))
        return Failure("cannot load WAV '" + path + "': " + SDL_GetError());
    // SDL owns the buffer; copy it out before anything can fail.
    std::vector<Uint8> bytes(buffer, buffer + length);
    SDL_FreeWAV(buffer);
    if (spec.channels == 0)
        return Failure("WAV '" + path + "' has no channels");
    // Files with more than two channels are converted down to stereo.
    const int targetChannels = spec.channels >= 2 ? 2 : 1;

    SDL_AudioCVT cvt;
    int built = SDL_BuildAudioCVT(&cvt, spec.format, spec.channels, spec.freq, AUDIO_F32SYS,
                                  static_cast<Uint8>(targetChannels), kSampleRate);
    // Negative means an error, zero that the data already has the target format, and positive that
    // a conversion must run.
    if (built < 0)
        return Failure("WAV '" + path + "' has a format that cannot be converted: " + SDL_GetError());
    if (built > 0) {
        cvt.len = static_cast<int>(bytes.size());
        // SDL converts in place and may need more room than the input takes, so `len` is set from
        // the original size before the buffer grows.
        bytes.resize(bytes.size() * static_cast<size_t>(cvt.len_mult));
        cvt.buf = bytes.data();
        if (SDL_ConvertAudio(&cvt) != 0)
            return Failure("cannot convert WAV '" + path + "': " + SDL_GetError());
        bytes.resize(static_cast<size_t>(cvt.len_cvt));
    }
    std::vector<float> samples(bytes.size() / sizeof(float));
    if (samples.empty())
        return Failure("WAV '" + path + "' holds no samples");
    std::memcpy(samples.data(), bytes.data(), samples.size() * sizeof(float));
    return AudioClipPtr(std::make_shared<AudioClip>(std::move(name), std::move(samples), targetChannels, kSampleRate));
}

} // namespace engine
