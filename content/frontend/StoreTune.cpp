#include "content/frontend/SoundBuilders.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSynth.h"

#include <array>

namespace Quillmarsh::Aislewise::SoundBuilders {

using namespace SoundKit;

namespace {
// 90 beats a minute puts a beat on exactly 29400 samples, so every note starts on a whole sample and
// the loop length is exact.
constexpr int kBeatsPerBar = 4;
constexpr int kBars = 12;
constexpr int kBeatFrames = engine::AudioClip::kSampleRate * 60 / 90;
constexpr int kLoopFrames = kBeatFrames * kBeatsPerBar * kBars;
constexpr float kBeatSeconds = static_cast<float>(kBeatFrames) / engine::AudioClip::kSampleRate;

struct Chord {
    int bass;
    std::array<int, 4> pad;
};

// Cmaj7 Am7 Dm7 G7 | Cmaj7 Em7 Fmaj7 G6 | Am7 Fmaj7 Dm7 G7, and G7 leads back into the first bar.
constexpr Chord kChords[kBars] = {
    {48, {60, 64, 67, 71}}, {45, {57, 60, 64, 67}}, {50, {60, 62, 65, 69}}, {43, {59, 62, 65, 67}},
    {48, {60, 64, 67, 71}}, {52, {59, 62, 64, 67}}, {41, {57, 60, 64, 65}}, {43, {59, 62, 64, 67}},
    {45, {57, 60, 64, 67}}, {41, {57, 60, 64, 65}}, {50, {57, 60, 62, 65}}, {43, {59, 62, 65, 67}},
};

struct MelodyNote {
    float beat;
    int midi;
    float beats;
};

constexpr MelodyNote kMelody[] = {
    {0, 76, 1.5f},  {1.5f, 79, 0.5f},  {2, 76, 1},  {3, 74, 1},  // Cmaj7
    {4, 72, 1.5f},  {5.5f, 74, 0.5f},  {6, 76, 2},               // Am7
    {8, 77, 1.5f},  {9.5f, 76, 0.5f},  {10, 74, 1}, {11, 72, 1}, // Dm7
    {12, 74, 3},    {15, 71, 1},                                 // G7
    {16, 76, 1.5f}, {17.5f, 79, 0.5f}, {18, 84, 1}, {19, 83, 1}, // Cmaj7
    {20, 79, 2},    {22, 76, 1},       {23, 74, 1},              // Em7
    {24, 77, 1.5f}, {25.5f, 76, 0.5f}, {26, 72, 1}, {27, 69, 1}, // Fmaj7
    {28, 74, 4},                                                 // G6
    {32, 72, 1},    {33, 76, 1},       {34, 79, 1}, {35, 81, 1}, // Am7
    {36, 79, 1.5f}, {37.5f, 77, 0.5f}, {38, 76, 2},              // Fmaj7
    {40, 74, 1},    {41, 77, 1},       {42, 76, 1}, {43, 72, 1}, // Dm7
    {44, 71, 2},    {46, 74, 1},       {47, 79, 1},              // G7
};

float Note(int midi) {
    return engine::AudioSynth::NoteFrequency(midi);
}

size_t FrameOfBeat(float beat) {
    return static_cast<size_t>(beat * static_cast<float>(kBeatFrames));
}

/// Ends a held note softly over `release` seconds.
void Release(Buffer& note, float release) {
    const size_t n = std::min(note.size(), Frames(release));
    for (size_t i = 0; i < n; ++i)
        note[note.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(n);
}

void AddPad(Buffer& loop) {
    const float barSeconds = kBeatSeconds * kBeatsPerBar;
    for (int bar = 0; bar < kBars; ++bar) {
        // Each chord swells in over the last one's tail; the last bar's tail wraps into the first.
        const float seconds = barSeconds + 0.7f;
        Buffer chord;
        for (int midi : kChords[bar].pad) {
            const float detuned = Note(midi) * 1.0015f;
            Mix(chord, Tone(Note(midi), Note(midi), seconds), 0.0f);
            Mix(chord, Tone(detuned, detuned, seconds, Shape::Triangle), 0.0f, 0.25f);
        }
        LowPass(chord, 1800.0f);
        engine::AudioSynth::ApplyEnvelope(chord, {0.6f, 0.5f, 0.8f, 0.9f});
        MixWrapped(loop, chord, FrameOfBeat(static_cast<float>(bar * kBeatsPerBar)), 0.055f);
    }
}

void AddBass(Buffer& loop) {
    for (int bar = 0; bar < kBars; ++bar) {
        const float root = Note(kChords[bar].bass);
        const float beat = static_cast<float>(bar * kBeatsPerBar);
        // A long root on the downbeat and a short pickup on beat four.
        const std::array<std::pair<float, float>, 2> notes = {{{0.0f, 2.8f}, {3.0f, 0.9f}}};
        for (auto [offset, beats] : notes) {
            const float seconds = beats * kBeatSeconds;
            Buffer note = Tone(root, root, seconds);
            Mix(note, Tone(2.0f * root, 2.0f * root, seconds), 0.0f, 0.25f);
            Pluck(note, 0.008f, 0.9f);
            Release(note, 0.08f);
            MixWrapped(loop, note, FrameOfBeat(beat + offset), 0.2f);
        }
    }
}

void AddMelody(Buffer& loop) {
    for (const MelodyNote& m : kMelody) {
        const float seconds = m.beats * kBeatSeconds + 0.25f;
        Buffer note = FmTone(Note(m.midi), seconds, 1.0f, 1.1f, 0.3f);
        Pluck(note, 0.005f, 0.7f);
        Release(note, 0.12f);
        MixWrapped(loop, note, FrameOfBeat(m.beat), 0.12f);
    }
}

void AddArpeggio(Buffer& loop) {
    // Soft off-beat chord tones keep the music moving under long melody notes.
    for (int bar = 0; bar < kBars; ++bar) {
        for (int step = 0; step < kBeatsPerBar; ++step) {
            const int midi = kChords[bar].pad[(step * 3 + bar) % 4] - 12 + 12 * (step % 2);
            Buffer note = Tone(Note(midi), Note(midi), 0.6f, Shape::Triangle);
            LowPass(note, 2500.0f);
            Pluck(note, 0.004f, 0.22f);
            Release(note, 0.05f);
            MixWrapped(loop, note, FrameOfBeat(static_cast<float>(bar * kBeatsPerBar + step) + 0.5f), 0.045f);
        }
    }
}

void AddShaker(Buffer& loop) {
    const int eighths = kBars * kBeatsPerBar * 2;
    for (int i = 0; i < eighths; ++i) {
        Buffer hit = NoiseBurst(0.09f, static_cast<uint32_t>(301 + i), 5000.0f, 0.0f, 0.002f, 0.025f);
        Release(hit, 0.01f);
        MixWrapped(loop, hit, FrameOfBeat(0.5f * static_cast<float>(i)), i % 2 ? 0.06f : 0.035f);
    }
    // A soft kick on beats one and three gives the groove a floor without pushing.
    for (int beat = 0; beat < kBars * kBeatsPerBar; beat += 2) {
        Buffer kick = Tone(90.0f, 45.0f, 0.3f);
        Pluck(kick, 0.002f, 0.12f);
        Release(kick, 0.03f);
        MixWrapped(loop, kick, FrameOfBeat(static_cast<float>(beat)), 0.16f);
    }
}
} // namespace

Buffer StoreTune() {
    Buffer loop(kLoopFrames, 0.0f);
    AddPad(loop);
    AddBass(loop);
    AddMelody(loop);
    AddArpeggio(loop);
    AddShaker(loop);
    // No end ramps here: the loop is periodic by construction, and a fade would open a gap at the join.
    Normalize(loop, 0.5f);
    return loop;
}

} // namespace Quillmarsh::Aislewise::SoundBuilders
