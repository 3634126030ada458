/*
 * Generates mono float buffers, shapes and mixes them, and wraps the result in a clip. Buffer
 * lengths and mix offsets both come from FramesFor, so equal times give equal frame counts.
 * Samples are clamped in MakeClip alone, so sums may go beyond [-1, 1] while a sound is being
 * built.
 */
#include "engine/audio/AudioSynth.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
constexpr double kTwoPi = 6.283185307179586;

// All shapes span -1 to 1 but start differently: sine at 0, square at 1, triangle and saw at -1.
// The triangle crosses 0 at phases 0.25 and 0.75.
float Wave(Waveform waveform, double phase) { // phase in cycles, [0, 1)
    switch (waveform) {
    case Waveform::Sine:
        return static_cast<float>(std::sin(kTwoPi * phase));
    case Waveform::Square:
        return phase < 0.5 ? 1.0f : -1.0f;
    case Waveform::Triangle:
        return static_cast<float>(phase < 0.5 ? 4.0 * phase - 1.0 : 3.0 - 4.0 * phase);
    case Waveform::Saw:
        return static_cast<float>(2.0 * phase - 1.0);
    }
    return 0.0f;
}
} // namespace

size_t AudioSynth::FramesFor(float seconds) {
    // The negated test sends NaN to 0 along with zero and negative times. Half a second gives
    // 22050 frames.
    if (!(seconds > 0.0f))
        return 0;
    return static_cast<size_t>(std::lround(double(seconds) * AudioClip::kSampleRate));
}

std::vector<float> AudioSynth::Tone(float frequency, float seconds, Waveform waveform, float amplitude,
                                    float endFrequency) {
    std::vector<float> out(FramesFor(seconds));
    const double end = endFrequency < 0.0f ? frequency : endFrequency;
    double phase = 0.0;
    for (size_t i = 0; i < out.size(); ++i) {
        out[i] = amplitude * Wave(waveform, phase);
        // Dividing by size minus one makes `t` reach 1 on the last sample; a single sample would
        // otherwise divide zero by zero.
        double t = out.size() > 1 ? double(i) / double(out.size() - 1) : 0.0;
        // Integrating the frequency keeps a glide free of clicks.
        phase += (frequency + (end - frequency) * t) / AudioClip::kSampleRate;
        // Keeps the phase in the [0, 1) range that Wave expects, also on long tones.
        phase -= std::floor(phase);
    }
    return out;
}

std::vector<float> AudioSynth::Chord(std::span<const float> frequencies, float seconds, Waveform waveform,
                                     float amplitude) {
    std::vector<float> out(FramesFor(seconds), 0.0f);
    if (frequencies.empty())
        return out;
    // Three notes at amplitude 0.6 get 0.2 each, so even coinciding peaks stay within 0.6.
    const float each = amplitude / static_cast<float>(frequencies.size());
    for (float f : frequencies)
        MixInto(out, Tone(f, seconds, waveform, each), 0.0f);
    return out;
}

std::vector<float> AudioSynth::Noise(float seconds, float amplitude, uint32_t seed) {
    std::vector<float> out(FramesFor(seconds));
    // Xorshift never leaves a zero state, so seed 0 is replaced and sounds the same as seed 1.
    uint32_t state = seed ? seed : 1u;
    for (float& s : out) {
        // xorshift32: cheap, and the same on every machine.
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        // The upper 24 bits fit a float exactly; the division maps them to [0, 2) and the
        // subtraction to [-1, 1).
        s = amplitude * (static_cast<float>(state >> 8) / 8388608.0f - 1.0f);
    }
    return out;
}

std::vector<float> AudioSynth::Silence(float seconds) {
    return std::vector<float>(FramesFor(seconds), 0.0f);
}

void AudioSynth::ApplyEnvelope(std::vector<float>& samples, const Envelope& envelope) {
    const double rate = AudioClip::kSampleRate;
    const double total = double(samples.size()) / rate;
    const double attack = std::max(0.0, double(envelope.attack));
    const double decay = std::max(0.0, double(envelope.decay));
    // A release longer than the buffer is cut to its length, so the fade then covers the whole
    // sound.
    const double release = std::clamp(double(envelope.release), 0.0, total);
    const double sustain = std::clamp(double(envelope.sustain), 0.0, 1.0);
    for (size_t i = 0; i < samples.size(); ++i) {
        double t = double(i) / rate;
        double level;
        // A zero attack or decay never enters its branch, so neither divides by zero.
        if (t < attack)
            level = t / attack;
        else if (t < attack + decay)
            level = 1.0 - (1.0 - sustain) * (t - attack) / decay;
        else
            level = sustain;
        // The release scales whatever level the earlier stages gave. In a 0.2 second buffer with
        // the default envelope, the level at 0.15 seconds is 0.7 times 0.5, or 0.35.
        double untilEnd = total - t;
        if (release > 0.0 && untilEnd < release)
            level *= untilEnd / release;
        samples[i] = static_cast<float>(samples[i] * level);
    }
}

void AudioSynth::LowPass(std::vector<float>& samples, float cutoffHz) {
    if (!(cutoffHz > 0.0f))
        return;
    const double rc = 1.0 / (kTwoPi * cutoffHz);
    const double dt = 1.0 / AudioClip::kSampleRate;
    // Lies between 0 and 1 and grows with the cutoff: 1000 Hz gives about 0.125, so each output
    // moves an eighth of the way to its input.
    const float alpha = static_cast<float>(dt / (rc + dt));
    float previous = 0.0f;
    for (float& s : samples) {
        previous += alpha * (s - previous);
        s = previous;
    }
}

void AudioSynth::MixInto(std::vector<float>& target, const std::vector<float>& source, float atSeconds, float gain) {
    const size_t offset = FramesFor(atSeconds);
    // `source` must be a different buffer from `target`, because growing `target` would otherwise
    // change the size the loop below runs to.
    if (target.size() < offset + source.size())
        target.resize(offset + source.size(), 0.0f);
    for (size_t i = 0; i < source.size(); ++i)
        target[offset + i] += gain * source[i];
}

float AudioSynth::NoteFrequency(int midiNote) {
    // Twelve notes double the frequency: 81 gives 880 Hz and 57 gives 220 Hz. Dividing by 12.0 and
    // not 12 keeps the fractions for the notes between.
    return static_cast<float>(440.0 * std::pow(2.0, (midiNote - 69) / 12.0));
}

AudioClipPtr AudioSynth::MakeClip(std::string name, std::vector<float> samples) {
    for (float& s : samples)
        s = std::clamp(s, -1.0f, 1.0f);
    return std::make_shared<AudioClip>(std::move(name), std::move(samples), 1, AudioClip::kSampleRate);
}

} // namespace engine
