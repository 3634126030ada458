#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

/// Small shaping tools the game's sound builders share, on top of the engine's synthesiser: mono float
/// buffers at the engine's sample rate, everything deterministic.
namespace Quillmarsh::Aislewise::SoundKit {

using Buffer = std::vector<float>;

enum class Shape { Sine, Triangle, SoftSquare };

size_t Frames(float seconds);
float Seconds(size_t frames);

/// A tone gliding exponentially from `startHz` to `endHz` (equal for a steady pitch), peak 1.
Buffer Tone(float startHz, float endHz, float seconds, Shape shape = Shape::Sine);
/// A two-operator tone whose brightness fades with `indexDecay` seconds: soft keys and mallets.
Buffer FmTone(float hz, float seconds, float ratio, float index, float indexDecay);
/// White noise in [-1, 1].
Buffer Noise(float seconds, uint32_t seed);

/// A steady tone struck at once and dying away: pings, taps, rings.
Buffer Ping(float hz, float seconds, float attack, float decay, Shape shape = Shape::Sine);
/// A low tone falling in pitch as it dies: the body of a thud or a knock.
Buffer Thud(float fromHz, float toHz, float seconds, float decay);
/// Filtered noise struck and dying away; a band edge of 0 leaves that side open.
Buffer NoiseBurst(float seconds, uint32_t seed, float lowHz, float highHz, float attack, float decay);

/// Linear attack, then an exponential fall with time constant `decay` seconds.
void Pluck(Buffer& samples, float attack, float decay);
/// Rises as a half sine to its top at `peakAt` (0..1 of the length) and falls back to silence.
void Swell(Buffer& samples, float peakAt);
/// Multiplies by (1 - depth) + depth * (0.5 + 0.5 sin): wheels, rattles and shimmer.
void Tremolo(Buffer& samples, float hz, float depth);

/// Two one-pole stages: a gentler, steeper cut than the engine's single pole.
void LowPass(Buffer& samples, float cutoffHz);
void HighPass(Buffer& samples, float cutoffHz);
void BandPass(Buffer& samples, float lowHz, float highHz);
/// A low-pass whose cutoff glides exponentially from `fromHz` to `midHz` at `midAt` (0..1) and on to `toHz`.
void SweepLowPass(Buffer& samples, float fromHz, float midHz, float toHz, float midAt);

/// Adds `source * gain` into `target` from `atSeconds`, growing the target.
void Mix(Buffer& target, const Buffer& source, float atSeconds, float gain = 1.0f);
/// Adds `source * gain` into a loop buffer from `atFrame`, wrapping the tail round to the start.
void MixWrapped(Buffer& loop, const Buffer& source, size_t atFrame, float gain = 1.0f);

/// The last step of every effect: trims or pads to `seconds`, ramps both ends to silence (no clicks)
/// and scales the loudest sample to `peak`.
void Finish(Buffer& samples, float seconds, float peak);
void Normalize(Buffer& samples, float peak);

} // namespace Quillmarsh::Aislewise::SoundKit
