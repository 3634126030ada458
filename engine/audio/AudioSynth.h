#pragma once
#include "engine/audio/AudioClip.h"

#include <cstdint>
#include <span>
#include <vector>

namespace engine {

enum class Waveform { Sine, Square, Triangle, Saw };

/// Attack, decay and release in seconds; sustain is the level held between decay and release (0..1).
struct Envelope {
    float attack = 0.005f;
    float decay = 0.05f;
    float sustain = 0.7f;
    float release = 0.1f;
};

/// Building blocks for the game's sounds, made in code: mono buffers at `AudioClip::kSampleRate`.
/// Everything is deterministic (noise has its own seeded generator and never draws from `Random`).
class AudioSynth {
public:
    /// A tone gliding linearly from `frequency` to `endFrequency` (Hz; a negative end keeps it steady).
    static std::vector<float> Tone(float frequency, float seconds, Waveform waveform = Waveform::Sine,
                                   float amplitude = 0.5f, float endFrequency = -1.0f);
    /// Several tones of equal weight, scaled so the sum peaks at `amplitude`.
    static std::vector<float> Chord(std::span<const float> frequencies, float seconds,
                                    Waveform waveform = Waveform::Sine, float amplitude = 0.5f);
    /// White noise in [-amplitude, amplitude].
    static std::vector<float> Noise(float seconds, float amplitude = 0.5f, uint32_t seed = 1);
    static std::vector<float> Silence(float seconds);

    /// Shapes the buffer in place: attack, decay to sustain, release over its last `release` seconds.
    static void ApplyEnvelope(std::vector<float>& samples, const Envelope& envelope);
    /// One-pole low-pass: softens noise into thuds and rumbles.
    static void LowPass(std::vector<float>& samples, float cutoffHz);
    /// Adds `source` times `gain` into `target` from `atSeconds` on, growing `target` as needed.
    static void MixInto(std::vector<float>& target, const std::vector<float>& source, float atSeconds,
                        float gain = 1.0f);
    /// The equal-tempered pitch of a MIDI note number (69 = A4 = 440 Hz).
    static float NoteFrequency(int midiNote);

    /// A mono clip of the buffer, with every sample clamped to [-1, 1].
    static AudioClipPtr MakeClip(std::string name, std::vector<float> samples);

    static size_t FramesFor(float seconds);
};

} // namespace engine
