#pragma once
#include <map>
#include <string>
#include <string_view>

namespace engine {

/// Where a source's sound goes: straight out, or through one of the mixer's two groups.
enum class AudioGroup { Master, BGM, SFX };

/// The mixer: two groups whose levels are exposed parameters in decibels, "BGM Volume" and "SFX Volume".
/// A level change applies to every voice of the group from the next mix on, voices already playing included.
class AudioMixer {
public:
    static constexpr float kSilentDecibels = -80.0f;
    static constexpr float kMaxDecibels = 20.0f;

    AudioMixer();

    /// The current world's mixer.
    static AudioMixer& Main();

    /// Sets an exposed parameter, clamped to [-80, 20] dB. False (with a warning) for an unknown name or
    /// a value that is not a number.
    bool SetFloat(std::string_view name, float decibels);
    /// False, leaving `decibels` alone, for an unknown name.
    bool GetFloat(std::string_view name, float& decibels) const;

    /// The linear gain a group applies: 10^(dB/20), exactly 0 at or below -80 dB; 1 for Master.
    float GroupGain(AudioGroup group) const;
    static float DecibelsToGain(float decibels);

private:
    std::map<std::string, float, std::less<>> parameters;
};

} // namespace engine
