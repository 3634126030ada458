/*
 * Stores the two group levels in decibels and turns them into linear gains on request. The
 * constructor inserts both keys, and SetFloat and GetFloat only look names up, so the set of
 * parameters stays fixed and GroupGain can rely on `at` finding its key.
 */
#include "engine/audio/AudioMixer.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
constexpr const char* kBgmParameter = "BGM Volume";
constexpr const char* kSfxParameter = "SFX Volume";
} // namespace

AudioMixer::AudioMixer() : parameters{{kBgmParameter, 0.0f}, {kSfxParameter, 0.0f}} {}

AudioMixer& AudioMixer::Main() {
    return World::Current().System<AudioSystem>().Mixer();
}

bool AudioMixer::SetFloat(std::string_view name, float decibels) {
    auto it = parameters.find(name);
    if (it == parameters.end()) {
        Log::Warning("AudioMixer: no exposed parameter named '{}'", name);
        return false;
    }
    // Must come before the clamp, which would let a NaN through because every comparison with it
    // is false.
    if (std::isnan(decibels)) {
        Log::Warning("AudioMixer: '{}' not set: the level is not a number", name);
        return false;
    }
    it->second = std::clamp(decibels, kSilentDecibels, kMaxDecibels);
    return true;
}

bool AudioMixer::GetFloat(std::string_view name, float& decibels) const {
    auto it = parameters.find(name);
    if (it == parameters.end())
        return false;
    decibels = it->second;
    return true;
}

float AudioMixer::DecibelsToGain(float decibels) {
    // The negated test also turns NaN into silence. Above the limit, -20 dB gives 0.1 and 0 dB
    // gives 1.
    if (!(decibels > kSilentDecibels))
        return 0.0f;
    return std::pow(10.0f, decibels / 20.0f);
}

float AudioMixer::GroupGain(AudioGroup group) const {
    switch (group) {
    case AudioGroup::Master:
        return 1.0f;
    case AudioGroup::BGM:
        return DecibelsToGain(parameters.at(kBgmParameter));
    case AudioGroup::SFX:
        return DecibelsToGain(parameters.at(kSfxParameter));
    }
    return 1.0f;
}

} // namespace engine
