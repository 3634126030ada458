/*
 * Checks loading clips from WAV files, building sounds from synthesized parts and looking clips up
 * by name. The loading tests write small files to the temporary directory, read them back and
 * delete them. The synth test layers a tone and a chord into one buffer, makes a clip of it and
 * checks length, loudness and registration.
 */
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioClips.h"
#include "engine/audio/AudioSynth.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>

using namespace engine;

namespace {

std::string TempPath(const char* name) {
    // The process id keeps test processes that run at the same time from overwriting each other's
    // files.
    return (std::filesystem::temp_directory_path() / (std::to_string(::getpid()) + "-" + name)).string();
}

// A minimal PCM WAV: 16-bit, the given rate and channels.
void WriteWav(const std::string& path, int rate, int channels, const std::vector<int16_t>& samples) {
    // Bytes go out in memory order, which is the little-endian order WAV expects when the host is
    // little-endian.
    auto u32 = [](std::ofstream& o, uint32_t v) { o.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [](std::ofstream& o, uint16_t v) { o.write(reinterpret_cast<const char*>(&v), 2); };
    std::ofstream out(path, std::ios::binary);
    uint32_t dataBytes = static_cast<uint32_t>(samples.size() * 2);
    out.write("RIFF", 4);
    // The RIFF size leaves out its own eight-byte header: 36 bytes of remaining headers plus the
    // samples, so 22050 data bytes give 22086.
    u32(out, 36 + dataBytes);
    out.write("WAVEfmt ", 8);
    u32(out, 16);
    u16(out, 1);
    u16(out, static_cast<uint16_t>(channels));
    u32(out, static_cast<uint32_t>(rate));
    // Bytes per second, then bytes per frame: 48000 Hz stereo gives 192000 and 4.
    u32(out, static_cast<uint32_t>(rate * channels * 2));
    u16(out, static_cast<uint16_t>(channels * 2));
    u16(out, 16);
    out.write("data", 4);
    u32(out, dataBytes);
    out.write(reinterpret_cast<const char*>(samples.data()), dataBytes);
}

TEST(AudioClip, WavFilesLoadWithTheirLengthAtTheEngineRate) {
    struct Case {
        const char* name;
        int rate, channels, frames;
        int expectedChannels;
        float expectedLength;
    };
    // The length is frames divided by the file's own rate, 11025 / 22050 = 0.5 s, and must survive
    // the change to the engine rate.
    const Case cases[] = {{"mono44k", 44100, 1, 44100, 1, 1.0f},
                          {"mono22k", 22050, 1, 11025, 1, 0.5f},
                          {"stereo48k", 48000, 2, 24000, 2, 0.5f}};
    for (const Case& c : cases) {
        std::vector<int16_t> samples(static_cast<size_t>(c.frames * c.channels));
        // A sawtooth from -15000 to 14700. The subtraction wraps in size_t for small i, and the
        // cast to 16 bits brings back the negative value.
        for (size_t i = 0; i < samples.size(); ++i)
            samples[i] = static_cast<int16_t>((i % 100) * 300 - 15000);
        std::string path = TempPath((std::string(c.name) + ".wav").c_str());
        WriteWav(path, c.rate, c.channels, samples);
        AudioClip::LoadResult loaded = AudioClip::FromWav(path);
        // Removed before the assertion, so a failed load leaves no file behind.
        std::filesystem::remove(path);
        ASSERT_TRUE(loaded) << c.name << ": " << loaded.Error();
        // The clip is named after the file without its directory and extension.
        EXPECT_EQ(loaded.Value()->Name(), std::to_string(::getpid()) + "-" + c.name);
        EXPECT_EQ(loaded.Value()->Channels(), c.expectedChannels) << c.name;
        EXPECT_EQ(loaded.Value()->SampleRate(), AudioClip::kSampleRate);
        EXPECT_NEAR(loaded.Value()->Length(), c.expectedLength, 2e-3f) << c.name;
        for (float s : loaded.Value()->Samples())
            ASSERT_LE(std::fabs(s), 1.0f);
    }
}

TEST(AudioClip, BadWavFilesGiveAClearError) {
    std::string garbage = TempPath("garbage.wav");
    std::ofstream(garbage) << "this is not a wave file at all";
    // One path has no file and the other holds text, so both opening and parsing must fail with an
    // error that names the path.
    for (const std::string& path : {TempPath("missing.wav"), garbage}) {
        AudioClip::LoadResult loaded = AudioClip::FromWav(path);
        EXPECT_FALSE(loaded);
        EXPECT_NE(loaded.Error().find(path), std::string::npos) << loaded.Error();
    }
    std::filesystem::remove(garbage);
}

TEST(AudioSynth, BuildingBlocksHaveTheLengthsAskedForAndStayInRange) {
    const float triad[] = {AudioSynth::NoteFrequency(60), AudioSynth::NoteFrequency(64), AudioSynth::NoteFrequency(67)};
    std::vector<float> chord = AudioSynth::Chord(triad, 0.4f, Waveform::Triangle, 0.9f);
    std::vector<float> noise = AudioSynth::Noise(0.2f, 0.8f, 7);
    AudioSynth::LowPass(noise, 800.0f);
    std::vector<float> body = AudioSynth::Tone(880.0f, 0.25f, Waveform::Square, 0.7f, 440.0f);
    AudioSynth::ApplyEnvelope(body, {0.01f, 0.05f, 0.5f, 0.1f});
    // The tone lasts 0.25 s and the chord starts at 0.5 s, so mixing has to lengthen the buffer
    // and leave silence between them.
    AudioSynth::MixInto(body, chord, 0.5f, 0.5f);
    EXPECT_NEAR(AudioSynth::NoteFrequency(69), 440.0f, 1e-3f);
    EXPECT_EQ(noise, [] {
        auto again = AudioSynth::Noise(0.2f, 0.8f, 7);
        AudioSynth::LowPass(again, 800.0f);
        return again;
    }()) << "noise is reproducible";

    AudioClipPtr clip = AudioSynth::MakeClip("kaching", body);
    EXPECT_NEAR(clip->Length(), 0.9f, 1e-4f) << "0.5 s offset plus the 0.4 s chord";
    // The peak is checked from both sides: above 0.1 the clip is not silent, and up to 1 it stays
    // in range.
    float peak = 0.0f;
    for (float s : clip->Samples())
        peak = std::max(peak, std::fabs(s));
    EXPECT_GT(peak, 0.1f);
    EXPECT_LE(peak, 1.0f);
    // This is the tone's last frame, well before the chord begins, so the chord can't hide a
    // release that stops short.
    EXPECT_NEAR(body[AudioSynth::FramesFor(0.25f) - 1], 0.0f, 1e-3f) << "the release ends in silence";

    AudioClips::Register(clip);
    EXPECT_EQ(AudioClips::Find("kaching"), clip);
    EXPECT_EQ(AudioClips::Find("missing"), nullptr);
    // The registry is shared by the whole process, so it is emptied to keep this clip out of other
    // tests.
    AudioClips::Clear();
}

} // namespace
