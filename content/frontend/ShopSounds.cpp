#include "content/frontend/SoundBuilders.h"

#include "engine/audio/AudioSynth.h"

#include <span>

namespace Quillmarsh::Aislewise::SoundBuilders {

using namespace SoundKit;

namespace {
float Note(int midi) {
    return engine::AudioSynth::NoteFrequency(midi);
}

struct Partial {
    float ratio;
    float gain;
    float decay;
};

/// A struck metal body: inharmonic partials, each dying at its own rate.
Buffer Struck(float hz, float seconds, std::span<const Partial> partials) {
    Buffer out;
    for (const Partial& p : partials)
        Mix(out, Ping(hz * p.ratio, seconds, 0.0008f, p.decay), 0.0f, p.gain);
    return out;
}

/// A plain electronic tone with a soft start and end: keypads and scanners.
Buffer Chirp(float hz, float seconds, Shape shape, float overtone) {
    Buffer out = Tone(hz, hz, seconds, shape);
    if (overtone > 0.0f)
        Mix(out, Tone(2.0f * hz, 2.0f * hz, seconds), 0.0f, overtone);
    engine::AudioSynth::ApplyEnvelope(out, {0.004f, 0.03f, 0.8f, 0.03f});
    return out;
}

constexpr Partial kSmallBell[] = {{1.0f, 1.0f, 0.35f}, {2.0f, 0.45f, 0.25f}, {2.76f, 0.3f, 0.18f}, {5.4f, 0.1f, 0.08f}};
constexpr Partial kTill[] = {
    {1.0f, 1.0f, 0.45f}, {2.0f, 0.5f, 0.3f}, {2.76f, 0.35f, 0.22f}, {4.07f, 0.2f, 0.15f}, {5.4f, 0.12f, 0.1f}};
constexpr Partial kCoin[] = {{1.0f, 1.0f, 0.12f}, {2.4f, 0.5f, 0.07f}, {3.9f, 0.3f, 0.05f}, {5.6f, 0.15f, 0.03f}};
} // namespace

Buffer Scanner() {
    Buffer out = Chirp(Note(91), 0.16f, Shape::Sine, 0.15f); // G6
    Finish(out, 0.17f, 0.36f);
    return out;
}

Buffer Beep() {
    Buffer out = Chirp(Note(88), 0.08f, Shape::Triangle, 0.0f); // E6, shorter and softer than the scanner
    Finish(out, 0.08f, 0.32f);
    return out;
}

Buffer Coin() {
    Buffer out;
    Mix(out, Struck(2100.0f, 0.3f, kCoin), 0.0f, 1.0f);
    Mix(out, Struck(2500.0f, 0.3f, kCoin), 0.06f, 0.8f);
    Finish(out, 0.38f, 0.45f);
    return out;
}

Buffer Kaching() {
    Buffer out;
    // "Ka": the mechanism trips and the drawer rolls out ...
    for (int i = 0; i < 2; ++i)
        Mix(out, NoiseBurst(0.03f, 201 + i, 1000.0f, 5000.0f, 0.0005f, 0.006f), 0.035f * static_cast<float>(i), 0.5f);
    Buffer drawer = Noise(0.18f, 203);
    LowPass(drawer, 500.0f);
    Swell(drawer, 0.3f);
    Mix(out, drawer, 0.0f, 1.2f);
    // ... "ching": the till's bell, a bright pair.
    Mix(out, Struck(Note(91), 0.7f, kTill), 0.1f, 0.8f);
    Mix(out, Struck(Note(96), 0.66f, kTill), 0.14f, 0.5f);
    Finish(out, 0.82f, 0.6f);
    return out;
}

Buffer Click() {
    Buffer out = Tone(1500.0f, 1100.0f, 0.04f);
    Pluck(out, 0.0005f, 0.007f);
    Mix(out, NoiseBurst(0.01f, 211, 3000.0f, 0.0f, 0.0002f, 0.002f), 0.0f, 0.3f);
    Finish(out, 0.05f, 0.4f);
    return out;
}

Buffer LevelUp() {
    Buffer out;
    constexpr int arpeggio[] = {72, 76, 79, 84}; // C5 E5 G5 C6
    for (int i = 0; i < 4; ++i) {
        Buffer note = FmTone(Note(arpeggio[i]), 0.35f, 2.0f, 1.2f, 0.12f);
        Pluck(note, 0.003f, 0.18f);
        Mix(out, note, 0.08f * static_cast<float>(i), 0.5f);
    }
    // The landing chord rings on with a gentle shimmer.
    for (int midi : {84, 88, 91}) {
        Buffer note = FmTone(Note(midi), 0.8f, 2.0f, 0.8f, 0.25f);
        Pluck(note, 0.004f, 0.35f);
        Tremolo(note, 6.0f, 0.15f);
        Mix(out, note, 0.32f, 0.3f);
    }
    Finish(out, 1.12f, 0.55f);
    return out;
}

Buffer Construction() {
    Buffer out;
    constexpr float knocks[] = {0.0f, 0.28f, 0.56f, 0.74f};
    for (int i = 0; i < 4; ++i) {
        const float gain = i == 3 ? 1.0f : 0.8f;
        Mix(out, Thud(170.0f, 110.0f, 0.15f, 0.045f), knocks[i], gain);
        Mix(out, NoiseBurst(0.04f, 221 + i, 1000.0f, 4000.0f, 0.0003f, 0.008f), knocks[i], 0.5f * gain);
        // The nail's ring climbs as it goes in.
        Mix(out, Ping(1900.0f + 120.0f * static_cast<float>(i), 0.2f, 0.0005f, 0.06f), knocks[i], 0.12f);
    }
    Finish(out, 1.0f, 0.6f);
    return out;
}

Buffer Bell() {
    Buffer out;
    Mix(out, Struck(Note(95), 0.8f, kSmallBell), 0.0f, 1.0f);   // B6
    Mix(out, Struck(Note(92), 0.8f, kSmallBell), 0.14f, 0.85f); // G#6: the falling "ding-dong"
    Finish(out, 0.95f, 0.55f);
    return out;
}

} // namespace Quillmarsh::Aislewise::SoundBuilders
