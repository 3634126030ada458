/*
 * Plays each voice on a mixer channel and keeps voice ids and channel numbers mapped to each
 * other. TryOpen starts SDL audio and the mixer, and the Device it creates shuts both down again.
 * StartVoice gets the clip's converted chunk, converting on first use, and claims a channel for
 * it. The other calls translate the id back to a channel and do nothing when the voice no longer
 * holds one.
 */
#include "engine/audio/SdlAudioBackend.h"

#include "engine/core/Log.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <vector>

namespace engine {

namespace {
// The clip converted once to the device's format; the chunk points into `bytes`.
struct ConvertedClip {
    AudioClipPtr clip; // keeps the key pointer valid
    std::vector<Uint8> bytes;
    Mix_Chunk* chunk = nullptr;
};

// The mixer takes whole steps: gain 0.5 becomes 64 of 128, and gains above 1 are capped at full
// volume.
int MixerVolume(float gain) {
    return static_cast<int>(std::lround(std::clamp(gain, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}
} // namespace

struct SdlAudioBackend::Device {
    int frequency = 0;
    Uint16 format = 0;
    int channels = 0;
    int channelCount = 32;
    std::map<const AudioClip*, ConvertedClip> clips;
    // Voice to channel, while ownerOf maps channel to voice with 0 for none. An entry here counts
    // only while ownerOf agrees with it.
    std::map<VoiceId, int> channelOf;
    std::vector<VoiceId> ownerOf;
    bool warnedNoChannel = false;

    ~Device() {
        // The order matters: channels stop reading before their chunks are freed, and chunks go
        // before the mixer closes. The sample bytes outlive all of this, as members are destroyed
        // after the destructor body.
        Mix_HaltChannel(-1);
        for (auto& [key, converted] : clips)
            if (converted.chunk)
                Mix_FreeChunk(converted.chunk); // QuickLoad chunks leave our bytes alone
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    // Converts a clip on its first use and serves it from the map afterwards. Failures are stored
    // too, with a null chunk, so a bad clip is neither retried nor warned about again. The map
    // keeps ownership of the returned chunk.
    Mix_Chunk* ChunkFor(const AudioClipPtr& clip) {
        auto it = clips.find(clip.get());
        if (it != clips.end())
            return it->second.chunk;
        ConvertedClip converted;
        converted.clip = clip;
        const auto& samples = clip->Samples();
        converted.bytes.resize(samples.size() * sizeof(float));
        std::memcpy(converted.bytes.data(), samples.data(), converted.bytes.size());
        SDL_AudioCVT cvt;
        int built = SDL_BuildAudioCVT(&cvt, AUDIO_F32SYS, static_cast<Uint8>(clip->Channels()), clip->SampleRate(),
                                      format, static_cast<Uint8>(channels), frequency);
        if (built < 0) {
            Log::Warning("Audio: clip '{}' cannot be converted for the device: {}", clip->Name(), SDL_GetError());
            clips[clip.get()] = std::move(converted);
            return nullptr;
        }
        // Zero means the clip already has the device's format, and the copied bytes are used as
        // they are.
        if (built > 0) {
            cvt.len = static_cast<int>(converted.bytes.size());
            // SDL converts in place and needs len * len_mult bytes of room. The resize may move
            // the buffer, so cvt.buf is set after it.
            converted.bytes.resize(converted.bytes.size() * static_cast<size_t>(cvt.len_mult));
            cvt.buf = converted.bytes.data();
            if (SDL_ConvertAudio(&cvt) == 0) {
                // The converted sound may be shorter than the working room, so the unused tail is
                // cut off.
                converted.bytes.resize(static_cast<size_t>(cvt.len_cvt));
            } else {
                Log::Warning("Audio: clip '{}' conversion failed: {}", clip->Name(), SDL_GetError());
                converted.bytes.clear();
            }
        }
        // An empty clip gets no chunk, and StartVoice then plays nothing.
        if (!converted.bytes.empty())
            converted.chunk = Mix_QuickLoad_RAW(converted.bytes.data(), static_cast<Uint32>(converted.bytes.size()));
        Mix_Chunk* chunk = converted.chunk;
        // Moving a vector hands over its heap buffer, so the address stored in the chunk stays
        // valid.
        clips[clip.get()] = std::move(converted);
        return chunk;
    }

    int ChannelOf(VoiceId id) const {
        auto it = channelOf.find(id);
        if (it == channelOf.end())
            return -1;
        // A channel whose sound ended by itself may already serve a newer voice.
        return ownerOf[static_cast<size_t>(it->second)] == id ? it->second : -1;
    }
};

Result<std::unique_ptr<SdlAudioBackend>> SdlAudioBackend::TryOpen() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        return Failure(SDL_GetError());
    if (Mix_OpenAudio(AudioClip::kSampleRate, AUDIO_S16SYS, 2, 1024) != 0) {
        // Copied before the shutdown below, which could change the mixer's error text.
        std::string reason = Mix_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return Failure(std::move(reason));
    }
    auto device = std::make_unique<Device>();
    int channels = 0;
    // The device may run with other settings than those requested; ChunkFor converts to the ones
    // reported here.
    Mix_QuerySpec(&device->frequency, &device->format, &channels);
    device->channels = channels;
    device->channelCount = Mix_AllocateChannels(device->channelCount);
    // One slot per channel, so any channel number the mixer returns is a valid index.
    device->ownerOf.assign(static_cast<size_t>(device->channelCount), 0);
    Log::Info("Audio: output device open ({} Hz, {} channels)", device->frequency, device->channels);
    return std::unique_ptr<SdlAudioBackend>(new SdlAudioBackend(std::move(device)));
}

SdlAudioBackend::SdlAudioBackend(std::unique_ptr<Device> device) : device(std::move(device)) {}
SdlAudioBackend::~SdlAudioBackend() = default;

void SdlAudioBackend::StartVoice(const VoiceStart& voice) {
    if (!voice.clip)
        return;
    Mix_Chunk* chunk = device->ChunkFor(voice.clip);
    if (!chunk)
        return;
    // The first -1 asks for any free channel; the loop count is -1 for endless and 0 for a single
    // pass.
    int channel = Mix_PlayChannel(-1, chunk, voice.loop ? -1 : 0);
    if (channel < 0) {
        // Every channel busy: overlapping one-shots need more, so grow and try once more.
        device->channelCount = Mix_AllocateChannels(device->channelCount * 2);
        // Keeps the present owners and marks the added channels as unowned, for example when
        // growing from 32 to 64.
        device->ownerOf.resize(static_cast<size_t>(device->channelCount), 0);
        channel = Mix_PlayChannel(-1, chunk, voice.loop ? -1 : 0);
    }
    if (channel < 0) {
        if (!device->warnedNoChannel)
            Log::Warning("Audio: no free mixer channel: {}", Mix_GetError());
        device->warnedNoChannel = true;
        return;
    }
    // Volume belongs to the channel and outlasts a sound, so without this the voice would inherit
    // its predecessor's level.
    Mix_Volume(channel, MixerVolume(voice.gain));
    // A sound that ended by itself leaves its voice registered here. That stale entry goes before
    // the channel changes hands.
    VoiceId previous = device->ownerOf[static_cast<size_t>(channel)];
    if (previous != 0)
        device->channelOf.erase(previous);
    device->ownerOf[static_cast<size_t>(channel)] = voice.id;
    device->channelOf[voice.id] = channel;
}

// The reason makes no difference here: a finished voice is halted as well, in case the device lags
// behind the frame clock.
void SdlAudioBackend::StopVoice(VoiceId id, VoiceEnd) {
    int channel = device->ChannelOf(id);
    if (channel >= 0) {
        Mix_HaltChannel(channel);
        device->ownerOf[static_cast<size_t>(channel)] = 0;
    }
    // Also drops voices that no longer hold their channel; an unknown id is harmless.
    device->channelOf.erase(id);
}

void SdlAudioBackend::PauseVoice(VoiceId id) {
    if (int channel = device->ChannelOf(id); channel >= 0)
        Mix_Pause(channel);
}

void SdlAudioBackend::ResumeVoice(VoiceId id) {
    if (int channel = device->ChannelOf(id); channel >= 0)
        Mix_Resume(channel);
}

void SdlAudioBackend::SetVoiceGain(VoiceId id, float gain) {
    if (int channel = device->ChannelOf(id); channel >= 0)
        Mix_Volume(channel, MixerVolume(gain));
}

} // namespace engine
