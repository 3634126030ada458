/*
 * Generates and shapes mono sample buffers with plain arithmetic. Generators return a new buffer,
 * while envelopes, filters and Finish rewrite the one they are given, so a sound is built by
 * generating, shaping, mixing and finishing in that order. Oscillators count phase in cycles
 * rather than radians and keep it within one cycle, because the sine table is indexed that way.
 * Apart from the sine table, which is filled once on first use, no state survives between calls.
 */
#include "content/frontend/SoundKit.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSynth.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace Quillmarsh::Aislewise::SoundKit {

namespace {
constexpr double kRate = engine::AudioClip::kSampleRate;
constexpr double kTwoPi = 6.283185307179586;

// The store tune alone needs millions of sine values at start-up; a table keeps that cheap.
constexpr int kTableSize = 4096;
// The extra last entry repeats the start of the cycle, so interpolation from index 4095 can read
// its right-hand neighbour without a wrap test.
const std::array<float, kTableSize + 1>& SineTable() {
    static const std::array<float, kTableSize + 1> table = [] {
        std::array<float, kTableSize + 1> t{};
        for (int i = 0; i <= kTableSize; ++i)
            t[i] = static_cast<float>(std::sin(kTwoPi * i / kTableSize));
        return t;
    }();
    return table;
}

/// sin(2 pi cycles), for cycles in [0, 1).
inline float SineOfCycle(double cycles) {
    static const auto& table = SineTable();
    const double x = cycles * kTableSize;
    // Wrap can round a tiny negative phase up to exactly 1.0. The mask then turns index 4096 into
    // 0, which keeps the read of i + 1 inside the table.
    const int i = static_cast<int>(x) & (kTableSize - 1);
    const float f = static_cast<float>(x - static_cast<int>(x));
    return table[i] + (table[i + 1] - table[i]) * f;
}

// Keeps the fractional part for either sign: 2.25 gives 0.25, and -0.25 gives 0.75.
double Wrap(double cycles) {
    // Truncation then a fix-up for negatives: floor() is a library call on the baseline instruction set.
    cycles -= static_cast<double>(static_cast<int64_t>(cycles));
    return cycles < 0.0 ? cycles + 1.0 : cycles;
}

/// Advances a phase in [0, 1) by a step below one cycle: cheaper than Wrap in the per-sample loops.
double Advance(double phase, double step) {
    // One subtraction is enough only while the step is between 0 and 1, so the frequency must stay
    // below the sample rate.
    phase += step;
    return phase >= 1.0 ? phase - 1.0 : phase;
}

float ShapeAt(Shape shape, double cycles) {
    switch (shape) {
    case Shape::Sine:
        return SineOfCycle(cycles);
    case Shape::Triangle:
        // Starts at 0 and rises like the sine: 0.125 gives 0.5, 0.25 gives 1, 0.5 gives 0 and 0.75
        // gives -1.
        return static_cast<float>(cycles < 0.25   ? 4.0 * cycles
                                  : cycles < 0.75 ? 2.0 - 4.0 * cycles
                                                  : 4.0 * cycles - 4.0);
    case Shape::SoftSquare:
        // The first odd harmonics only: hollow like a square, without its harsh top.
        return (SineOfCycle(cycles) + SineOfCycle(Wrap(3.0 * cycles)) / 3.0f + SineOfCycle(Wrap(5.0 * cycles)) / 5.0f) *
               0.8f;
    }
    return 0.0f;
}

// Share of the remaining distance a one-pole filter covers per sample. A cutoff of 0 gives 0,
// which freezes the filter at its start value; high cutoffs approach 1.
float OnePoleAlpha(double cutoffHz) {
    return static_cast<float>(1.0 - std::exp(-kTwoPi * cutoffHz / kRate));
}
} // namespace

size_t Frames(float seconds) {
    return engine::AudioSynth::FramesFor(seconds);
}

float Seconds(size_t frames) {
    return static_cast<float>(static_cast<double>(frames) / kRate);
}

Buffer Tone(float startHz, float endHz, float seconds, Shape shape) {
    Buffer out(Frames(seconds));
    if (shape == Shape::Sine && startHz == endHz) {
        // A steady sine by the two-term recurrence: exact enough over seconds and far cheaper than a lookup.
        const double w = kTwoPi * startHz / kRate, k = 2.0 * std::cos(w);
        double previous = -std::sin(w), current = 0.0;
        for (float& s : out) {
            s = static_cast<float>(current);
            const double next = k * current - previous;
            previous = current;
            current = next;
        }
        return out;
    }
    // An exponential glide cannot start from or reach 0 Hz, so a non-positive end keeps the
    // starting pitch.
    const double ratio = startHz > 0.0f && endHz > 0.0f ? double(endHz) / double(startHz) : 1.0;
    // There is one step fewer than there are samples, so the last sample is reached at the end
    // pitch. Halving the pitch over 101 samples takes a factor of 0.5^(1/100), about 0.9931, each
    // time.
    const double span = out.size() > 1 ? double(out.size() - 1) : 1.0;
    // An exponential glide is a constant factor per sample.
    const double growth = std::pow(ratio, 1.0 / span);
    double step = startHz / kRate;
    double phase = 0.0;
    for (float& s : out) {
        s = ShapeAt(shape, phase);
        phase = Advance(phase, step);
        step *= growth;
    }
    return out;
}

// The modulator shifts the carrier's phase, and the shift shrinks by a constant factor per sample.
// With an indexDecay of 0 the depth is gone after the first sample, where the modulator is 0
// anyway, leaving a plain sine.
Buffer FmTone(float hz, float seconds, float ratio, float index, float indexDecay) {
    Buffer out(Frames(seconds));
    double carrier = 0.0, modulator = 0.0;
    const double step = hz / kRate;
    const double fall = indexDecay > 0.0f ? std::exp(-1.0 / (indexDecay * kRate)) : 0.0;
    double depth = index;
    for (float& s : out) {
        // The index is in radians and the phase in cycles, hence the division: an index of 1.2
        // swings the phase by up to 0.19 cycles. The swing goes both ways, so the sum needs Wrap
        // rather than Advance.
        const double offset = depth * SineOfCycle(modulator) / kTwoPi;
        s = SineOfCycle(Wrap(carrier + offset));
        carrier = Advance(carrier, step);
        modulator = Wrap(modulator + step * ratio);
        depth *= fall;
    }
    return out;
}

Buffer Noise(float seconds, uint32_t seed) {
    return engine::AudioSynth::Noise(seconds, 1.0f, seed);
}

Buffer Ping(float hz, float seconds, float attack, float decay, Shape shape) {
    Buffer out = Tone(hz, hz, seconds, shape);
    Pluck(out, attack, decay);
    return out;
}

Buffer Thud(float fromHz, float toHz, float seconds, float decay) {
    Buffer out = Tone(fromHz, toHz, seconds);
    Pluck(out, 0.0015f, decay);
    return out;
}

Buffer NoiseBurst(float seconds, uint32_t seed, float lowHz, float highHz, float attack, float decay) {
    Buffer out = Noise(seconds, seed);
    // An open side must skip its filter: a low-pass at 0 Hz would output silence. Filtering comes
    // before the envelope so that the filters cannot smear the attack.
    if (lowHz > 0.0f)
        HighPass(out, lowHz);
    if (highHz > 0.0f)
        LowPass(out, highHz);
    Pluck(out, attack, decay);
    return out;
}

void Pluck(Buffer& samples, float attack, float decay) {
    // At least one attack frame avoids a division by zero and makes the first sample 0 even for an
    // instant attack.
    const double attackFrames = std::max(1.0, double(attack) * kRate);
    const double fall = decay > 0.0f ? std::exp(-1.0 / (double(decay) * kRate)) : 0.0;
    double level = 1.0;
    for (size_t i = 0; i < samples.size(); ++i) {
        if (double(i) < attackFrames) {
            samples[i] *= static_cast<float>(double(i) / attackFrames);
        } else {
            samples[i] *= static_cast<float>(level);
            // The fall starts once the attack is over; `decay` seconds later the level is 1/e,
            // about 0.37.
            level *= fall;
        }
    }
}

void Swell(Buffer& samples, float peakAt) {
    const double n = double(samples.size());
    const double top = std::clamp(double(peakAt), 0.05, 0.95);
    for (size_t i = 0; i < samples.size(); ++i) {
        const double x = double(i) / n;
        // Maps the two sides of the peak onto the two halves of one half sine. With the peak at
        // 0.3, x = 0.15 gives phase 0.25 and gain 0.71, and x = 0.65 gives 0.75 and 0.71 again.
        // The clamp on `top` keeps both divisors above zero.
        const double phase = x < top ? 0.5 * x / top : 0.5 + 0.5 * (x - top) / (1.0 - top);
        samples[i] *= static_cast<float>(std::sin(kTwoPi * 0.5 * phase));
    }
}

void Tremolo(Buffer& samples, float hz, float depth) {
    const double step = hz / kRate;
    double phase = 0.0;
    for (float& s : samples) {
        s *= (1.0f - depth) + depth * (0.5f + 0.5f * SineOfCycle(phase));
        phase = Advance(phase, step);
    }
}

void LowPass(Buffer& samples, float cutoffHz) {
    const float alpha = OnePoleAlpha(cutoffHz);
    float a = 0.0f, b = 0.0f;
    for (float& s : samples) {
        // The second stage filters the first one's output. Both start from 0, so the buffer is
        // treated as following silence.
        a += alpha * (s - a);
        b += alpha * (a - b);
        s = b;
    }
}

void HighPass(Buffer& samples, float cutoffHz) {
    const float alpha = OnePoleAlpha(cutoffHz);
    float a = 0.0f, b = 0.0f;
    for (float& s : samples) {
        a += alpha * (s - a);
        // Each stage subtracts its own low-passed copy, leaving what lies above the cutoff.
        const float once = s - a;
        b += alpha * (once - b);
        s = once - b;
    }
}

void BandPass(Buffer& samples, float lowHz, float highHz) {
    HighPass(samples, lowHz);
    LowPass(samples, highHz);
}

void SweepLowPass(Buffer& samples, float fromHz, float midHz, float toHz, float midAt) {
    const double n = std::max<double>(1.0, double(samples.size()));
    const double top = std::clamp(double(midAt), 0.01, 0.99);
    float a = 0.0f, b = 0.0f, alpha = 0.0f;
    for (size_t i = 0; i < samples.size(); ++i) {
        // The cutoff moves slowly; a fresh coefficient every few samples is inaudible and much cheaper.
        if (i % 32 == 0) {
            const double x = double(i) / n;
            // The glide is even in pitch: from 200 to 800 Hz, the halfway point is 400 Hz. The
            // first two frequencies must be above zero because they are divisors.
            const double hz = x < top ? fromHz * std::pow(double(midHz) / fromHz, x / top)
                                      : midHz * std::pow(double(toHz) / midHz, (x - top) / (1.0 - top));
            alpha = OnePoleAlpha(hz);
        }
        a += alpha * (samples[i] - a);
        b += alpha * (a - b);
        samples[i] = b;
    }
}

void Mix(Buffer& target, const Buffer& source, float atSeconds, float gain) {
    engine::AudioSynth::MixInto(target, source, atSeconds, gain);
}

// Unlike Mix, this keeps the target's length. In a loop of 1000 frames, 30 samples placed at 990
// fill the last 10 frames and then the first 20.
void MixWrapped(Buffer& loop, const Buffer& source, size_t atFrame, float gain) {
    if (loop.empty())
        return;
    size_t at = atFrame % loop.size();
    for (float s : source) {
        loop[at] += gain * s;
        if (++at == loop.size())
            at = 0;
    }
}

void Normalize(Buffer& samples, float peak) {
    float loudest = 0.0f;
    for (float s : samples)
        loudest = std::max(loudest, std::fabs(s));
    // Silence has no peak to scale to, and dividing by it would spoil the buffer.
    if (loudest <= 0.0f)
        return;
    const float scale = peak / loudest;
    for (float& s : samples)
        s *= scale;
}

void Finish(Buffer& samples, float seconds, float peak) {
    // Resized first, so the ramps fall on the final ends and a trimmed tail fades out too.
    samples.resize(Frames(seconds), 0.0f);
    // Ends ramp to exact silence: a sound that starts or stops on a non-zero sample clicks.
    const size_t in = std::min(samples.size(), Frames(0.0015f));
    const size_t out = std::min(samples.size(), Frames(0.012f));
    for (size_t i = 0; i < in; ++i)
        samples[i] *= static_cast<float>(i) / static_cast<float>(in);
    for (size_t i = 0; i < out; ++i)
        samples[samples.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(out);
    // Comes last because the ramps may have lowered the loudest sample.
    Normalize(samples, peak);
}

} // namespace Quillmarsh::Aislewise::SoundKit
